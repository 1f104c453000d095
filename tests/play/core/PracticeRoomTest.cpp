/*
 * Plays a small practice room, put in the crown workshop's place, from its opening talk to the
 * finished picture in the album. The helpers are the stages of one visit and must run in order,
 * since each relies on the stars, purchases and dialogs left by the one before. A second process
 * then starts the game afresh, so what it finds there can only come from storage. The last test
 * presses the back key at the moments when a reward could get lost.
 */
#include "play/PracticeRoom.h"

#include "common/menus/LockHelper.h"
#include "common/rewards/ProgressBar.h"
#include "common/rewards/Star.h"
#include "common/saves/GameManager.h"
#include "common/scene/Loading.h"
#include "common/scene/PLoader.h"
#include "framework/nodes/QVSprite.h"
#include "play/GamePlayer.h"
#include "rig/Folders.h"

#include <algorithm>
#include <filesystem>

namespace vellora {
namespace {

// The map's door to the crown workshop, and so the way into whatever stands in for that game.
constexpr const char* kRoom = "diytiarap";

// The caller keeps the result in a local variable for the whole visit; a discarded one would be
// destroyed at once.
PLoader::StandIn moveIntoCrownWorkshop() {
    return {GameNumber::Crown, PracticeRoom::createScene};
}

void hearTalk(GamePlayer& player) {
    player.wait(2);
    // A tap on an item during the talk must not choose it: the diary checked in playThrough has no
    // "chose 0" before "chose 2".
    player.tap("item0");
    player.snap("core/talk");
    player.waitUntil([&] { return !player.find("talk"); });
}

void takeSnapshot(GamePlayer& player, bool chinese) {
    player.tapWhenReady("photo");
    player.wait(1.5f);
    player.snap("core/snapshot");
    // The e-mail button must be missing in Chinese and present otherwise, and the one comparison
    // covers both.
    EXPECT_EQ(player.find("email") == nullptr, chinese);
    player.tap("photos");
    player.wait(0.2f);
    const std::filesystem::directory_iterator photos(GamePlayer::photosFolder());
    // Exactly one file must be there, so the folder has to be empty before the snapshot.
    ASSERT_EQ(std::distance(begin(photos), end(photos)), 1);
    player.tap("close");
}

void buyOneItemAndWantAnother(GamePlayer& player) {
    player.tapWhenReady("item2");
    player.wait(0.8f);
    player.snap("core/purchase");
    player.confirmPurchase();
    // The player starts with the price plus one star, so a single star is left, too few for the
    // next item.
    EXPECT_EQ(Star::getTotalStar(), 1);

    player.tap("item3");
    player.wait(0.8f);
    player.snap("core/no-stars");
    player.tap("no");
    player.wait(1);
}

void finishAndKeepTheWork(GamePlayer& player) {
    player.tapWhenReady("next");
    player.wait(1.8f);
    player.snap("core/fireworks");
    player.waitFor("starDialog");
    player.wait(2.6f);
    player.snap("core/stars");

    player.waitForGame(GameNumber::Home);
    // The total was 1 and the reward adds 2, which are counted one at a time. Stopping at 2
    // catches the moment when one star has landed and the other is still on its way.
    player.waitUntil([] { return Star::getTotalStar() == 2; });
    player.wait(0.15f);
    player.snap("core/flying-stars");
    // Accepts the offer to keep the work; without this there would be nothing in the album for the
    // second process.
    player.tapWhenReady("yes");
    player.wait(1.3f);
    player.snap("core/gift");
    player.reachHomeMap();
}

void findTheWorkInTheAlbum(GamePlayer& player) {
    player.enterRoom("tujianp");
    // The crown on its stand takes on its colour first.
    player.wait(4);
    player.tap("tiarashow01");
    const std::string file = GameManager::sharedGameManager()->getDiyFilePath(AtlasType::Crown, 1);
    // The album shows the saved file itself, so some sprite must carry that path. An empty path
    // means that nothing was saved, and must not match a sprite that has no file either.
    player.waitUntil([&] {
        return std::ranges::any_of(player.findAll<QVSprite>(), [&](const QVSprite* sprite) {
            return !file.empty() && sprite->getSpriteFileName() == file;
        });
    });
    player.wait(1);
    player.snap("core/album");
    player.pressKey(Key::Back);
    player.wait(1);
}

void playThrough(float width, const std::string& locale) {
    // The first process plays and saves, the second only reads. Nothing held in memory can pass
    // from one to the other.
    inOwnProcess([&] {
        const PLoader::StandIn workshop = moveIntoCrownWorkshop();
        GamePlayer player({.width = width, .locale = locale, .stars = PracticeRoom::kPrice + 1});
        const auto* room = dynamic_cast<PracticeRoom*>(player.enterRoom(kRoom));
        ASSERT_TRUE(room);
        hearTalk(player);
        takeSnapshot(player, locale != "en");
        buyOneItemAndWantAnother(player);
        player.tap("item0");
        player.wait(1.5f);
        player.snap("core/hud");
        // Read before the work is finished, because that leaves the room and the pointer must not
        // be used afterwards.
        EXPECT_EQ(room->diary, "talked;chose 2;chose 0;");
        finishAndKeepTheWork(player);
    });
    inOwnProcess([&] {
        GamePlayer player({.width = width, .locale = locale});
        // One star was left after the purchase and two were earned.
        EXPECT_EQ(Star::getTotalStar(), 3);
        // Items count from 0 and locks from 1, so the purchased item2 is lock 3, and it must still
        // be open after the restart.
        EXPECT_EQ(LockHelper::getItemLockStatus(LockCategory::Bed, 3), LockStatus::Available);

        player.reachHomeMap();
        player.tap("menu");
        player.tapWhenReady("info");
        player.wait(1);
        player.snap("core/info");
        player.tap("close");
        player.wait(1);
        findTheWorkInTheAlbum(player);
        player.pressKey(Key::Back);
        player.wait(0.35f);
        player.snap("core/loading-slides-in");
        player.wait(0.5f);
        player.snap("core/loading");
    });
}

using Practice = AtBothWidths;

TEST_P(Practice, FromTheTalkToTheAlbum) {
    playThrough(GetParam(), "en");
}

INSTANTIATE_TEST_SUITE_P(, Practice, kBothWidths, widthName);

TEST(PracticeInChinese, FromTheTalkToTheAlbum) {
    playThrough(1366, "zh_CN");
}

TEST(PracticeInAHurry, TheBackKeyLosesNoStarsOnTheStarDialogOrBehindTheLoadingScreen) {
    const PLoader::StandIn workshop = moveIntoCrownWorkshop();
    GamePlayer player;
    player.enterRoom(kRoom);
    player.skipTalk();
    player.tap("item0");
    player.tapWhenReady("next");
    player.waitFor("starDialog");
    player.wait(0.6f);
    player.pressKey(Key::Back);
    // Loading must have begun as soon as the key is pressed, although the star dialog has been up
    // for only 0.6 s.
    EXPECT_TRUE(Loading::s_isLoading);

    // Waits only until the home map is the current game, so the second press of the back key comes
    // while the loading screen may still cover it. There can be no game at all between two scenes,
    // hence the first test.
    player.waitUntil([&] { return player.game() && player.game()->getGameNumber() == GameNumber::Home; });
    player.pressKey(Key::Back);
    player.collectRewards(false);
    // Choosing a single item earns one star. It must arrive although the work itself is declined,
    // which leaves neither a file nor a gift.
    EXPECT_EQ(Star::getTotalStar(), 1);
    EXPECT_EQ(GameManager::sharedGameManager()->getDiyFilePath(AtlasType::Crown, 1), "");
    EXPECT_FALSE(player.find("gift"));
}

} // namespace
} // namespace vellora
