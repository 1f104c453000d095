/*
 * Traces the spell on the terrace and checks the drawn line, the pet that is won and the stars.
 * Tests reach the terrace through the workshop, because the number of changed categories decides
 * the stars at the end. A Hand presses when it is created and must let go before another takes the
 * wand. Progress is read from the wand's position, from recorded speech and from pixels of the
 * drawn screen.
 */
#include "Moves.h"
#include "common/characters/Pet.h"
#include "common/rewards/Star.h"
#include "common/saves/GameManager.h"
#include "framework/widgets/QVScrollLayer.h"
#include "rig/RecordingAudio.h"

#include <algorithm>

namespace vellora::wand {
namespace {

constexpr const char* kKeepGoing = "princess_092";

// Lists the unlocked pets from number 9 to the last magic one, in rising order.
std::vector<int> petsWon() {
    std::vector<int> won;
    for (int pet = 9; pet <= Pet::kLastMagicPet; ++pet) {
        if (!GameManager::sharedGameManager()->getPetsLocked(pet))
            won.push_back(pet);
    }
    return won;
}

/// Whether the line is bright halfway from that point to the next.
bool isLitAfter(GamePlayer& player, int point) {
    const Vec2 middle = (pointAt(player, point) + pointAt(player, point + 1)) / 2.0f;
    const Image screen = player.draw();
    // The dots of the unlit line are bright too, but few.
    int bright = 0;
    for (int x = -30; x < 30; ++x) {
        for (int y = -30; y < 30; ++y) {
            // World y grows upwards but image rows count from the top, so world y 500 is row 268.
            const Rgba pixel = screen.at(static_cast<int>(middle.x) + x, static_cast<int>(768 - middle.y) + y);
            bright += pixel.r + pixel.g + pixel.b > 630;
        }
    }
    // The window has 60 x 60 = 3600 pixels, so about a fifth of them must be bright.
    return bright > 700;
}

void reachTerrace(GamePlayer& player, int categories = 2) {
    enterWorkshop(player);
    decorate(player, categories);
    goToTerrace(player);
}

using Spell = AtBothWidths;
INSTANTIATE_TEST_SUITE_P(, Spell, kBothWidths, widthName);

TEST_P(Spell, AFinishedWandSummonsAPetForThreeStars) {
    GamePlayer player({.width = GetParam()});
    reachTerrace(player, P004_001::kCategoryCount);
    // decorate() chose the second piece, whose node carries its number and one less: 002_1.
    EXPECT_TRUE(player.find("002_1", player.waitFor("wandh")));
    player.snap("wand/terrace");

    Hand hand(player);
    hand.trace(1, 6);
    player.snap("wand/tracing");
    hand.trace(7, 10);
    player.wait(1);
    EXPECT_FALSE(player.find("wand"));
    // Finishing the line takes the wand away, but the pet is unlocked only after the finger lets
    // go.
    EXPECT_TRUE(petsWon().empty());
    EXPECT_TRUE(isLitAfter(player, 1)) << "the finished line lies on the pattern";
    player.snap("wand/traced");
    hand.letGo();

    const int pet = player.waitFor<Pet>()->getPetNo();
    EXPECT_EQ(petsWon(), std::vector{pet});
    player.wait(1.6f);
    player.snap("wand/pet");
    pressNext(player);
    player.collectRewards(true, "wand/keep");
    EXPECT_EQ(Star::getTotalStar(), 3);
}

TEST(SpellVisits, EveryPatternYieldsToAShakyHand) {
    GamePlayer player({.width = 1024});
    std::array<bool, 3> traced{};
    // Each visit may show any of the patterns, so visits repeat until all three were traced,
    // twelve at most.
    for (int visit = 0; visit < 12 && std::ranges::count(traced, false) > 0; ++visit) {
        reachTerrace(player);
        const int pattern = patternOf(player);
        // The exchange marks the pattern and gives the old mark, so only its first appearance is
        // played. If no pattern were found, 0 - 1 would become a huge index and at() would throw.
        if (!std::exchange(traced.at(static_cast<size_t>(pattern - 1)), true)) {
            player.snap(formatText("wand/pattern%d", pattern));
            const int pet = summon(player, 45);
            player.wait(1.6f);
            player.snap(formatText("wand/pattern%d-pet", pattern));
            player.goHome();
            EXPECT_EQ(std::ranges::count(petsWon(), pet), 1) << "the pet stays without Next";
        } else {
            player.goHome();
        }
    }
    EXPECT_EQ(std::ranges::count(traced, true), 3);
    // The pets are kept, but stars need Next, which was never pressed here.
    EXPECT_EQ(Star::getTotalStar(), 0);
}

TEST(SpellVisits, TheWholeWayFromTheHomeMap) {
    GamePlayer player({.locale = "zh", .seed = 7});
    playWand(player);
    EXPECT_EQ(Star::getTotalStar(), 3);
    ASSERT_EQ(petsWon().size(), 1u);

    player.enterRoom("tujianp");
    player.wait(6);
    player.tap(player.boxOf(*player.game()->getSceneJson()->getSubNode("book02")).center());
    player.wait(1);
    const Pet* onPage = player.find<Pet>(player.waitFor<QVScrollLayer>());
    ASSERT_TRUE(onPage);
    EXPECT_EQ(onPage->getPetNo(), petsWon().front());
}

TEST(SpellMishaps, LettingGoFallsBackButKeepsWhatIsDrawn) {
    GamePlayer player;
    enterWorkshop(player);
    decorate(player, 2);
    // Takes the steps of goToTerrace without its last wait, in order to touch the wand too early.
    pressNext(player);
    player.waitForGame(GameNumber::SpellTracing);
    const Vec2 start = wandTip(player);
    player.drag(start, start + Vec2(0, -200), 0.1f);
    EXPECT_NEAR(wandTip(player).y, start.y, 6) << "the wand is still fading in";
    player.wait(1);
    EXPECT_EQ(player.waitFor("wand")->getOpacity(), 255);
    player.tap(start);

    // The last points count for nothing before the first.
    Hand hasty(player);
    hasty.trace(8, 10);
    hasty.letGo();
    player.wait(0.3f);
    EXPECT_LT(distanceBetween(wandTip(player), start), 6);
    EXPECT_EQ(player.audio().timesPlayed(kKeepGoing), 0);

    Hand tired(player);
    tired.trace(1, 5);
    tired.letGo();
    // Tracing as far as point 5 drops the wand back to point 3, while the line already drawn stays
    // lit.
    EXPECT_LT(distanceBetween(wandTip(player), pointAt(player, 3)), 1);
    EXPECT_EQ(player.audio().timesPlayed(kKeepGoing), 1);
    player.wait(4);
    EXPECT_TRUE(isLitAfter(player, 1));
    EXPECT_FALSE(isLitAfter(player, 7));

    Hand rested(player);
    // Goes on from point 3, where the wand fell, so the stretch after 7 is lit without starting
    // over.
    rested.trace(4, 9);
    player.wait(1);
    EXPECT_TRUE(isLitAfter(player, 7));
    rested.trace(10, 10);
    rested.letGo();
    pressNext(player);
    player.collectRewards(false);
    // Only two categories were changed, which gives one star where a full wand gives three.
    EXPECT_EQ(Star::getTotalStar(), 1);
}

} // namespace
} // namespace vellora::wand
