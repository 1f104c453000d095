/*
 * Plays the whole castle on one day and checks on the next what was kept. Each day runs in its own
 * process, so the second knows only what the first has saved, plus the star count handed over in a
 * scratch file. On the first day a hook after each frame takes the screenshots and adds up the
 * stars won.
 */
#include "common/menus/TwoDimMenuLayer.h"
#include "common/rewards/Star.h"
#include "common/saves/PrincessOutfit.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "play/Wardrobe.h"
#include "rig/Folders.h"
#include "tour/Moves.h"

#include <map>

namespace vellora {
namespace {

using Kind = PrincessMakeupKind;

constexpr Kind kOwnWork[] = {Kind::Crown, Kind::Dress, Kind::Acc};
// Costs stars the first time it is chosen, and nothing after that.
constexpr int kPricedHairstyle = 5;

void chooseHairstyle(GamePlayer& player, int item) {
    bedroom::enter(player);
    bedroom::openMenu(player, "makeup");
    bedroom::chooseCategory(player, static_cast<int>(Kind::Hair));
    bedroom::chooseItem(player, item);
    player.goHome();
    EXPECT_EQ(PrincessOutfit::getSavedMakeupItem(Kind::Hair), item);
}

void quitWithTheBackKey(GamePlayer& player) {
    // One press need not be enough, so up to three are made, each followed by a frame in which the
    // game can act on it.
    for (int presses = 0; presses < 3 && !Director::instance().isEnding(); ++presses) {
        player.wait(2);
        player.pressKey(Key::Back);
        player.frame();
    }
    EXPECT_TRUE(Director::instance().isEnding());
}

/// Snaps each screen as it opens, and again in the middle of play.
class Photographer {
public:
    explicit Photographer(GamePlayer& player) : m_player(player) {}

    void onFrame() {
        const PBase* game = m_player.game();
        // Frames are counted only once the player is really in the room, so the early picture does
        // not show the way in.
        if (!game || !m_player.isIn(game->getGameNumber()))
            return;
        const int number = static_cast<int>(game->getGameNumber());
        // The count runs on over later visits, so no screen is snapped more than twice.
        const int frames = ++m_framesIn[number];
        if (frames == kEarlyFrame || frames == kLateFrame)
            m_player.snap(formatText("journey/game%02d-%s", number, frames == kEarlyFrame ? "early" : "late"));
    }

    // Counts different screens, not visits.
    size_t screensSeen() const { return m_framesIn.size(); }

private:
    static constexpr int kEarlyFrame = 10;
    static constexpr int kLateFrame = 420;

    GamePlayer& m_player;
    std::map<int, int> m_framesIn;
};

void firstDay(const GamePlayer::Options& options) {
    GamePlayer player(options);
    // Only gains count: a pet may wish for something that has to be bought.
    int won = 0;
    Photographer photographer(player);
    player.afterFrame = [&, last = 0]() mutable {
        photographer.onFrame();
        // Going from 3 stars to 6 adds 3, and falling from 6 to 2 adds nothing but makes 2 the new
        // starting point.
        won += std::max(0, Star::getTotalStar() - std::exchange(last, Star::getTotalStar()));
    };
    for (const tour::Stop& stop : tour::stops()) {
        SCOPED_TRACE(stop.name);
        won = 0;
        stop.play(player);
        // The bedroom is no contest.
        EXPECT_EQ(won, stop.name == std::string("bedroom") ? 0 : 3);
    }
    const int earned = Star::getTotalStar();
    chooseHairstyle(player, kPricedHairstyle);
    EXPECT_LT(Star::getTotalStar(), earned);
    for (const Kind kind : kOwnWork)
        bedroom::wearOwnWork(player, kind, 1);
    tour::openEveryAlbum(player);
    EXPECT_EQ(photographer.screensSeen(), 16U);
    // Written after the purchase, so the second day compares with what was really left.
    writeScratchFile("stars", std::to_string(Star::getTotalStar()));
    quitWithTheBackKey(player);
}

void secondDay(const GamePlayer::Options& options) {
    GamePlayer player(options);
    player.reachHomeMap();
    player.snap("journey/home");
    for (const Kind kind : kOwnWork)
        EXPECT_EQ(PrincessOutfit::getSavedMakeupItem(kind), PrincessOutfit::kFirstDesign);
    EXPECT_EQ(PrincessOutfit::getSavedMakeupItem(Kind::Hair), kPricedHairstyle);
    tour::openEveryAlbum(player, "journey/album");

    // Changes to another hairstyle and back, since only a fresh choice of the bought one could
    // charge for it again.
    chooseHairstyle(player, 0);
    chooseHairstyle(player, kPricedHairstyle);
    EXPECT_EQ(Files::instance().read(scratchFolder() + "stars"), std::to_string(Star::getTotalStar()))
        << "the stars are all there, and what was bought is not paid for twice";
}

void travel(const GamePlayer::Options& options) {
    // The order matters: the second day reads the outfit, the albums and the star file that the
    // first leaves behind.
    inOwnProcess([&] { firstDay(options); });
    inOwnProcess([&] { secondDay(options); });
}

TEST(Journey, ThroughTheWholeCastleAndBackTheNextDay) {
    travel({});
}

TEST(Journey, InChineseOnANarrowScreen) {
    travel({.width = 1024, .locale = "zh_CN", .seed = 2});
}

} // namespace
} // namespace vellora
