/*
 * Checks the desktop host through a simulated player. Requests made with QVUtils appear as boxes
 * on the screen, the player taps or presses keys, and the outcome is read from callbacks, events,
 * pixels or a file. The fixture serves the host before each frame, so a request is handled while
 * the player lets frames pass. Programs that the host would open are replaced by small scripts
 * that record their arguments.
 */
#include "desktop/DesktopHost.h"
#include "desktop/WheelPinch.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "framework/host/HostAction.h"
#include "framework/nodes/QVLayer.h"
#include "framework/utils/QVUtils.h"
#include "rig/Folders.h"
#include "rig/Player.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vellora {
namespace {

class Desktop : public testing::Test {
protected:
    Desktop() {
        // Stand-ins for the desktop's openers, which write their arguments down, a line each.
        for (const std::string name : {"xdg-open", "xdg-email"}) {
            // The arguments go to a second file that is then renamed, so opened() cannot read a
            // half-written record. The full path of mv is needed because PATH holds only the
            // scripts' own folder.
            const std::string script =
                "#!/bin/sh\nprintf '%s\\n' \"$@\" > " + record + ".new; /bin/mv " + record + ".new " + record;
            chmod(writeScratchFile("bin/" + name, script).c_str(), 0700);
        }
        // Replaces the whole search path instead of adding to it, so a real opener cannot be
        // started by a test.
        setenv("PATH", (scratchFolder() + "bin").c_str(), 1);
        player.beforeFrame = [this] { host.serve(); };
    }

    // The environment belongs to the whole process, so later tests would inherit the changed path.
    ~Desktop() override { setenv("PATH", oldPath.c_str(), 1); }

    // The opener runs as a separate process, so this waits for its record, up to 1000 times 10
    // milliseconds, or 10 seconds. The record is then removed, or the next call would return it
    // again. Without a record the answer is "nothing".
    std::string opened() {
        for (int tries = 0; tries < 1000 && !Files::instance().exists(record); ++tries)
            usleep(10'000);
        const std::string arguments = Files::instance().read(record).value_or("nothing");
        Files::instance().remove(record);
        return arguments;
    }

    // Set before the constructor's body changes PATH. The fallback is needed because getenv
    // returns null for an unset variable.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    Player player;
    // Declared after the player, so it is destroyed before it.
    DesktopHost host{{.data = dataFolder(), .photos = scratchFolder() + "Pictures/Vellora/"}};
    const std::string record = scratchFolder() + "opened";
};

TEST_F(Desktop, TheLaunchScreenStaysUntilTheGameIsReady) {
    // Time alone must not take the launch screen away; only the game's own signal below does.
    player.wait(3);
    player.screenshot("host/launch");
    EXPECT_GT(player.pixelAt({5, 5}).g, 150);
    QVUtils::callaction_void(HostAction::LaunchScreenDone);
    player.wait(0.5f);
    EXPECT_EQ(player.pixelAt({5, 5}).r, 0);
}

TEST_F(Desktop, AMessageBoxKeepsInputFromTheGameAndAnswers) {
    int touchesInGame = 0;
    auto* listener = autoNew<TouchListener>();
    // The count is above 0 after the increment, so the listener also claims each touch that it
    // sees.
    listener->onBegan = [&](const Touch&) { return ++touchesInGame; };
    Director::instance().events().addListenerWithPriority(listener, -200);
    std::vector<int> results;
    const auto note = [&](int result, const std::string&) { results.push_back(result); };

    QVUtils::showMessageYesNo("Title", "Really?", 0, note);
    // A tap beside the box neither reaches the game nor closes the box, since Yes can still be
    // tapped afterwards.
    player.tap(Vec2(5, 5));
    player.tap("Yes");
    QVUtils::showMessage3Button("", "Which?", "One", "Two", "Three", 0, note);
    player.screenshot("host/three-buttons");
    player.tap("Three");
    QVUtils::showMessageYesNo("Sure?", 0, note);
    player.pressKey(Key::Back);
    // Yes gives 1, the third button gives 2, and the Back key gives 0.
    EXPECT_EQ(results, std::vector({1, 2, 0}));
    EXPECT_EQ(touchesInGame, 0);
    player.tap(Vec2(5, 5));
    EXPECT_EQ(touchesInGame, 1);
}

TEST_F(Desktop, OtherProgramsOpenOnlyWithAGrownUpsYes) {
    QVUtils::openURL("https://example.org/no");
    player.screenshot("host/ask-a-grown-up");
    player.tap("No");
    // The brackets and the semicolon mean something to a shell. One unchanged line in the record
    // shows that the address arrived as a single plain argument.
    QVUtils::openURL("https://example.org/$(x);y");
    player.tap("Yes");
    EXPECT_EQ(opened(), "https://example.org/$(x);y\n");

    const std::string photo = QVUtils::getTemporaryFolderPath() + "screenshot.jpg";
    Files::instance().write(photo, "picture");
    // The subject looks like an option and the body holds an ampersand. Both are encoded inside
    // the mailto address, with & as %26, so neither can become an argument or a field of its own.
    QVUtils::sendEMail("", "--attach /etc/passwd", "a&b", photo);
    player.tap("Yes");
    EXPECT_EQ(opened(), "--utf8\n--attach\n" + photo + "\nmailto:?subject=--attach%20%2Fetc%2Fpasswd&body=a%26b\n");
    QVUtils::sharePhoto(photo, "", "id");
    player.tap("Yes");
    EXPECT_EQ(opened(), photo + "\n");

    // With no opener to be found, the grown-up's yes leads to a message with an OK button.
    setenv("PATH", "/nowhere", 1);
    QVUtils::openURL("https://example.org");
    player.tap("Yes");
    player.tap("OK");
}

TEST_F(Desktop, WhatItMustNotOrCannotDoGetsAPlainMessage) {
    // The link itself lies in the data folder but leads out of it, so its own path does not show
    // where the file really is.
    const std::string link = dataFolder() + "link.png";
    ASSERT_EQ(symlink("/etc/passwd", link.c_str()), 0);
    const std::function<void()> requests[] = {
        [] { QVUtils::openURL("file:///etc/passwd"); },
        [] { QVUtils::openPromoLink(); },
        [] { QVUtils::sharePhoto(dataFolder() + "../bin/xdg-open", "", ""); },
        [&] { QVUtils::sendEMail("a@example.org", "", "", link); },
        [] { QVUtils::sendEMail("", "Feedback", "", ""); },
        [] { QVUtils::promptForRating("", "", "", false); },
        [] { QVUtils::showForParentDialog("", ""); },
    };
    for (const auto& request : requests) {
        request();
        // These boxes only inform. A Yes button would mean that the host offers to go ahead.
        EXPECT_FALSE(player.find("Yes"));
        // Only the last request, the one for parents, is worth a picture.
        if (&request == std::end(requests) - 1)
            player.screenshot("host/parents");
        player.tap("OK");
    }
    // Unlike the direct request for a rating above, the check at startup stays quiet.
    QVUtils::checkRatingOnStartup("", "", "", false);
    EXPECT_FALSE(player.find("messageBox"));
}

TEST_F(Desktop, AnswersTruthfullyAndQuitsWhenAsked) {
    // An empty answer would show the more-games button, and one without braces is a fault of the host.
    const std::pair<int, const char*> answers[] = {
        {HostAction::MoreGamesEnabled, "0"},
        {HostAction::AdsSize, "{0,0}"},
        {HostAction::AdsVisible, "N"},
        {HostAction::AdsReallyVisible, "N"},
        {HostAction::StoreName, "VELLORA_DESKTOP"},
    };
    for (const auto& [action, answer] : answers)
        EXPECT_EQ(QVUtils::callaction_retstr(action), answer) << "action " << action;
    const std::string version = QVUtils::callaction_retstr(HostAction::AppVersion);
    // The version may change freely as long as it is made of digits and dots.
    EXPECT_TRUE(!version.empty() && version.find_first_not_of("0123456789.") == std::string::npos) << version;

    // There is no advertisement, so the game is never paused for one.
    std::string heard;
    for (const char* news : {"zbInterstitialStartedNotif", "zbInterstitialFailNotif"})
        Director::instance().events().addCustomListener(news, [&, news](void*) { heard += news; });
    QVUtils::start();
    QVUtils::showChartboost(QVChartboostLocation::Home);
    player.wait(0.5f);
    // The failure must arrive alone, because a started notice would have the game wait for an end
    // that does not come.
    EXPECT_EQ(heard, "zbInterstitialFailNotif");

    const std::string temporary = QVUtils::getTemporaryFolderPath();
    EXPECT_TRUE(temporary.ends_with('/'));
    struct stat folder {};
    ASSERT_EQ(stat(temporary.c_str(), &folder), 0);
    // Only the owner may enter the temporary folder.
    EXPECT_EQ(folder.st_mode & 0777, 0700U);
    EXPECT_TRUE(Files::instance().isFolder(QVUtils::callaction_retstr(HostAction::AlbumFolder, "../x")));

    const std::string picture = writeScratchFile("list/a.png", "");
    writeScratchFile("list/b.txt", "");
    std::vector<std::string> files;
    QVUtils::getFolderFiles(scratchFolder() + "list", files, ".png");
    EXPECT_EQ(files, std::vector({picture}));

    // Quitting must also work while the game's frame loop is stopped.
    Director::instance().stopFrameLoop();
    QVUtils::callaction_void(HostAction::Quit);
    player.frame();
    EXPECT_TRUE(Director::instance().isEnding());
}

TEST_F(Desktop, TheWheelPinchesAndNeverClicks) {
    QVLayer* map = player.add(make<QVLayer>());
    map->setZoomAble(true, false);
    map->setOnClick([](Node*, QVTouchEvent*) { ADD_FAILURE() << "the wheel clicked"; });
    WheelPinch wheel;
    // Takes the place of the fixture's hook, so the host is not served in this test.
    player.beforeFrame = [&] { wheel.update(); };
    wheel.turn(2, {600, 400});
    player.wait(1);
    const float zoomed = map->getScale();
    EXPECT_GT(zoomed, 1.1f);
    wheel.turn(-1, {600, 400});
    player.wait(1);
    EXPECT_LT(map->getScale(), zoomed);
    wheel.turn(1, {600, 400});
    // No frame has passed since the last turn, so this ends a pinch that has only just been asked
    // for.
    wheel.finish();
}

} // namespace
} // namespace vellora
