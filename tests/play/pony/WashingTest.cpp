/*
 * Gives the pony her bath with Groom's moves and checks the progress bar, the hints and which
 * tools can be taken. Six tasks fill the bar, in whatever order they are done, and a task that is
 * repeated adds nothing. Foam and water hold other tools back, so what a tool can do depends on
 * what was done before it. The tests read the state of the scene and the horse through Groom, and
 * give the bar time to settle before they read it. Others interrupt a tool with a snapshot, a
 * closed dialog or the way home, and then check that the bath still works.
 */
#include "Moves.h"

#include "common/characters/HorseModel.h"
#include "common/rewards/ProgressBar.h"
#include "common/rewards/Star.h"
#include "framework/nodes/QVSprite.h"
#include "play/GamePlayer.h"
#include "rig/RecordingAudio.h"

#include <algorithm>

namespace vellora::pony {
namespace {

using enum P009_Clean::Tool;
using PonyWashing = AtBothWidths;

constexpr int kEveryTool[] = {kFoam, kShower, kTowel, kDryer, kScissors, kComb, kToothbrush};

// The bar takes a moment to move, so it is read after a pause and rounded to a whole number.
int percentOf(GamePlayer& player) {
    player.wait(0.6f);
    return static_cast<int>(std::lround(player.game()->getProgressBar()->getPercentage()));
}

/// Whether dragging the tool's icon brings the tool out.
bool comesOut(Groom& groom, P009_Clean::Tool tool) {
    groom.take(tool);
    // The icon is hidden while its tool is out, so a visible icon means that the drag was refused.
    // Putting back lifts the finger in either case and leaves the list ready for the next call.
    const bool out = !groom.scene().getToolIcon(tool)->isVisible();
    groom.putBack();
    return out;
}

/// Waits for the hint, and gives the tool that pulses.
int hintedTool(GamePlayer& player, Groom& groom) {
    int hinted = -1;
    player.waitUntil(
        [&] {
            // A resting icon has a scale of 0.9, so one below 0.7 must be pulsing. The pulse goes
            // up and down, which is why the scales are polled until one is caught at its small
            // end.
            for (int tool = 0; tool < P009_Clean::kToolCount; ++tool)
                hinted = groom.scene().getToolIcon(tool)->getScale() < 0.7f ? tool : hinted;
            return hinted >= 0;
        },
        8);
    return hinted;
}

TEST_P(PonyWashing, SixTasksFillTheBar) {
    GamePlayer player({.width = GetParam()});
    Groom groom(player);
    groom.takesPictures = true;
    player.snap("pony/muddy");
    EXPECT_FALSE(player.find("next"));

    groom.wash();
    // The steps are 16, 16 and 18, and then the same again, so three tasks make exactly 50 and six
    // make 100.
    EXPECT_EQ(percentOf(player), 16);
    EXPECT_TRUE(player.find("next"));
    groom.towel();
    EXPECT_EQ(percentOf(player), 32);
    groom.blowDry();
    EXPECT_EQ(percentOf(player), 50);
    EXPECT_TRUE(groom.horse().isMessy());
    groom.cutMane();
    EXPECT_EQ(percentOf(player), 66);
    groom.comb();
    EXPECT_EQ(percentOf(player), 82);
    groom.brushTeeth();
    player.snap("pony/clean");
    EXPECT_EQ(percentOf(player), 100);
    EXPECT_EQ(player.game()->getProgressBar()->getStarNum(), 3);

    goToMakeup(player);
    // The bath's three stars stay on its bar; going on to the make-up pays nothing into the total.
    EXPECT_EQ(Star::getTotalStar(), 0);
}

std::string colourText(Rgba shown) {
    return std::to_string(shown.r) + ", " + std::to_string(shown.g) + ", " + std::to_string(shown.b);
}

TEST_P(PonyWashing, MudStillShowsUnderTheDrops) {
    GamePlayer player({.width = GetParam()});
    Groom groom(player);
    // Water alone leaves every spot of mud on, and drops on some of them.
    groom.rinse();
    groom.putBack();
    player.snap("pony/drops-on-mud");

    const HorseModel& horse = groom.horse();
    // Mud is brown: clearly more red than blue, and not too light. A pixel of (150, 100, 60)
    // passes, while (240, 200, 150) fails on its green. Water is the reverse, with blue well above
    // red.
    const auto muddy = [](Rgba shown) { return shown.r > shown.b + 40 && shown.g < 180; };
    const auto watery = [](Rgba shown) { return shown.b > shown.r + 40; };
    int onMud = 0;
    for (const int place : horse.getWaterDrops()) {
        // Mud and drops number their places alike, so a drop whose place is also in the dirty list
        // lies on mud.
        if (std::ranges::find(horse.getDirtySpots(), place) != horse.getDirtySpots().end()) {
            ++onMud;
            const Rgba middle = player.pixelAt(player.spotOf(horse.getChildByTag(HorseModel::kDirtySpotTag + place)));
            EXPECT_TRUE(muddy(middle)) << "the mud under the drop at place " << place << " shows as "
                                       << colourText(middle);
            continue;
        }
        // The middle of a drop is clear, so on the bare coat it is the rest of it that shows.
        const Rect drop = player.boxOf(*horse.getChildByTag(HorseModel::kWaterDropTag + place));
        bool seen = false;
        // Goes down the middle column of the drop and stops at the first watery pixel, so one hit
        // anywhere on its rim or body is enough.
        for (float y = drop.minY(); y < drop.maxY() && !seen; ++y)
            seen = watery(player.pixelAt({drop.midX(), y}));
        EXPECT_TRUE(seen) << "the drop at place " << place << " cannot be seen";
    }
    // With 20 marks on 16 places, at least 4 places hold both, so the check above cannot pass by
    // having nothing to look at.
    EXPECT_GT(onMud, 0) << "ten drops and ten spots share sixteen places";
}

INSTANTIATE_TEST_SUITE_P(, PonyWashing, kBothWidths, widthName);

TEST(PonyBath, TasksCountInAnyOrderAndOnlyOnce) {
    GamePlayer player({.seed = 7});
    Groom groom(player);
    groom.blowDry();
    EXPECT_EQ(percentOf(player), 0) << "a dry pony cannot be dried";

    groom.brushTeeth();
    groom.comb();
    // Combed twice on purpose: teeth, comb and mane are three tasks and make 50, and the second
    // combing must not add to it.
    groom.comb();
    groom.cutMane();
    EXPECT_EQ(percentOf(player), 50);

    // No foam was put on, so this makes her wet without washing her.
    groom.rinse();
    groom.putBack();
    EXPECT_EQ(percentOf(player), 50) << "water alone leaves the mud on";
    // The same call as at the start, but she is wet now, so this time drying counts.
    groom.blowDry();
    EXPECT_FALSE(groom.horse().isMessy());
    groom.towel();
    groom.wash();
    EXPECT_EQ(percentOf(player), 100);
}

TEST(PonyBath, FoamAndWaterHoldOtherToolsBackAndHintsNameTheNextOne) {
    GamePlayer player;
    Groom groom(player);
    // Drops the sounds of the arrival, so that the count below is that of the hint alone.
    player.audio().forget();
    EXPECT_EQ(hintedTool(player, groom), kFoam);
    EXPECT_EQ(player.audio().timesPlayed("princess_14"), 1);

    groom.lather();
    groom.putBack();
    // The icon pulsed as a hint before it was used, and must be back at its resting size.
    EXPECT_FLOAT_EQ(groom.scene().getToolIcon(kFoam)->getScale(), 0.9f);
    EXPECT_EQ(hintedTool(player, groom), kShower);
    EXPECT_EQ(groom.scene().getToolIcon(kTowel)->getColor(), kGray);
    // A grey icon is more than a look: the towel must also refuse to come out while there is foam
    // on her.
    EXPECT_FALSE(comesOut(groom, kTowel));

    groom.wash();
    EXPECT_EQ(hintedTool(player, groom), kTowel);
    // The comb waits until she is dry; the same question after the dryer gets the opposite answer.
    EXPECT_FALSE(comesOut(groom, kComb));
    groom.towel();
    EXPECT_EQ(hintedTool(player, groom), kDryer);
    groom.blowDry();
    EXPECT_EQ(hintedTool(player, groom), kScissors);
    EXPECT_TRUE(comesOut(groom, kComb));
}

TEST(PonyBath, TheLastFoamCountsWhenItTakesTheLastMudAlong) {
    GamePlayer player;
    Groom groom(player);
    // One dab at a time, so that every foam spot lies on mud.
    const auto& mud = groom.horse().getDirtySpots();
    // The limit of 30 rounds ends the loop should mud refuse to go, and the check of the bar then
    // fails.
    for (int round = 0; !mud.empty() && round < 30; ++round) {
        const Vec2 spot = player.spotOf(groom.horse().getChildByTag(HorseModel::kDirtySpotTag + mud.front()));
        groom.take(kFoam);
        // Gets there within a single frame, so that the sponge leaves no foam along the way.
        groom.carryTo(spot, Machine::kFrame);
        groom.putBack();
        // More than one spot would mean that foam had landed beside the mud, and the case would no
        // longer be the one in the name.
        ASSERT_EQ(groom.scene().getFoamSpots().size(), 1u);
        groom.rinse();
        groom.putBack();
    }
    EXPECT_EQ(percentOf(player), 16);
}

TEST(PonyBath, TeethCountOnceTheyAreCleanHoweverTheDialogCloses) {
    GamePlayer player;
    Groom groom(player);
    groom.openMouth();
    player.tap("cancel");
    groom.waitForMouthToClose();
    groom.openMouth();
    player.pressKey(Key::Back);
    groom.waitForMouthToClose();
    // Back closes the dialog and must not leave the bath along with it. Neither way of closing
    // counts as brushed teeth.
    ASSERT_TRUE(player.isIn(GameNumber::PonyWashing));
    EXPECT_EQ(percentOf(player), 0);
    groom.wash();
    EXPECT_EQ(percentOf(player), 16) << "the shower runs again";

    groom.openMouth();
    groom.scrubTeeth();
    // Closed by hand right after the last tooth, without waiting for the dialog to close by
    // itself; the task must count all the same.
    player.pressKey(Key::Back);
    groom.waitForMouthToClose();
    EXPECT_EQ(percentOf(player), 32);
}

/// Once the dryer is back the list slides on to the tools that come after drying; a quick child reaches in.
TEST(PonyBath, AFingerStopsTheSlidingListAndTakesTheToolItLandedOn) {
    GamePlayer player;
    Groom groom(player);
    P009_Clean& scene = groom.scene();
    // The place of the sponge before the list moves. Once the list slides, another entry will be
    // under this spot.
    const Vec2 finger = player.spotOf(scene.getToolIcon(kFoam));
    groom.take(kDryer);
    player.lift();
    player.waitUntil([&] { return scene.getToolIcon(kDryer)->isVisible(); }, 5);
    // Just long enough for the list to be on its way and not yet at rest.
    player.wait(0.1f);

    const auto isUnderFinger = [&](int tool) { return player.boxOf(*scene.getToolIcon(tool)).contains(finger); };
    const int* landedOn = std::ranges::find_if(kEveryTool, isUnderFinger);
    ASSERT_NE(landedOn, std::end(kEveryTool)) << "the finger lands on an entry";
    // The icon sits in an entry and the entry in the list, so the grandparent is the node that
    // slides.
    const Node* list = scene.getToolIcon(*landedOn)->getParent()->getParent();
    const float listAt = list->getPositionY();
    player.press(finger);
    player.wait(0.15f);
    player.slideTo(finger + Vec2(250, 0), 0.3f);
    EXPECT_FALSE(scene.getToolIcon(*landedOn)->isVisible()) << "the tool that the finger landed on comes out";
    // The list was still moving when it was pressed, so an unchanged height shows that the touch
    // stopped it.
    EXPECT_NEAR(list->getPositionY(), listAt, 1) << "the list has stopped under the finger";
    groom.putBack();
}

TEST(PonyBath, RoughHands) {
    GamePlayer player({.width = 1024});
    Groom groom(player);
    const Node* soap = player.find("feizao");
    const float restingAt = soap->getPositionY();
    player.tap("hezi");
    player.wait(0.2f);
    EXPECT_GT(soap->getPositionY(), restingAt + 10);
    // The second tap comes while the soap is still up from the first. It must end exactly where it
    // began, so overlapping movements may not add up.
    player.tap("hezi");
    player.wait(1.2f);
    EXPECT_NEAR(soap->getPositionY(), restingAt, 0.1f);

    // While the dryer works by itself no other tool comes out, and a snapshot does not strand it.
    groom.take(kDryer);
    groom.carryTo(groom.onHorse(0.45f, 0.75f));
    player.lift();
    const Vec2 sponge = player.spotOf(groom.scene().getToolIcon(kFoam));
    // A plain drag instead of take() and putBack(), as the dryer is still out and putBack() would
    // wait for it.
    player.drag(sponge, sponge + Vec2(500, 0));
    EXPECT_TRUE(groom.scene().getToolIcon(kFoam)->isVisible());
    player.draw();
    player.tap("photo");
    player.wait(2);
    EXPECT_FALSE(player.find("CategoryFrame"));
    player.snap("pony/snapshot");
    player.tapWhenReady("close");
    player.wait(3);
    // The dryer finished behind the snapshot and returned to the list, where it can be taken
    // again.
    EXPECT_TRUE(comesOut(groom, kDryer));

    groom.take(kShower);
    groom.carryTo(groom.onHorse(0.9f, 0.7f));
    EXPECT_TRUE(player.audio().isPlaying("P9-3"));
    // Leaves with the shower still in hand and lifts the finger afterwards. The sound has to stop
    // with the room, and the late lift must do no harm on the map.
    player.goHome();
    player.lift();
    EXPECT_FALSE(player.audio().isPlaying("P9-3"));

    Groom again(player);
    // A new visit starts with the full ten spots of mud and with tools that come out, whatever was
    // in hand before.
    EXPECT_EQ(again.horse().getDirtySpots().size(), 10u);
    EXPECT_TRUE(comesOut(again, kFoam));
}

} // namespace
} // namespace vellora::pony
