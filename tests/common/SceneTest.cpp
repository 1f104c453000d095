/*
 * Tests the frame around a game scene: its corner buttons, the snapshot page, the progress bar and
 * the small effects on nodes. Each test opens a practice room in a simulated player, acts as a
 * child would and reads positions, scales and messages to the host. Many checks depend on time,
 * because animations run as the player waits. Some values change at once and others follow, and
 * the order of waits and checks tells the two apart.
 */
#include "common/rewards/ProgressBar.h"
#include "common/scene/Loading.h"
#include "framework/host/BuildValues.h"
#include "framework/host/HostAction.h"
#include "framework/nodes/QVButton.h"
#include "play/PracticeRoom.h"
#include "rig/Folders.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

TEST(SceneFrame, TheButtonsMakeRoomForTheBannerAndComeBack) {
    PracticePlayer player;
    player.host.answers[HostAction::AdsSize] = "{600,90}";
    const Node* top = PracticeRoom::open(player, {})->getTopLayer();
    // A banner 90 high moves the layer to 8 - 90 - 10 = -92, against -22 without one. The third
    // step shows that the place is given back.
    for (const auto& [shows, y] : {std::pair{"N", -22}, {"Y", 8 - 90 - 10}, {"N", -22}}) {
        player.host.answers[HostAction::AdsReallyVisible] = shows;
        player.wait(2);
        EXPECT_NEAR(top->getPositionY(), y, 0.5f);
    }
}

TEST(SceneFrame, TheNextButtonPushesTheCameraAsideAndSurvivesASnapshot) {
    PracticePlayer player;
    PracticeRoom::open(player, {});
    // Takes a picture and returns. The buttons must be gone while the page is open, and Back must
    // close the page without leaving the scene.
    const auto takeSnapshot = [&] {
        player.wait(2.1f);
        player.tap("photo");
        player.wait(1.5f);
        EXPECT_FALSE(player.find("home") || player.find("progress") || player.find("next"));
        player.pressKey(Key::Back);
        EXPECT_TRUE(player.find("home") && player.find("progress"));
        EXPECT_FALSE(Loading::s_isLoading);
    };
    takeSnapshot();
    // Closing the page brings back what was there before and must not bring a next button that had
    // not been earned.
    EXPECT_FALSE(player.find("next"));
    EXPECT_TRUE(player.hostWasTold("V31 0;"));

    // The camera's first place is noted because the next button takes it over, and the camera
    // moves 95 points to the left.
    const float corner = player.find("photo")->getPositionX();
    player.tap("item0");
    takeSnapshot();
    ASSERT_TRUE(player.find("next"));
    EXPECT_EQ(player.find("next")->getPositionX(), corner);
    EXPECT_NEAR(player.find("photo")->getPositionX(), corner - 95, 0.1f);
}

TEST(SceneFrame, ASnapshotCanBeMailedAndShared) {
    PracticePlayer player;
    // The picture's path starts with this folder, which is how the messages below can be
    // recognised without knowing the file's name.
    player.host.answers[HostAction::TemporaryFolder] = scratchFolder();
    PracticeRoom::open(player, {});
    player.tap("photo");
    player.wait(1.5f);
    player.tap("email");
    EXPECT_TRUE(player.hostWasTold(BuildValues::kStoreLink + std::string("|") + scratchFolder()));
    player.tap("facebook");
    EXPECT_TRUE(player.hostWasTold(std::string("V8 ") + BuildValues::kSharingAppId + "|" + scratchFolder()));
}

TEST(SceneFrame, TheBackKeyLeavesOnce) {
    PracticePlayer player;
    PracticeRoom* room = PracticeRoom::open(player, {});
    player.pressKey(Key::Back);
    // The Back key has already begun the leaving, so this tap must add no second entry to the
    // diary.
    player.tap("home");
    EXPECT_EQ(room->diary, "leaving;");
    EXPECT_TRUE(Loading::s_isLoading);
}

TEST(SceneFrame, TheCornerMenuHasOnlyWhatTheStoreAllows) {
    PracticePlayer player;
    player.host.answers = {{HostAction::StoreName, "XIAOMI"}, {HostAction::MoreGamesEnabled, "1"}};
    PracticeRoom::open(player, {GameNumber::Home});
    player.tap("menu");
    player.wait(1);
    EXPECT_FALSE(player.find("info"));
    player.tap("moreGames");
    EXPECT_TRUE(player.hostWasTold("25 "));
}

TEST(ProgressBar, StarsLightAtOnceWhileTheFillCatchesUp) {
    PracticePlayer player;
    ProgressBar* bar = PracticeRoom::open(player, {.hasFill = true})->getProgressBar();
    const struct {
        float added, percent;
        // Worked through, the sums are 0, 32, 33, 66, 98 and 99. Stars light at 33, 66 and 99, and
        // the last step fills the bar to 100 although the sum is 99. A negative step does not go
        // below 0.
        int stars;
    } steps[] = {{-5, 0, 0}, {32, 32, 0}, {1, 33, 1}, {33, 66, 2}, {32, 98, 2}, {1, 100, 3}};
    for (const auto& step : steps) {
        const float before = bar->getPercentage();
        bar->addProgress(step.added);
        EXPECT_EQ(bar->getStarNum(), step.stars);
        // The fill has not moved yet, whereas the star count on the line before is already new. It
        // catches up within 0.6 seconds.
        EXPECT_EQ(bar->getPercentage(), before);
        player.wait(0.6f);
        EXPECT_EQ(bar->getPercentage(), step.percent);
        EXPECT_EQ(bar->isCompleted(), step.stars == 3);
        if (step.percent == 66)
            player.screenshot("core/bar");
    }
    // Progress that grows step by step stays without this sound, even with three stars; setting
    // the stars directly plays it.
    EXPECT_EQ(player.timesHeard("Common:0039"), 0);
}

TEST(ProgressBar, SettingStarsCelebratesOnceAndNeverLowers) {
    PracticePlayer player;
    ProgressBar* bar = PracticeRoom::open(player, {.hasFill = true})->getProgressBar();
    bar->addProgress(10);
    // The first 2 raises the bar from 10 to 66 and celebrates, the second changes nothing, and the
    // 1 is ignored because it would lower the bar.
    for (const int stars : {2, 2, 1})
        bar->setProgressStarNum(stars);
    player.wait(1);
    EXPECT_EQ(bar->getPercentage(), 66);
    EXPECT_EQ(player.timesHeard("Common:0039"), 1);
    EXPECT_TRUE(bar->getSubSprite("star2")->getSpriteFileName().ends_with("diybarStar.png"));
    EXPECT_TRUE(bar->getSubSprite("star3")->getSpriteFileName().ends_with("diybarStar01.png"));
}

TEST(SceneEffects, PulsesReplaceEachOtherAndEndAtTheSavedScale) {
    PracticePlayer player;
    PracticeRoom* room = PracticeRoom::open(player, {});
    QVSprite* item = player.add(QVSprite::create("button/yes.png"));
    item->setScale(0.5f);
    // The effects return to this saved scale, so it has to be stored before they start.
    item->saveCurrentScale();
    PBase::playNodeScaleAniForever(item, 1);
    // Must replace the endless pulse. If both ran, the number of actions would be 2 now and would
    // not fall to 0.
    PBase::playNodeScaleAni(item, 2, 1);
    player.wait(3.7f);
    EXPECT_EQ(item->getNumberOfRunningActions(), 1);
    player.wait(0.2f);
    EXPECT_EQ(item->getNumberOfRunningActions(), 0);
    // The effect returns how long it takes. The waits below add up to 0.52 seconds, just past
    // these 0.4667, when the scale must be back at 0.5.
    EXPECT_NEAR(room->playItemBounceEffect(item, 0.1f), 0.4667f, 1e-4f);
    player.wait(0.12f);
    EXPECT_GT(item->getScale(), 0.55f);
    player.wait(0.4f);
    EXPECT_FLOAT_EQ(item->getScale(), 0.5f);
}

TEST(SceneEffects, TheFingerShowsTheWayAndGoes) {
    PracticePlayer player;
    PracticeRoom* room = PracticeRoom::open(player, {});
    Node* finger = room->getFingerSprite();
    // The way from 0,0 to 300,400 is 500 long and takes one second at a speed of 500. Three rounds
    // of 1.51 seconds make 4.53.
    EXPECT_NEAR(room->showFingerTips(finger, {0, 0}, {300, 400}, 3, 500), 4.53f, 1e-3f);
    // One whole round and about half of the second, so the finger is near 150, the middle of its
    // way.
    player.wait(1.51f + 0.52f);
    EXPECT_NEAR(finger->getPositionX(), 150, 10);
    EXPECT_EQ(finger->getOpacity(), 255);
    // Brings the total to 4.63 seconds, just after the last round.
    player.wait(2.6f);
    EXPECT_FALSE(finger->isVisible());
}

} // namespace
} // namespace vellora
