#include "common/rewards/GameCommand.h"
#include "common/rewards/Star.h"
#include "common/saves/GameManager.h"
#include "common/scene/Loading.h"
#include "common/scene/PLoader.h"
#include "engine/scene/Director.h"
#include "framework/nodes/QVSprite.h"
#include "framework/utils/QVUtils.h"
#include "game/home/ZoomLayer.h"
#include "game/opening/Welcome.h"
#include "play/GamePlayer.h"
#include "rig/RecordingAudio.h"

#include <deque>

namespace vellora {
namespace {

/// Stands in for a game that this program is not linked with.
template <GameNumber kGame>
class BareRoom : public PBase {
public:
    GameNumber getGameNumber() const override { return kGame; }
};

// The room is the node name by which the tests find and enter the door, and the game is the number
// that the opened scene must report.
struct Door {
    const char* room;
    GameNumber game;
    PLoader::CreateScene standIn;
};

// Taking a plain int lets the table be written with bare numbers, and the address of the matching
// scene function is a constant, so the whole table can be constexpr.
template <int kGame>
constexpr Door doorTo(const char* room) {
    return {room, GameNumber{kGame}, &PBase::sceneWith<BareRoom<GameNumber{kGame}>>};
}

constexpr Door kDoors[] = {doorTo<1>("princep"), doorTo<7>("diyneckp"), doorTo<8>("diytiarap"), doorTo<9>("diycloth"),
                           doorTo<10>("horsep"), doorTo<14>("eatp"),    doorTo<15>("tujianp"),  doorTo<6>("petp"),
                           doorTo<12>("garden"), doorTo<2>("potionp"),  doorTo<4>("petsp")};

class MapPlayer : public GamePlayer {
public:
    explicit MapPlayer(const Options& options = Options{}) : GamePlayer(options) {
        for (const Door& door : kDoors)
            m_standIns.emplace_back(door.game, door.standIn);
    }

    ZoomLayer& map() { return *waitFor<ZoomLayer>(); }
    Vec2 middle() const { return Director::instance().winSize().center(); }

    /// Drags from the middle, lets the map come to rest, and gives the way that it has gone.
    Vec2 swipe(Vec2 way, float seconds) {
        // A copy, not a reference, so it still holds the old place after the drag has moved the
        // map.
        const Vec2 before = map().getPosition();
        drag(middle(), middle() + way, seconds);
        // The map can glide on or spring back after the finger lifts, so reading the position at
        // once would catch it in mid-motion.
        wait(0.6f);
        return map().getPosition() - before;
    }

    // A box that holds two opposite corners of the screen holds all of it. The far corner is twice
    // the middle, for example 683 * 2 = 1366 across, and the box is grown by 0.01 so that rounding
    // at an exact edge does not fail the check.
    bool mapCoversScreen() {
        const Rect box = map().getBoundingBox().grown(0.01f);
        return box.contains({0, 0}) && box.contains(middle() * 2.0f);
    }

private:
    // A deque builds each entry in place and does not move the earlier ones as it grows.
    std::deque<PLoader::StandIn> m_standIns;
};

using HomeMap = testing::TestWithParam<GamePlayer::Options>;
// Test name suffixes must be unique and may hold only letters, digits and underscores, so the
// width is printed without decimals, as in "1366_" followed by the locale.
INSTANTIATE_TEST_SUITE_P(, HomeMap,
                         testing::Values(GamePlayer::Options{.width = 1366}, GamePlayer::Options{.width = 1024},
                                         GamePlayer::Options{.locale = "zh_CN"}),
                         [](const auto& run) { return formatText("%.0f_", run.param.width) + run.param.locale; });

TEST_P(HomeMap, EveryRoomCanBeReachedAndOpensItsGame) {
    MapPlayer player(GetParam());
    for (const Door& door : kDoors) {
        EXPECT_EQ(player.enterRoom(door.room)->getGameNumber(), door.game) << door.room;
        player.goHome();
    }
    player.wait(2);
    player.snap("home/map");

    for (const Door& first : kDoors) {
        for (const Door& second : kDoors) {
            // Every door is also compared with itself, where the boxes must intersect. One
            // equality therefore covers both cases: true for the same door, false for two
            // different ones.
            const bool overlap =
                player.boxOf(*player.find(first.room)).intersects(player.boxOf(*player.find(second.room)));
            EXPECT_EQ(overlap, &first == &second) << first.room << " and " << second.room;
        }
    }
}

TEST_P(HomeMap, PinchesZoomBetweenTheWholeMapAndACloseLook) {
    MapPlayer player(GetParam());
    player.reachHomeMap();
    player.wait(2);
    // The spot lies off the middle, so a zoom that wrongly held the middle of the screen still
    // would move the map point away from the fingers.
    const Vec2 spot = player.middle() + Vec2(150, 60);
    const Vec2 underFingers = player.map().convertToNodeSpace(spot);
    // Spreading the fingers from 80 to 600 asks for 7.5 times the size, so the scale has to stop
    // at its upper limit of 1.3.
    player.pinch(spot, 80, 600, 0.6f);
    EXPECT_FLOAT_EQ(player.map().getScale(), 1.3f);
    EXPECT_LT(distanceBetween(player.map().convertToWorldSpace(underFingers), spot), 3);
    EXPECT_EQ(player.map().getAnchorPoint(), kAnchorMiddle);
    player.wait(0.6f);
    player.snap("home/closest");

    // Pinching in at the left, the upper right and the middle pulls the map's edges inwards from
    // different sides. After each one it must have settled so that no part of the screen is bare.
    for (const Vec2 side : {Vec2(-150, 0), Vec2(150, 100), Vec2(0, 0)}) {
        player.pinch(player.middle() + side, 600, 80, 0.6f);
        player.wait(0.6f);
        EXPECT_TRUE(player.mapCoversScreen());
    }
    EXPECT_LT(player.map().getScale(), 0.85f);
    // The fingers came down on a map full of rooms, and none of them may have taken that as a tap.
    EXPECT_TRUE(player.isIn(GameNumber::Home));
    player.snap("home/furthest");
}

TEST_P(HomeMap, SpringsBackFromItsEdges) {
    MapPlayer player(GetParam());
    player.reachHomeMap();
    const ZoomLayer& map = player.map();
    // With sign 1 the map is dragged right and then down, which shows its upper left; with -1
    // everything is mirrored. It must come to rest 120 inside the limit for its scale, not on the
    // limit itself.
    for (const float sign : {1.0f, -1.0f}) {
        // One swipe of 480 need not cross the whole map, above all on the second pass, which
        // starts from the opposite side.
        for (int again = 0; again < 2; ++again)
            player.swipe({sign * 480, 0}, 0.5f);
        EXPECT_NEAR(map.getPositionX(), sign > 0 ? map.getMaxXFromScale() - 120 : map.getMinXFromScale() + 120, 0.1);
        player.swipe({0, -sign * 350}, 0.5f);
        EXPECT_NEAR(map.getPositionY(), sign > 0 ? map.getMinYFromScale() + 120 : map.getMaxYFromScale() - 120, 0.1);
        player.snap(sign > 0 ? "home/upper-left" : "home/lower-right");
    }
}

TEST_P(HomeMap, TheCornerMenuSwitchesTheMusicShowsTheInfoAndLeadsToTheTitle) {
    MapPlayer player(GetParam());
    player.reachHomeMap();
    player.tap("menu");
    // The first tap must mute and the second must bring the sound back, so the test relies on the
    // music being on at the start.
    player.tapWhenReady("music");
    EXPECT_TRUE(QVUtils::getIsBGMusicMute());
    player.snap("home/menu");
    player.tapWhenReady("music");
    EXPECT_FALSE(QVUtils::getIsBGMusicMute());

    player.tapWhenReady("info");
    player.wait(1);
    player.snap("home/info");
    player.tapWhenReady("close");
    player.wait(0.8f);
    EXPECT_FALSE(player.find("infoDialog"));
    EXPECT_TRUE(player.isIn(GameNumber::Home)) << "no touch has reached a room behind them";

    player.tapWhenReady("info");
    player.wait(1);
    player.pressKey(Key::Back);
    player.wait(1.5f);
    EXPECT_FALSE(player.find("infoDialog"));
    EXPECT_TRUE(player.isIn(GameNumber::Home)) << "the back key closes only the dialog";

    // This leaves the map for the title screen, and the last step proves that the map can be
    // reached again from there.
    player.tapWhenReady("home");
    player.waitFor<Welcome>();
    player.reachHomeMap();
}

TEST_P(HomeMap, AFlickCarriesOnByWholeMultiples) {
    struct Flick {
        float way, seconds, moved;
    };
    MapPlayer player(GetParam());
    player.reachHomeMap();
    // At about 333 units a second (40 in 0.12 s) the map goes twice the drag, and at about 615 (40
    // in 0.065 s) three times. The rows at about 182, 80 and 280 move it by the drag alone. Each
    // row starts where the last one ended, but the moves add up to only -12, so the map stays near
    // where it began.
    for (const auto [way, seconds, moved] :
         {Flick{40, 0.12f, 80}, {-40, 0.065f, -120}, {40, 0.22f, 40}, {-40, 0.5f, -40}, {28, 0.1f, 28}})
        EXPECT_NEAR(player.swipe({way, 0}, seconds).x, moved, 0.1) << way << " in " << seconds << " s";

    // Half the way to the limit, flicked in 0.05 s, would reach or pass the limit once it is
    // multiplied. The map has to stop 50 short of it instead.
    player.swipe({(player.map().getMaxXFromScale() - player.map().getPositionX()) / 2, 0}, 0.05f);
    EXPECT_NEAR(player.map().getPositionX(), player.map().getMaxXFromScale() - 50, 0.1);
}

TEST(HomeMapTouch, ADragDuringAGlideNeverUncoversTheScreen) {
    MapPlayer player({.width = 1024});
    player.reachHomeMap();
    player.drag(player.middle(), player.middle() + Vec2(100, 0), 0.05f);
    // There is no wait after the quick drag, so this press lands while the map is still gliding.
    // The finger stays down until the end, so the check is made with the map still held.
    player.press(player.middle());
    player.slideTo(player.middle() + Vec2(150, 0), 0.05f);
    player.wait(0.6f);
    EXPECT_TRUE(player.mapCoversScreen());
}

TEST(HomeMapTouch, AFingerRestingOnARoomDuringAPinchDoesNotOpenIt) {
    MapPlayer player;
    player.reachHomeMap();
    const Vec2 room = player.spotOf(player.find("diytiarap"));
    player.press(room, 0);
    player.press(room + Vec2(60, 0), 1);
    player.slideTo(room + Vec2(140, 0), 0.3f, 1);
    player.lift(1);
    // Finger 0 lifts exactly where it came down, which on its own would look like a tap on the
    // room. Finger 1 has made it part of a pinch, so no loading may start.
    player.lift(0);
    EXPECT_FALSE(Loading::s_isLoading);
}

TEST(HomeMapLife, AFlickJustAfterTheCarriageStopsDoesNotSilenceTheGreeting) {
    MapPlayer player;
    player.tap("paper");
    player.waitUntil([&] { return player.find("play") && !Director::instance().isFading(); });
    player.tap("play");
    // The steps are taken by hand here, so that the flick comes as soon as the map accepts
    // touches.
    player.waitUntil([&] { return player.isIn(GameNumber::Home) && player.map().isEnabled(); });
    // If the flick had not moved the map, the check on the greeting below would prove nothing.
    EXPECT_NE(player.swipe({40, 0}, 0.1f).x, 0);
    player.wait(1.5f);
    EXPECT_EQ(player.audio().timesPlayed("princess_002"), 1);
}

TEST(HomeMapLife, TheBubbleOpensTheGameThatItShows) {
    constexpr int kGames[] = {1, 1, 2, 4, 6, 7, 8, 9, 10, 12, 14, 15};
    MapPlayer player;
    player.reachHomeMap();
    const Node* bubble = player.waitFor("bubble");
    std::vector<int> shown;
    for (int icon = 1; icon <= std::ssize(kGames); ++icon) {
        if (player.find(QVUtils::stringAddInt("game", icon, 2)))
            shown.push_back(kGames[icon - 1]);
    }
    // Must stop the test on failure, since the only entry is read below.
    ASSERT_EQ(shown.size(), 1u);
    player.tapWhenReady(bubble);
    player.waitForGame(GameNumber{shown[0]});
}

TEST(HomeMapLife, ThePonyGoesRoundHerThreePictures) {
    MapPlayer player;
    player.reachHomeMap();
    const auto* pony = dynamic_cast<QVSprite*>(player.find("horse01"));
    player.waitUntil([&] { return pony->getSpriteFileName().ends_with("03.png"); }, 5);
    // Moves the checks 0.1 s past a change of picture. At steps of 1.5 s each one then falls clear
    // of the next change.
    player.wait(0.1f);
    for (const char* next : {"01.png", "02.png", "03.png"}) {
        player.wait(1.5f);
        EXPECT_TRUE(pony->getSpriteFileName().ends_with(next)) << pony->getSpriteFileName();
    }
}

TEST(HomeMapLife, OnlyTheFirstRewardRunsAndNothingCutsItShort) {
    MapPlayer player;
    player.enterRoom("diytiarap");
    // Both rewards are queued while the player is in a room, so they are waiting when the map
    // opens. Only the first may pay out, which makes the total 2 and not 5.
    for (const int stars : {2, 3}) {
        GameStarCommand* reward = GameStarCommand::create();
        reward->setGameNumber(GameNumber::Crown);
        reward->setStarNum(stars);
        GameManager::sharedGameManager()->addCommand(reward);
    }
    player.tapWhenReady("home");
    player.waitUntil([&] { return player.find<ZoomLayer>(); });
    EXPECT_FALSE(player.game()->isEnabled());
    // The back key and the tap on a room are both tried while the map is disabled for the reward,
    // and neither may end it early.
    player.pressKey(Key::Back);
    player.waitForGame(GameNumber::Home);
    player.tap("princep");
    player.reachHomeMap();
    EXPECT_EQ(Star::getTotalStar(), 2);
}

} // namespace
} // namespace vellora
