/*
 * Plays the bedroom through a simulated player: choices that outlive a restart, dragging and
 * gliding of the room, the two menus that take turns, the snapshot, the princess's idle gestures
 * and damaged saves. Tests act by taps, drags and waits, then compare node positions, saved values
 * and sound counts. The waits are part of the checks, since many taps are meant to land in the
 * middle of an animation.
 */
#include "Moves.h"
#include "common/characters/PrincessModel.h"
#include "common/saves/GameManager.h"
#include "engine/storage/Settings.h"
#include "framework/nodes/QVSprite.h"
#include "game/bedroom/DecorMenuLayer.h"
#include "game/bedroom/MakeupMenuLayer.h"
#include "game/bedroom/P001_P002.h"
#include "rig/Folders.h"
#include "rig/RecordingAudio.h"

namespace vellora::bedroom {
namespace {

using Bedroom = AtBothWidths;
INSTANTIATE_TEST_SUITE_P(, Bedroom, kBothWidths, widthName);

constexpr const char* kSparkleSound = "common33";

// Waits for the piece to appear, so it can be called while the room is still being built.
std::string pictureOf(GamePlayer& player, const char* piece) {
    return static_cast<QVSprite*>(player.waitFor(piece))->getSpriteFileName();
}

// Each launch runs in its own process, so the second one knows of the first only what was written
// to disk. The sparkle sound is the sign of a changed look: heard once after the first visit, not
// at all after the second.
TEST_P(Bedroom, ChoicesAreThereAfterARestart) {
    inOwnProcess([] {
        GamePlayer player({.width = GetParam()});
        playBedroom(player);
        player.wait(1);
        EXPECT_EQ(player.audio().timesPlayed(kSparkleSound), 1);
        player.snap("bedroom/back-home");
    });
    inOwnProcess([] {
        GamePlayer player({.width = GetParam()});
        // She is seen on the home map first.
        expectWorn(player, 4, 1);
        player.enterRoom("princep");
        player.wait(2);
        player.snap("bedroom/talk");
        // While she talks the button is not there; the wait that follows ends when the talk does.
        EXPECT_FALSE(player.find("makeup"));
        player.waitFor("makeup");
        player.wait(2);
        player.snap("bedroom/second-visit");
        expectWorn(player, 4, 1);
        EXPECT_TRUE(pictureOf(player, "bed").ends_with("/bed02.png"));
        // Sprite names count from 1 and saved keys from 0, so the teddy, item 4, is "d005" here
        // and "P001_decorate_04" below.
        EXPECT_TRUE(player.find("d005"));
        EXPECT_FALSE(player.find("d001"));
        EXPECT_EQ(Settings::instance().getInt("P001_bed"), 1);
        EXPECT_TRUE(Settings::instance().getBool("P001_decorate_04"));
        EXPECT_EQ(Settings::instance().getInt("P002_dress"), 1);

        // Putting on what she wears already is no change, so she does not sparkle at home.
        openMenu(player, "makeup");
        EXPECT_TRUE(reachItem(player, 4)->getSelectStatus());
        chooseItem(player, 4);
        player.goHome();
        player.wait(1);
        EXPECT_EQ(player.audio().timesPlayed(kSparkleSound), 0);
    });
}

TEST_P(Bedroom, TheRoomIsDraggedToEitherEndAndComesBackALittle) {
    GamePlayer player({.width = GetParam()});
    const Node* room = enter(player)->getSceneJson();
    player.snap("bedroom/fresh");
    const float middle = GetParam() / 2;
    // The room is 1433 wide and can move until its edge meets the screen's: at a width of 1024
    // that is (1433 - 1024) / 2 = 204.5 to either side.
    const float travel = (1433 - GetParam()) / 2;
    for (const float side : {-1.0f, 1.0f}) {
        // The finger travels 800, far more than the room can, so the room stops at its edge. The
        // 60 of vertical movement must not shift it.
        player.press({middle - side * 400, 560});
        player.slideTo({middle + side * 400, 500});
        EXPECT_NEAR(room->getPositionX(), middle + side * travel, 0.5f);
        EXPECT_EQ(room->getPositionY(), 384);
        player.lift();
        player.wait(1.5f);
        // Once let go, the room springs back 30 from the edge.
        EXPECT_NEAR(room->getPositionX(), middle + side * (travel - 30), 0.5f);
    }
}

TEST(BedroomTravel, TheRoomCoastsOnAndGlidesToAChangedPiece) {
    GamePlayer player({.width = 1024});
    const Node* room = enter(player)->getSceneJson();
    player.drag({300, 560}, {240, 560});
    player.wait(1);
    // The room follows the finger for 60 and coasts on for another 50, from 512 to 402.
    EXPECT_NEAR(room->getPositionX(), 512 - 60 - 50, 1);

    openMenu(player, "decoration");
    player.drag({400, 70}, {600, 70});
    player.wait(1);
    EXPECT_NEAR(room->getPositionX(), 402, 1) << "a drag on the menu is not the room's";

    player.tap(reachItem(player, 1));
    player.wait(0.8f);
    // This tap on the fifth item falls into the glide that the tap on item 1 began, so the saved
    // bed has to remain 1.
    player.tap(player.findAll<DecorMenuItem>()[4]);
    player.wait(2);
    EXPECT_EQ(P001_P002::getSavedDecorationItem(RoomKind::Bed), 1) << "the menu is deaf during the glide";
    // The far end is 512 + 204.5 = 716.5, less the 30 it springs back.
    EXPECT_NEAR(room->getPositionX(), 716.5f - 30, 0.5f);

    // The dress-up menu takes the room over in the middle of a glide to the far end.
    chooseCategory(player, static_cast<int>(RoomKind::Mirror));
    player.tap(reachItem(player, 1));
    openMenu(player, "makeup");
    // Dressing up has a fixed place for the room, which must win over the glide still under way.
    EXPECT_NEAR(room->getPositionX(), 512 - 100, 0.5f);
}

TEST_P(Bedroom, OnlyOneMenuIsOutHoweverTheButtonsAreHammered) {
    GamePlayer player({.width = GetParam()});
    enter(player);
    openMenu(player, "decoration");
    player.snap("bedroom/decoration-menu");
    player.tap("makeup");
    player.wait(0.2f);
    // The second tap comes while the menus are changing places and must be dropped, not queued:
    // the dress-up menu is the one left after the wait.
    player.tap("decoration");
    player.wait(3.5f);
    EXPECT_TRUE(player.find<MakeupMenuLayer>());
    EXPECT_FALSE(player.find<DecorMenuLayer>());
    player.snap("bedroom/dress-up-menu");

    for (int tap = 0; tap < 30; ++tap) {
        player.tap(tap % 3 ? "decoration" : "makeup");
        // The pauses run from 0 to 0.7 in steps of 0.07, so taps fall at many different points of
        // the menus' movements.
        player.wait(0.07f * static_cast<float>(tap % 11));
    }
    player.wait(3);
    // Which menu is left depends on the timing, and there may be none, so the test checks just the
    // upper bound and then goes on from whatever state it finds.
    EXPECT_LE(player.findAll<TwoDimMenuLayer>().size(), 1U);
    if (!player.find<DecorMenuLayer>())
        openMenu(player, "decoration");
    chooseItem(player, 5);
    EXPECT_EQ(P001_P002::getSavedDecorationItem(RoomKind::Bed), 5);
    openMenu(player, "makeup");
    chooseItem(player, 1);
    EXPECT_EQ(P001_P002::getSavedMakeupItem(PrincessMakeupKind::Hair), 1);
}

TEST_P(Bedroom, ASnapshotLeavesTheMenusOutAndBringsBackTheOpenOne) {
    GamePlayer player({.width = GetParam()});
    enter(player);
    openMenu(player, "decoration");
    // This replaces the decoration menu, so the dress-up menu is the one that must return after
    // the snapshot.
    openMenu(player, "makeup");
    player.draw();
    player.tapWhenReady("photo");
    player.wait(1.5f);
    EXPECT_FALSE(player.find<TwoDimMenuLayer>());
    EXPECT_FALSE(player.find("decoration"));
    player.snap("bedroom/snapshot");
    player.tapWhenReady("close");
    player.wait(1);
    EXPECT_TRUE(player.find("decoration"));
    EXPECT_FALSE(player.find<DecorMenuLayer>());
    // No menu is opened first: the choice works only if the dress-up menu came back by itself.
    chooseItem(player, 1);
    EXPECT_EQ(P001_P002::getSavedMakeupItem(PrincessMakeupKind::Hair), 1);
}

TEST(BedroomLife, ThePrincessStirsWhenLeftAloneOrTappedAndAButterflyVisits) {
    GamePlayer player;
    PBase* room = enter(player);
    QVSkeletonAnimation* princess = player.find<PrincessModel>()->getSkeleton();
    // Gestures play on track 1, on top of what track 0 plays; an empty name there means she is at
    // rest.
    const auto stirs = [&] { return !princess->getPlayingAnimationName(1).empty(); };
    player.press({1000, 700});
    player.wait(6);
    EXPECT_FALSE(stirs()) << "a finger on the screen holds her back";
    player.lift();
    // The count starts when the finger is lifted, not at the last gesture: nothing after 2.8, a
    // gesture by 3.2.
    player.wait(2.8f);
    EXPECT_FALSE(stirs());
    player.wait(0.4f);
    EXPECT_TRUE(stirs());

    // The gesture has to run out first, or the tap beside her could not be told from it.
    player.wait(3);
    player.tap(Vec2(683 - 160, 560));
    player.wait(0.1f);
    EXPECT_FALSE(stirs()) << "that was beside her head";
    player.tap(Vec2(683, 560));
    player.wait(0.1f);
    EXPECT_TRUE(stirs());

    auto* butterfly = static_cast<QVSkeletonAnimation*>(room->getSceneJson()->getChildByTag(4009));
    ASSERT_TRUE(butterfly);
    // The butterfly comes in its own time, hence the generous limit.
    player.waitUntil([&] { return butterfly->getPlayingAnimationName(0) == "aniIdle"; }, 200);
    player.snap("bedroom/butterfly");
}

TEST(BedroomLife, DamagedSavesStillOpenTheRoomAndVisitsAreCountedInFives) {
    GamePlayer player;
    Settings& settings = Settings::instance();
    // Each value is wrong in its own way: past the last item, negative, text in place of a number,
    // the largest integer. They must be saved before the room is entered, which is when they are
    // read.
    settings.setInt("P001_bed", 6);
    settings.setInt("P001_mirror", -3);
    settings.setString("P001_carpet", "red");
    settings.setInt("P002_hair", 2147483647);
    settings.setInt("P002_glove", 5);
    // A reference, so the checks below see the live counter.
    int& visits = GameManager::sharedGameManager()->bedroomEntryCount;
    visits = 3;

    enter(player);
    EXPECT_EQ(visits, 4);
    EXPECT_TRUE(pictureOf(player, "bed").ends_with("/bed01.png"));
    player.tap("mirror");
    openMenu(player, "makeup");
    chooseCategory(player, static_cast<int>(PrincessMakeupKind::Glove));
    player.goHome();

    // Leaving in the middle of the talk.
    player.enterRoom("princep");
    // The fifth visit wraps the counter to 0: 3 became 4 on the first entry, and the next step
    // starts over.
    EXPECT_EQ(visits, 0);
    player.goHome();
}

} // namespace
} // namespace vellora::bedroom
