/*
 * Follows the game from its launch picture through the letter, the title screen and its doors to
 * the carriage ride on the home map, checking pictures, sounds and timing on the way. The full run
 * is split into helpers that share one player, and each starts on the screen where the one before
 * it ended, so their order is fixed. The remaining tests each take a single screen and try an
 * awkward moment or a special case on it.
 */
#include "common/characters/PrincessModel.h"
#include "doubles/RecordingHost.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/host/HostAction.h"
#include "framework/layout/QVLayerJsonPreload.h"
#include "framework/utils/QVUtils.h"
#include "game/home/Carriage.h"
#include "game/opening/Letter.h"
#include "game/opening/Welcome.h"
#include "play/GamePlayer.h"
#include "rig/RecordingAudio.h"

namespace vellora {
namespace {

bool isFading() {
    return Director::instance().isFading();
}

// Counts only from the call itself, so waits made by the caller come on top. The clock gives
// milliseconds, and 2500 of them become 2.5.
float secondsUntil(Player& player, const std::function<bool()>& condition) {
    const int64_t start = QVUtils::millisecond();
    player.waitUntil(condition);
    return static_cast<float>(QVUtils::millisecond() - start) / 1000;
}

// Tapping the letter ends it early. The title can already be found while the fade still runs, so
// both conditions are awaited before anything is tapped there.
void reachTitle(Player& player) {
    player.tap("paper");
    player.waitUntil([&] { return player.find<Welcome>() && !isFading(); });
}

// Its subtitle is in the language that the game is about to speak.
void watchLaunch(GamePlayer& player, const std::string& locale) {
    const auto* launch = dynamic_cast<const Sprite*>(player.find("launchScreen"));
    // Ends only this helper when it fails; the test that called it goes on with its next step.
    ASSERT_TRUE(launch);
    // For "zh_CN" the picture is "zh-cn/base/launch.png"; a locale that does not begin with "zh"
    // gives plain "base/launch.png".
    const std::string folder = locale.starts_with("zh") ? "zh-cn/" : "";
    const Handle<Texture> meant = Director::instance().textures().find(folder + "base/launch.png");
    // The textures are compared by identity, not by pixels. Testing the handle first keeps two
    // null textures from counting as a match.
    EXPECT_TRUE(meant && launch->getTexture() == meant.get()) << "the launch picture is not the one in " << folder;
    player.snap("opening/launch");
}

void watchLetter(GamePlayer& player) {
    EXPECT_TRUE(player.find("launchScreen"));
    EXPECT_NEAR(secondsUntil(player, [&] { return player.find<Letter>(); }), 3, 0.1);
    player.wait(1);
    EXPECT_FALSE(player.find("launchScreen"));
    EXPECT_EQ(player.audio().timesPlayed("princess_001"), 1);
    player.snap("opening/letter");
    // One second has already passed since the letter appeared, so the fade starts about 3.5 s into
    // it. The test of the late tap is built on this figure.
    EXPECT_NEAR(secondsUntil(player, isFading), 2.5, 0.1);
}

void openDoors(GamePlayer& player) {
    // The letter's own fade is still running here, and would otherwise be taken for the one that
    // the doors start.
    player.waitUntil([] { return !isFading(); });
    player.wait(1.5f);
    EXPECT_TRUE(player.audio().isPlaying("backgroundmusic1"));
    player.snap("opening/title");

    player.tap("play");
    player.wait(1.2f);
    player.snap("opening/doors-ajar");
    // Together with the wait above, the fade starts about 1.7 s after the tap when the map is
    // loaded in time.
    EXPECT_NEAR(secondsUntil(player, isFading), 0.5, 0.1);
    player.snap("opening/doors-open");
}

void watchCarriage(GamePlayer& player) {
    const QVLayerJson* map = player.waitForGame(GameNumber::Home)->getSceneJson();
    // Copied before the drag, so that the comparison shows whether the map has moved.
    const Vec2 middle = map->getPosition();
    player.wait(0.6f);
    player.snap("home/carriage-far");
    player.drag({600, 400}, {560, 400});
    EXPECT_EQ(map->getPosition(), middle) << "the map waits for the carriage";
    EXPECT_TRUE(player.audio().isPlaying("horse"));
    // While the carriage drives, the garden is already in place, but the palace room and the
    // princess are not. Both, and the bubble, must have come by the end.
    EXPECT_TRUE(player.find("garden"));
    EXPECT_FALSE(player.find("princep") || player.find<PrincessModel>());

    player.wait(6.2f);
    player.snap("home/carriage-stop");
    player.reachHomeMap();
    // The carriage may stay for a moment after the map takes touches, so it gets up to 2 s to go,
    // and its sound must stop with it.
    player.waitUntil([&] { return !player.find<Carriage>(); }, 2);
    EXPECT_FALSE(player.audio().isPlaying("horse"));
    EXPECT_EQ(player.audio().timesPlayed("princess_002"), 1);
    EXPECT_TRUE(player.find<PrincessModel>() && player.find("bubble"));
    player.wait(1);
    player.snap("home/arrived");
}

using Opening = testing::TestWithParam<GamePlayer::Options>;

TEST_P(Opening, LeadsFromTheLaunchToTheHomeMap) {
    GamePlayer player(GetParam());
    watchLaunch(player, GetParam().locale);
    watchLetter(player);
    openDoors(player);
    watchCarriage(player);
}

INSTANTIATE_TEST_SUITE_P(, Opening,
                         testing::Values(GamePlayer::Options{.width = 1366}, GamePlayer::Options{.width = 1024},
                                         GamePlayer::Options{.locale = "zh_CN"}),
                         [](const auto& run) { return formatText("%.0f_", run.param.width) + run.param.locale; });

TEST(LetterScreen, ATapJustBeforeItsTimeIsUpOpensOneTitleScreen) {
    GamePlayer player;
    player.waitFor<Letter>();
    // The letter leaves by itself after about 3.5 s, so this tap comes some 0.3 s earlier and two
    // reasons to open the title nearly coincide.
    player.wait(3.2f);
    player.tap("paper");
    EXPECT_NEAR(secondsUntil(player, [&] { return player.find<Welcome>() && !isFading(); }), 1.2, 0.1);
    // A second title screen would replace this one. The weak handle can be asked about it even if
    // it has been destroyed by then.
    const Weak<Welcome> first = player.find<Welcome>();
    player.wait(3);
    EXPECT_TRUE(Player::isShown(first));
}

TEST(TitleScreen, OpenDoorsWaitForTheMapToLoad) {
    GamePlayer player;
    reachTitle(player);
    // Requests are served in turn, so these hold up the map's.
    for (int request = 0; request < 200; ++request)
        QVLayerJsonPreload::getInstance()->asyncPreload("game/json/letter.json");
    player.tap("play");
    // Later than the 1.7 s at which the fade normally starts, so only the unfinished loading can
    // be holding it back.
    player.wait(2.2f);
    // The log line proves that the doors really waited, so the missing fade below has the right
    // cause.
    ASSERT_TRUE(player.logged("wait preload p013 json complete."));
    EXPECT_FALSE(isFading());
    player.waitForGame(GameNumber::Home);
}

TEST(TitleScreen, TheParentsButtonRestsWhileTheInfoDialogIsOpen) {
    GamePlayer player({.width = 1024});
    reachTitle(player);
    player.tap("info");
    player.wait(1);
    player.snap("opening/info");
    EXPECT_FALSE(QVBase::convertToQVBase(player.find("parents"))->isEnabled());
    player.tapWhenReady("close");
    player.wait(0.8f);
    EXPECT_FALSE(player.find("infoDialog"));

    // The button must work again once the dialog is gone, so being disabled was only for that
    // time.
    player.tap("parents");
    EXPECT_TRUE(player.waitFor("messageBox"));
}

TEST(TitleScreen, OneStoreHasNoParentsButton) {
    Player player;
    RecordingHost host;
    // The answer has to be in place before the title scene is created. The scene is then shown
    // directly, without the launch picture and the letter.
    host.answers[HostAction::StoreName] = "AIYOUXI";
    QVUtils::showScene(Welcome::scene());
    // Waiting for the play button shows that the screen is up, so that the other button is not
    // missing merely because nothing has been built yet.
    player.waitFor("play");
    EXPECT_FALSE(player.find("parents"));
}

TEST(TitleScreen, TheBackKeyEndsTheGame) {
    GamePlayer player;
    reachTitle(player);
    player.pressKey(Key::Back);
    player.waitUntil([] { return Director::instance().isEnding(); }, 1);
}

} // namespace
} // namespace vellora
