/*
 * Fills the albums with kept works, then opens the album room and pages through each exhibit, in a
 * first launch and again in a second process that knows only the saves. `fillAlbums` must run
 * before `leafThrough`, whose expected page counts are in `kAlbums`. Further tests cover the
 * colouring of an exhibit, the back key, and saves with broken files or impossible numbers.
 */
#include "common/album/SavePhoto.h"
#include "common/characters/Pet.h"
#include "common/saves/GameManager.h"
#include "common/saves/HorseMakeupHelper.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "framework/nodes/QVButton.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/QVScrollLayer.h"
#include "framework/widgets/ZBModalDialog.h"
#include "game/album/AtlasDialog.h"
#include "game/album/AtlasItem.h"
#include "play/GamePlayer.h"
#include "rig/Folders.h"
#include "rig/RecordingAudio.h"

#include <climits>

namespace vellora {
namespace {

// Ties an album to the exhibit that opens it and to the number of pages it should then have.
struct Album {
    const char* name;
    const char* exhibit;
    int pages; ///< After `fillAlbums`.
};

constexpr Album kAlbums[] = {
    {"crowns", "tiarashow01", 3},   {"vases", "vase01", 1}, {"dresses", "model01", 2}, {"ponies", "pony01", 2},
    {"necklaces", "neckshow02", 3}, {"pets", "book02", 2},  {"flowers", "zobrik", 3},
};

GameManager& manager() {
    return *GameManager::sharedGameManager();
}

std::string clothes(const std::string& slot, int number) {
    return QVUtils::createFileName("game/03_minigame/P002/clothes/" + slot + "/", number, 3);
}

/// Stands in for what a workshop makes: a picture as wide as a canvas of that size.
Node* creation(const std::string& file, Size size) {
    QVLayer* canvas = QVLayer::create();
    canvas->setContentSize(size);
    QVSprite* picture = QVSprite::create(file);
    // Scaled by width alone, so the height follows the picture's own proportions and need not fill
    // the canvas.
    picture->setScale(size.width / picture->getContentSize().width);
    picture->setPosition(size.toVec2() / 2.0f);
    canvas->addChild(picture);
    return canvas;
}

// Shows the page over the current scene and sees it through to the end. Not each page has to ask:
// "yes" is tapped only if it is there, and either way the call returns when no dialog is left. An
// empty name skips the snapshot.
void keep(GamePlayer& player, SavePhoto* page, const std::string& name) {
    page->show(player.game(), 1000);
    player.wait(1);
    if (!name.empty())
        player.snap("album/offer-" + name);
    if (player.find("yes"))
        player.tapWhenReady("yes");
    player.waitUntil([&] { return !player.find<ZBModalDialog>(); }, 4);
}

// Makes the contents that `kAlbums` counts on: three crowns, one vase, three necklaces, two
// dresses, two ponies, three pets and three flowers. The three pets come to two pages, so a page
// can hold more than one.
void fillAlbums(GamePlayer& player) {
    for (const int crown : {5, 7, 10})
        keep(player, SavePhoto::create(creation(clothes("crown", crown), {420, 280}), AtlasType::Crown),
             crown == 5 ? "crown" : "");
    keep(player, SavePhoto::create(creation("game/03_minigame/P012/room/vase01.png", {170, 200}), AtlasType::Vase),
         "vase");
    // The type's number also picks the picture file, so the three necklaces look different.
    for (const AtlasType type : {AtlasType::LongNecklace, AtlasType::ShortNecklace, AtlasType::Necklace})
        keep(player, SavePhoto::create(creation(clothes("acc", static_cast<int>(type)), {400, 360}), type),
             type == AtlasType::Necklace ? "necklace" : "");
    for (const int look : {1, 4}) {
        // The dress page is given no picture, so the look has to be in the settings before it is
        // created. The pony's buffer is filled first for the same reason.
        Settings::instance().setString("dress08diy_temp", clothes("dress08", look));
        Settings::instance().setString("dress06diy_temp", clothes("dress06", look));
        keep(player, SavePhoto::create(AtlasType::Dress, -1), look == 1 ? "dress" : "");
        for (int category = 0; category < HorseMakeupHelper::kCategoryCount; ++category)
            HorseMakeupHelper::saveSelectedItemInBufferModel(static_cast<HorseMakeupCategory>(category), look);
        keep(player, SavePhoto::create(AtlasType::Pony, 9999), look == 1 ? "pony" : "");
    }
    for (const int pet : {1, 9, 13})
        manager().setPetsUnLock(pet);
    keep(player, SavePhoto::create(AtlasType::Pet, 13), "pet");
    // Flowers are just unlocked; no page offers to keep them.
    for (const int flower : {3, 5, 8})
        manager().setFlowerUnLock(flower);
}

AtlasItem* exhibit(GamePlayer& player, const char* name) {
    return player.game()->getSceneJson()->findSubNode<AtlasItem>(name);
}

void tapExhibit(GamePlayer& player, const char* name) {
    // By its place, since a pet floats where the pets' book has been.
    player.tap(player.boxOf(*exhibit(player, name)).center());
    player.wait(0.8f);
}

/// The entry in the middle of the screen; -1 when there is none.
int entryInView(GamePlayer& player) {
    // An entry counts as in view when its centre is within 3 units of the middle of the screen. In
    // the middle of a swipe none may be, which gives -1. The number returned is the tag of the
    // entry's content, which the caller compares with the page index.
    for (const QVScrollItem* item : player.find<QVScrollLayer>()->getItems())
        if (std::abs(item->getContentBase()->getPositionWorld().x - player.game()->getContentSize().width / 2) < 3)
            return item->getContentNode()->getTag();
    return -1;
}

/// Turns to the last page with the arrow, swipes one page back, and closes the album.
void leafThrough(GamePlayer& player, const Album& album, bool snap) {
    SCOPED_TRACE(album.name);
    tapExhibit(player, album.exhibit);
    AtlasDialog* dialog = player.find<AtlasDialog>();
    // ASSERT leaves this function alone; the caller goes on with the next album.
    ASSERT_NE(dialog, nullptr);
    QVButton* back = dialog->getSubButton("back");
    QVButton* next = dialog->getSubButton("next");
    for (int page = 0; page < album.pages; ++page) {
        ASSERT_EQ(entryInView(player), page);
        // The arrows are dead at the ends: "back" on the first page, "next" on the last. An album
        // with one page has both disabled.
        EXPECT_EQ(back->isEnabled(), page > 0);
        EXPECT_EQ(next->isEnabled(), page < album.pages - 1);
        // Pets sharing the dialog must stand on one level, so each is measured against the first.
        for (Pet* pet : player.findAll<Pet>(dialog))
            EXPECT_NEAR(pet->getPositionWorld().y, player.find<Pet>(dialog)->getPositionWorld().y, 1);
        if (snap && page < 2)
            player.snap(formatText("album/%s%d", album.name, page + 1));
        // On the last page this taps a disabled arrow, which must not turn the page.
        player.tap(next);
        player.wait(1);
    }
    const Vec2 card = dialog->getPosition();
    player.drag(card + Vec2(-170, 60), card + Vec2(260, 60), 0.2f);
    player.wait(1);
    // One page back from the last: with 3 pages that is index 1, and with a single page the swipe
    // has nowhere to go and index 0 stays.
    EXPECT_EQ(entryInView(player), std::max(album.pages - 2, 0));
    player.tap(dialog->getSubButton("close"));
    player.waitUntil([&] { return !player.find<ZBModalDialog>(); }, 2);
}

// Two launches in separate processes with the same options. The first sees the room empty, fills
// it and looks again; the second has nothing but the saved files to show the same pages from.
void playAlbums(const GamePlayer::Options& options) {
    inOwnProcess([&] {
        GamePlayer player(options);
        player.enterRoom("tujianp");
        player.wait(6);
        player.snap("album/empty");
        for (const Album& album : kAlbums) {
            tapExhibit(player, album.exhibit);
            // An exhibit with nothing kept does not open.
            EXPECT_EQ(player.find<AtlasDialog>(), nullptr) << album.name;
        }
        player.goHome();
        fillAlbums(player);

        player.enterRoom("tujianp");
        // Has to be read right after entering, before the waiting exhibit takes on its colours.
        EXPECT_EQ(exhibit(player, "pony01")->getAtlasColor(), AtlasItem::State::Waiting);
        player.wait(6);
        player.snap("album/full");
        // The room has been entered twice in this process, yet the greeting was heard once.
        EXPECT_EQ(player.audio().timesPlayed("princess_160"), 1) << "she greets once a launch";
        for (const Album& album : kAlbums)
            leafThrough(player, album, true);
    });
    inOwnProcess([&] {
        GamePlayer player(options);
        player.enterRoom("tujianp");
        EXPECT_NE(player.find<Pet>(), nullptr);
        for (const Album& album : kAlbums)
            leafThrough(player, album, false);
        // The sound belongs to an exhibit taking on its colours. Silence here shows that the first
        // launch saved that this was done.
        EXPECT_EQ(player.audio().timesPlayed("P12-2"), 0) << "an exhibit takes on its colours only once";
    });
}

using AlbumRoom = AtBothWidths;
INSTANTIATE_TEST_SUITE_P(, AlbumRoom, kBothWidths, widthName);

TEST_P(AlbumRoom, EveryAlbumPagesThroughWhatWasKeptAlsoAfterARestart) {
    playAlbums({.width = GetParam()});
}

TEST(Albums, PageInChinese) {
    playAlbums({.locale = "zh"});
}

TEST(Albums, AnExhibitTakesOnItsColoursAtAnyFrameRateAndTheBackKeyClosesOnlyItsAlbum) {
    GamePlayer player;
    manager().setFlowerUnLock(1);
    player.enterRoom("tujianp");
    // Three seconds in steps of 1/240, much finer than usual, to show that the effect neither gets
    // stuck nor fires twice when frames are short.
    for (int frames = 0; frames < 3 * 240; ++frames)
        player.frame(1.0f / 240);
    EXPECT_EQ(player.audio().timesPlayed("P12-2"), 1);
    tapExhibit(player, "zobrik");
    ASSERT_NE(player.find<AtlasDialog>(), nullptr);
    // The first press closes the dialog and nothing more; the room behind it must still be the
    // album room.
    player.pressKey(Key::Back);
    player.wait(2);
    EXPECT_EQ(player.find<AtlasDialog>(), nullptr);
    EXPECT_TRUE(player.isIn(GameNumber::Album));
}

TEST(Albums, OpenWhateverHasBecomeOfTheSaves) {
    GamePlayer player;
    Settings& settings = Settings::instance();
    // The file begins like a PNG and then stops, so it exists but cannot be decoded.
    Files::instance().write(dataFolder() + "CroDiy_1_broken.png", "\x89PNG\r\n");
    settings.setString("CroDiy1", "CroDiy_1_broken.png");
    // The largest integer as a counter: adding 1 to it would overflow, and trusting it would ask
    // for billions of pages. The pony counter below gets the same value.
    settings.setInt("DIYDRESS", INT_MAX);
    // An existing file that is not a picture, named by its full path.
    settings.setString("belt0", "/etc/hostname");
    settings.setInt("P009_makeup_model_no", INT_MAX);
    settings.setInt("P009_makeup_model_00_horseHair_", 50);
    settings.setInt("P009_makeup_model_01_horseBody_", INT_MAX);
    // Flower 12 and pet 15 are numbers the albums have no entry for, so both are expected to show
    // no pages.
    manager().setFlowerUnLock(12);
    manager().setPetsUnLock(15);
    player.enterRoom("tujianp");
    player.wait(4);

    // Here `pages` is the expected number of entries: the unreadable crown is dropped, and the
    // huge dress and pony counters are held to 15.
    for (const Album& album : {Album{"crowns", "tiarashow01", 0},
                               {"flowers", "zobrik", 0},
                               {"pets", "book02", 0},
                               {"dresses", "model01", 15},
                               {"ponies", "pony01", 15}}) {
        tapExhibit(player, album.exhibit);
        EXPECT_EQ(player.waitFor<QVScrollLayer>()->getItemCount(), album.pages) << album.name;
        player.snap(std::string("album/damaged-") + album.name);
        player.pressKey(Key::Back);
        player.wait(1);
    }
}

} // namespace
} // namespace vellora
