/*
 * Checks the traffic between the game and its host in both directions. Calls to QVUtils reach the
 * recording host, which writes each down as a letter, an action number, the arguments and a
 * semicolon; take() hands over that text and starts afresh. In the other direction, Host::answer
 * feeds in results: some wait for the next frame and go to the pending callback, some become
 * events, and some silence, stop or end the game at once.
 */
#include "doubles/RecordingHost.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "engine/storage/Value.h"
#include "framework/utils/QVUtils.h"
#include "rig/Folders.h"
#include "rig/Machine.h"
#include "rig/RecordingAudio.h"
#include "rig/SampleSound.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace vellora {
namespace {

using U = QVUtils;

class Bridge : public testing::Test {
protected:
    // This window makes one host unit worth two game units. Lengths are therefore halved on their
    // way out and doubled on their way in.
    Bridge() { Director::instance().view().setWindowSize({683, 384}); }

    Machine machine;
    RecordingHost host;
};

TEST_F(Bridge, EveryServiceSendsItsPayload) {
    using Location = QVChartboostLocation;
    // The empty entry in the middle becomes 0, while the trailing comma adds nothing, so the last
    // row expects 3,0,5.
    const U::Permissions permissions = U::str2Permission("3,,5,");
    // Each row pairs some calls with the exact text they must send. The comma operator works from
    // left to right, so the order within a row is fixed. An empty text means that the call must
    // not reach the host at all.
    const std::pair<std::function<void()>, const char*> services[] = {
        {[] {
             // Halving turns 100 into 50 and 50 into 25, and 10.9 is cut down to 5 rather than
             // rounded. The -1 goes through unchanged.
             U::showAds("id", 'B', -1, 100, 0, 50, QVAlignment::Start, {10.9f, 4});
         },
         "V12 B,-1,50,0,25,id,5,2;"},
        {U::hideAds, "V13 ;"},
        {[] { U::isAdsVisible(), U::isAdsReallyVisible(), U::getAdsSize('B'); }, "R36 ;R57 ;R102 B;"},
        {[] { U::prepareAdsFullScreen("x"), U::showAdsFullScreen(); }, "V41 x;V42 ;"},
        {[] { U::showChartboost(Location::Home), U::showChartboostOnAppResume(true, false, 9); }, "V31 3;V31 2;"},
        {[] { U::showChartboostOnAppStartup(false, true, true, 1); }, ""},
        {[] { U::isInterstitialReady(Location::Home), U::showZobrikCrossInterstitial(); }, "R118 ;V135 ;"},
        {[] { U::isOfferwallReady(), U::showOfferwall(), U::checkOfferwallRewardOnStartup(); }, "R93 ;V92 ;V96 ;"},
        {[] { U::setChartboostParentControlEnabled(), U::setZobrikNativeAndroidVersion(2); }, "V97 ;R136 2;"},
        {[] { U::showMoreGameButton(20, -1, 8, 6, "a", "b", QVAlignment::Start, 'T'); }, "V19 10,-1,4,3,T,a,b;"},
        {[] { U::hideMoreGameButton(), U::updateMoreGameData("d", true, "ID"); }, "V20 ;V21 d,1,ID;"},
        {[] { U::updateMoreGameData("", false, "debug_appid"); }, "C7 #-1 ERROR|please set APPID;V21 ,0,debug_appid;"},
        {[] { U::setMoreGameFolder("f"), U::showMoreGameDialog("a", "b"), U::isMoreGameEnabled(); },
         "V24 f;V25 a,b;R79 ;"},
        {[] { U::setMoreGameDialogClickCallbackEnabled(true), U::setRateClickCallbackEnabled(false); }, "V83 1;V86 0;"},
        {U::setMoreGameEventCallbackEnabled, "V89 ;"},
        {[] { U::checkRatingOnStartup("", "m", "u", true), U::firstTimeRating("t", "m", "u"); },
         "V22 ,m,u,1;V22 t,m,u,0;"},
        {[] { U::promptForRating("t", "m", "u", false); }, "V23 t,m,u,0;V43 initiativeRate;"},
        {[] { U::showMessage(std::nullopt, "x"), U::showMessageYesNo("t", "x", 4, {}); }, "C7 #-1 x;C3 #4 t|x;"},
        {[] { U::showMessage3Button("", "x", "1", std::nullopt, "3", 5, {}); }, "C27 #5 |x|1|3;"},
        {[] { U::showAwardDialog("a", "b"), U::showForParentDialog("c", "d"); }, "V29 a|b;V63 c|d;"},
        {[] { U::showVerificationDialog(7), U::openPromoLink("u"); }, "V108 7;V1 u;"},
        {[] { U::sendEMail("t", "s", "b", "a"), U::facebookUploadPhoto("p", "", "id"); }, "V2 t|s|b|a;V8 id|p|;"},
        {[] { U::richSharePhoto("p", "t", "a", "b"); }, "V8 |p|t;"},
        {[] { U::showARCamera(1, "t", true, false, true, false, {}, true, "e"); }, "C30 #1 t|1|0|1|0|1|e;"},
        {[] { U::selectPhotoFromDeviceAlbum(2, {}, true); }, "C30 #2 |0|0|0|0|0|OPEN_ALBUM,1;"},
        {[] { U::selectPhotoFromDeviceCamera(3, {}, false); }, "C30 #3 |0|0|0|0|0|OPEN_CAMERA,0;"},
        {[] {
             // The frame is halved like a banner's position, from 2,4,6,8 to 1,2,3,4.
             U::playVideo("f", {}, "", {2, 4, 6, 8});
         },
         "C90 #0 f||1,2,3,4|0,0,0,0;"},
        {[] { U::talkingStartRecord(1, 2, 3, true, 0.5f, 6, {}); }, "C45 #6 1.000000,2.000000,3.000000,1,0.500000;"},
        {[] { U::talkingStopRecord(), U::talkingStartPlayLast(2, 7, {}); }, "V46 ;C47 #7 2.000000;"},
        {[] { U::talkingStopPlaying(true), U::clearAllLocalNotifications(); }, "V48 1;V49 ;"},
        {[] { U::addLocalNotification("t", 60, false, "e"); }, "V50 t|60.000000|0|e;"},
        {[] { U::getDeviceOSFullname(), U::getAnalyticsStyleDeviceType(), U::getLocalizedString("k"); },
         "R106 ;R107 ;R114 k;"},
        {[] { U::isNetworkAvailable(), U::isWifiNetworkAvailable(), U::getSystemUptime(); }, "R64 ;R104 ;R80 ;"},
        {[] { U::backPressed(), U::getPlatformStoreName(), U::getZobrikChannel(); }, "R32 ;R78 ;R126 ;"},
        {[] {
             U::getTemporaryFolderPath(), U::umengEvent("n", {"a", "b"});
         },
         "R40 ;V43 n,a,b;"},
        {[] { U::playVibrateEffect(), U::playUIImpactFeedback(2); }, "V117 ;V133 2;"},
        {[&] { U::hasAndroidPermission(permissions), U::requestAndroidPermission(permissions[0]); },
         "R6000 3,0,5;V6001 3;"},
    };
    // Has to come before the rows, because a banner shown without it sends nothing and ends the
    // game. It sends no text of its own, or the first row would fail.
    U::start();
    for (const auto& [send, expected] : services) {
        send();
        EXPECT_EQ(host.take(), expected);
    }
}

TEST_F(Bridge, AnswersAreReadAndKeptOnceGiven) {
    // The answers are looked up by action number. An action without an entry gets an empty answer.
    host.answers = {{102, "{320.9,50}"}, {28, "b.png|a.png|junk"}};
    // The fraction is dropped before doubling: 320.9 becomes 320 and then 640.
    EXPECT_EQ(U::getAdsSize('B'), Size(640, 100));
    std::vector<std::string> files;
    // The names come back sorted and with the folder in front, and junk is left out because it
    // lacks the suffix.
    U::getFolderFiles("/f", files, ".png", 1);
    EXPECT_EQ(files, std::vector<std::string>({"/f/a.png", "/f/b.png"}));
    // An empty answer counts as yes here, so a host without more games has to say so explicitly.
    EXPECT_TRUE(U::isMoreGameEnabled());
    EXPECT_EQ(U::getDeviceType(), "");

    host.answers = {{102, "nonsense"}, {33, "Android 9"}, {136, "Y"}};
    // An answer that cannot be read as a size gives an empty size instead of the earlier one.
    EXPECT_EQ(U::getAdsSize('B'), Size(0, 0));
    U::setZobrikNativeAndroidVersion(2);
    EXPECT_TRUE(U::isUseNewAndroidAdRule());
    // Throws away what was sent so far, so that the last check sees only the two questions that
    // follow.
    host.take();
    EXPECT_TRUE(U::isLowPerformanceDevice());
    EXPECT_FALSE(U::isSmallScreen());
    // Two questions cost one request, because the device's answer is kept after the first.
    EXPECT_EQ(host.take(), "R33 ;");
}

TEST_F(Bridge, InterstitialsAreCountedSparedAtFirstAndCanBeDisabled) {
    U::start();
    // With a count of 3, five calls are enough for one request but not for two.
    for (int i = 0; i < 5; ++i)
        U::showChartboost(3, false, false, QVChartboostLocation::SceneEntry);
    EXPECT_EQ(host.take(), "V31 0;");

    // The presses come 4, 5 and 9 seconds from here, and only the last one gets through.
    for (const float pause : {4.0f, 1.0f, 4.0f}) {
        machine.skipTime(pause);
        U::showChartboostOnPlayButton(false, true, false, 1);
    }
    EXPECT_EQ(host.take(), "V31 1;") << "the first press is spared and the second too soon";

    U::setAdsDisabled(true);
    U::showAds("id", 'B', 0, 77, 0, 0, QVAlignment::Start);
    U::showChartboost(QVChartboostLocation::Home);
    EXPECT_EQ(host.take(), "");
    // The banner's position is remembered even though nothing was sent for it.
    EXPECT_EQ(U::getAdsLastPosY(), 77);
}

// Without start() a banner is treated as fatal: the request stays in the game, and the director
// begins to end.
TEST_F(Bridge, ABannerBeforeTheStartEndsTheGame) {
    U::showAds("id", 'B', 0, 0, 0, 0, QVAlignment::Start);
    EXPECT_EQ(host.take(), "");
    EXPECT_TRUE(Director::instance().isEnding());
}

TEST_F(Bridge, ThePendingCallbackGetsTheLatestAnswerOnTheNextFrame) {
    std::string heard;
    U::showMessageYesNo("?", 1, [&](int result, const std::string& data) { heard += std::to_string(result) + data; });
    // Answers are held until a frame runs, and a later one replaces an earlier one. Result 15 is
    // the exception: it does not count as an answer, so "new" is still the one delivered.
    Host::answer(0, "old", 3);
    Host::answer(1, "new", 3);
    Host::answer(15, "swallowed", 3);
    EXPECT_EQ(heard, "");
    machine.frame();
    // The callback stays registered after its first answer and hears this one too, although the
    // action number is a different one.
    Host::answer(2, "again", 99);
    machine.frame();
    Host::answer(3, "dropped", 3);
    // Clearing before the frame drops the waiting answer together with its callback. The action
    // number of that answer is still noted, which is why the last type is 3 and not 99.
    U::clearActionCallback();
    machine.frame();
    EXPECT_EQ(heard, "1new2again");
    EXPECT_EQ(U::getLastActionCallbackType(), 3);

    // A callback that asks again replaces itself, and still has its own state until it returns.
    U::showMessageYesNo("?", 1, [&, words = std::string("a message long enough to live on the heap")](int, auto&) {
        // This call replaces the callback that is running right now, so the closure has to outlive
        // its own replacement for the next line to read its text.
        U::showMessage("next");
        heard = words;
    });
    Host::answer(1, "", 3);
    machine.frame();
    EXPECT_EQ(heard, "a message long enough to live on the heap");
}

TEST_F(Bridge, TheHostsNewsBecomesEvents) {
    std::string heard;
    EventDispatcher& events = Director::instance().events();
    // This event carries a plain C string, while those registered in the loop below carry a Value.
    // Casting one as the other would read the wrong memory.
    events.addCustomListener("zbMoreGameEvent", [&](void* text) { heard += static_cast<const char*>(text); });
    events.addCustomListener("_zbAdStartedQVBase", [&](void*) { heard += "touches end;"; });
    for (const char* name : {"mine", "zbOfferwallNotifi", "zbAdsClick", "zbInterstitialStartedNotif",
                             "zbInterstitialClosedNotif", "zbInterstitialFailNotif", "zbAndroidPermissionNotif"})
        events.addCustomListener(
            name, [&, name](void* value) { heard += name + ("=" + static_cast<Value*>(value)->asString()); });
    // The host's reply to a permission request is only Y or N, so the numbers in the last two rows
    // come from this request.
    U::requestAndroidPermission(U::str2Permission("3,5"));

    // Action 56 carries the event's name up to the first comma and its data after it, and an empty
    // name raises nothing. Action 119 stops the frame loop, so its event is not heard until 120
    // starts the loop again; that is why one row expects both.
    const std::tuple<int, const char*, const char*> news[] = {
        {56, "mine,a,b", "mine=a,b"},
        {56, ",mine", ""},
        {68, "", "show"},
        {69, "", "close"},
        {70, "", "selected"},
        {91, "", "zbOfferwallNotifi=7"},
        {119, "x", ""},
        {120, "y", "touches end;zbInterstitialStartedNotif=xzbInterstitialClosedNotif=y"},
        {121, "x", "zbInterstitialFailNotif=x"},
        {122, "x", "zbAdsClick=x"},
        {6002, "Y", "zbAndroidPermissionNotif=3,5"},
        {6002, "N", "zbAndroidPermissionNotif="},
    };
    for (const auto& [action, data, expected] : news) {
        Host::answer(7, data, action);
        // Events do not all go out within the answer itself, so some frames must pass before the
        // text is compared.
        machine.wait(0.15f);
        // The exchange also empties the text, so each row is judged on its own.
        EXPECT_EQ(std::exchange(heard, ""), expected) << "action " << action;
    }
    Host::answer(0, "", 16);
    EXPECT_TRUE(Director::instance().isEnding());
}

TEST_F(Bridge, TheGameFallsSilentAndStillWhileTheHostShowsSomething) {
    const int music = U::playBackgroundMusic(writeScratchFile("tune.wav", wave(60)), 0.5f);
    // Looks the music up again at each call, so the gain is the one in force at that moment.
    const auto heard = [&] {
        return std::ranges::find(machine.audio().played(), music, &RecordingAudio::Played::id)->gain;
    };
    // The order of the rows matters, since each one that restores the sound needs a silent one
    // before it. Both 95 and 76 undo 94, which leaves the frame loop running. 119 stops the loop
    // as well, and 120 undoes both.
    const std::tuple<int, float, bool> answers[] = {
        {94, 0, true}, {95, 0.5f, true}, {94, 0, true}, {76, 0.5f, true}, {119, 0, false}, {120, 0.5f, true},
    };
    for (const auto& [action, gain, running] : answers) {
        Host::answer(0, "", action);
        // No frame runs between the answer and this check, so the change has to be immediate.
        EXPECT_EQ(heard(), gain) << "action " << action;
        EXPECT_EQ(Director::instance().isFrameLoopRunning(), running) << "action " << action;
    }
}

TEST(FirstRun, LastsUntilTheSecondLaunch) {
    for (const bool first : {true, false}) {
        // A new process forgets everything held in memory, as a real launch does, and only stored
        // data carries over from the first pass to the second.
        inOwnProcess([&] {
            Machine machine;
            EXPECT_EQ(U::isInstallRun(), first);
            U::start();
            // The second call must not use up the first run: isFirstRunAfterInstall() still has to
            // be true for the rest of the first launch.
            U::start();
            EXPECT_FALSE(U::isInstallRun());
            EXPECT_EQ(U::isFirstRunAfterInstall(), first);
        });
    }
}

} // namespace
} // namespace vellora
