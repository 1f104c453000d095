/*
 * Plays the crown workshop as a child would, choosing crowns, colours and stones by tap or drag,
 * and follows the result through the show into the album and onto the princess. The workshop's
 * state is mostly read back from what is on screen: the picture names of the crown and of its
 * child sprites tell which items are in place, and the progress bar gives the stars. Saved crowns
 * are checked through their file paths, in some tests after a restart in a new process. The later
 * groups test the rules for stones and colours, the sliding lists, the show and the store of
 * descriptions.
 */
#include "Moves.h"

#include "common/characters/PrincessModel.h"
#include "common/menus/LockHelper.h"
#include "common/rewards/ProgressBar.h"
#include "common/rewards/Star.h"
#include "common/saves/AlbumPictures.h"
#include "common/saves/GameManager.h"
#include "engine/storage/Settings.h"
#include "framework/nodes/QVButton.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/ZBSnapshotLayer.h"
#include "game/album/AtlasDialog.h"
#include "play/Wardrobe.h"
#include "rig/Folders.h"
#include "rig/Pixels.h"

namespace vellora::crown {
namespace {

using Stones = std::vector<int>;

// Kinds count from 0, so -1 can never be mistaken for a stone.
constexpr int kEmpty = -1;
// The position in the colour list; the crown's picture then ends in "_01".
constexpr int kSilver = 1;

// The slots are the crown's children in order. They are looked up at every call, so a slot is
// always read from the crown that is in the workshop now.
QVSprite* slotOf(const P007& workshop, int index) {
    return dynamic_cast<QVSprite*>(workshop.getCrown()->getChildren().at(static_cast<size_t>(index)).get());
}

std::string pictureOf(const QVSprite* sprite) {
    return QVUtils::getFileName(sprite->getSpriteFileName());
}

/// The kind that each slot shows.
Stones stonesOf(const P007& workshop) {
    Stones kinds;
    for (int index = 0; index < workshop.getCrown()->getChildrenCount(); ++index) {
        const std::string picture = pictureOf(slotOf(workshop, index));
        // Picture numbers start at 1 and kinds at 0: "diydeco05.png" without its first 7
        // characters is "05.png", which parses to 5 and gives kind 4. A name such as "none.png"
        // marks an empty slot.
        kinds.push_back(picture.starts_with("diydeco") ? QVUtils::parseInt(picture.substr(7)) - 1 : kEmpty);
    }
    return kinds;
}

int starsOf(const P007& workshop) {
    return workshop.getProgressBar()->getStarNum();
}

std::string savedCrown(int slot) {
    return GameManager::sharedGameManager()->getDiyFilePath(AtlasType::Crown, slot);
}

/// Whether the first crown's third slot, right of the middle and low down, shows green on the princess's head.
bool wearsEmeraldInThirdSlot(GamePlayer& player) {
    return bedroom::greenOnPrincess(player, {26, 596}, 10) > 30;
}

using Crown = AtBothWidths;
INSTANTIATE_TEST_SUITE_P(, Crown, kBothWidths, widthName);

TEST_P(Crown, FiveDifferentStonesEarnThreeStarsAndTheAlbumGetsWhatSheMade) {
    GamePlayer player({.width = GetParam()});
    player.enterRoom("diytiarap");
    player.wait(2.5f);
    player.snap("crown/talk");
    player.skipTalk();
    const P007& workshop = *player.waitForGame<P007>(GameNumber::Crown);
    openCategory(player, P007::kCrowns);
    choose(player, 3);
    player.snap("crown/crowns");
    openCategory(player, P007::kColors);
    choose(player, kSilver);
    player.snap("crown/colours");
    // Item 3 is the fourth crown, as pictures count from 1, and the second part of the name is the
    // colour.
    EXPECT_EQ(pictureOf(workshop.getCrown()), "crown04_01.png");
    EXPECT_FALSE(player.find("next"));

    openCategory(player, P007::kStones);
    choose(player, 0);
    EXPECT_EQ(starsOf(workshop), 1);
    EXPECT_TRUE(Player::isShown(workshop.getFingerSprite()));
    player.snap("crown/first-stone");
    // The drop is 20 off the slot in both directions and must still count as a hit.
    dragItem(player, 1, slotOf(workshop, 4)->getPositionWorld() + Vec2(20, -20));
    EXPECT_EQ(stonesOf(workshop), (Stones{0, kEmpty, kEmpty, kEmpty, 1}));
    // Taps fill the free slots in order and pass over slot 4, which already has a stone. This
    // leaves 0, 3, 4, 4, 1: a full crown with one kind twice, worth two stars.
    for (int stone : {3, 4, 4})
        choose(player, stone);
    EXPECT_EQ(starsOf(workshop), 2);
    // Dropping a stone on a filled slot replaces what is there. The second 4 becomes a 6, all five
    // kinds now differ, and the third star is earned.
    dragItem(player, 6, slotOf(workshop, 3)->getPositionWorld());
    EXPECT_EQ(stonesOf(workshop), (Stones{0, 3, 4, 6, 1}));
    EXPECT_EQ(starsOf(workshop), 3);
    player.wait(1.5f);
    player.snap("crown/full");

    // Off the middle both ways, so that a flipped picture shows.
    const Vec2 emerald = slotOf(workshop, 1)->getPosition() + Vec2(16, 0);
    // Taken from the screen before the show, as the colour that the saved picture must have at the
    // same place on the crown.
    const Rgba emeraldColor = player.pixelAt(workshop.getCrown()->convertToWorldSpace(emerald));
    const Size size = workshop.getCrown()->getContentSize();
    const int starsBefore = Star::getTotalStar();
    goToShow(player);
    player.tap(Vec2(200, 300));
    player.wait(0.4f);
    player.snap("crown/show");
    player.tapWhenReady("next");
    player.collectRewards(true, "crown/keep");

    EXPECT_EQ(Star::getTotalStar(), starsBefore + 3);
    const Image saved = Image::load(savedCrown(1));
    // The picture must be as wide as the crown itself, or the pixel read below would belong to
    // another place.
    ASSERT_EQ(saved.width(), static_cast<int>(size.width));
    // Nodes measure height from the bottom and images from the top, so the row is turned over: in
    // a crown 200 high, a point at 120 is in row 80.
    EXPECT_TRUE(
        near(saved.at(static_cast<int>(emerald.x), static_cast<int>(size.height - emerald.y)), emeraldColor, 30));
    // The corner must be fully transparent, so that only the crown is saved and no background with
    // it.
    EXPECT_EQ(saved.at(0, 0).a, 0);

    // A new visit starts with an empty crown, not with the stones from the last one.
    EXPECT_EQ(stonesOf(enterWorkshop(player)), Stones(5, kEmpty));
}

TEST_P(Crown, AfterARestartItIsInTheAlbumAndCanBeWorn) {
    const GamePlayer::Options options{.width = GetParam()};
    // The crown is made in one process and looked for in another, so it has to come from storage.
    inOwnProcess([&] {
        GamePlayer player(options);
        playCrown(player);
    });
    inOwnProcess([&] {
        GamePlayer player(options);
        player.enterRoom("tujianp");
        player.wait(6);
        player.tap("tiarashow01");
        player.waitFor<AtlasDialog>();
        player.wait(1.5f);
        player.snap("crown/album");
        player.pressKey(Key::Back);
        player.wait(1);
        player.goHome();

        bedroom::wearOwnWork(player, PrincessMakeupKind::Crown, 1, "crown/worn");
        bedroom::enter(player);
        EXPECT_TRUE(wearsEmeraldInThirdSlot(player));
    });
}

TEST(CrownAlbum, TheSixteenthCrownSparesTheOneThatIsWorn) {
    GamePlayer player;
    // Fills every place in the album, so the next crown can only be kept by replacing an older
    // one.
    for (int slot = 1; slot <= PrincessOutfit::kDesignCount; ++slot)
        AlbumPictures::add(AtlasType::Crown, quartersImage(48, 32));
    // The oldest crown would be the natural one to give up, and wearing it is what must protect
    // it.
    bedroom::wearOwnWork(player, PrincessMakeupKind::Crown, 1);
    const std::string worn = savedCrown(1);
    const std::string second = savedCrown(2);

    enterWorkshop(player);
    openCategory(player, P007::kStones);
    // Taps fill the slots in order, so the green stone, kind 3, ends up in the third slot, where
    // wearsEmeraldInThirdSlot looks.
    for (int stone : {0, 1, 3})
        choose(player, stone);
    goToShow(player);
    EXPECT_TRUE(wearsEmeraldInThirdSlot(player));
    player.tapWhenReady("next");
    player.collectRewards();
    // The worn crown keeps its path. The second place is given up instead, and its path changes.
    EXPECT_EQ(savedCrown(1), worn);
    EXPECT_NE(savedCrown(2), second);
}

TEST_P(Crown, EveryCrownAndStoneCanBeBoughtAndTried) {
    GamePlayer player({.width = GetParam(), .stars = 40});
    const P007& workshop = enterWorkshop(player);
    const int starsBefore = Star::getTotalStar();
    const auto chooseOrBuy = [&](LockCategory category, int index) {
        // The lock is read before the tap, because a purchase changes it. An item that has been
        // bought no longer has a price status, so choosing it again brings no second purchase.
        const bool priced = LockHelper::getItemLockStatus(category, index + 1) == LockStatus::Price;
        choose(player, index);
        if (priced)
            player.confirmPurchase();
    };

    // Runs on from crown to crown and wraps after the last kind, so a crown does not start again
    // with the same stones. The first crown has five slots and takes kinds 0 to 4, and the next
    // begins at 5.
    int stone = 0;
    for (int crown = 0; crown < P007::kCrownCount; ++crown) {
        openCategory(player, P007::kCrowns);
        chooseOrBuy(LockCategory::TiaraStyle, crown);
        ASSERT_EQ(pictureOf(workshop.getCrown()), QVUtils::createFileName("crown", crown + 1, 2));
        const int slots = workshop.getCrown()->getChildrenCount();
        const bool free = LockHelper::getItemPrice(LockCategory::TiaraStyle, crown + 1) == 0;
        // A free crown may have no more slots than there are free stones, so it can be filled with
        // different kinds without spending a star. A crown with a price may need any of the kinds,
        // but never more than exist.
        EXPECT_LE(slots, free ? static_cast<int>(std::size(kFreeStones)) : P007::kStoneKinds);

        openCategory(player, P007::kStones);
        for (int slot = 0; slot < slots; ++slot) {
            chooseOrBuy(LockCategory::TiaraDeco, stone);
            EXPECT_EQ(pictureOf(slotOf(workshop, slot)), QVUtils::createFileName("diydeco", stone + 1, 2));
            stone = (stone + 1) % P007::kStoneKinds;
        }
        openCategory(player, P007::kColors);
        choose(player, kSilver);
        EXPECT_EQ(pictureOf(workshop.getCrown()), QVUtils::createFileName("crown", crown + 1, 2, "_01.png"));
        // With silver, the stones change too and take the "_a" version of their pictures.
        EXPECT_TRUE(pictureOf(slotOf(workshop, 0)).ends_with("_a.png"));
        choose(player, 0);
        player.wait(0.6f);
        player.snap(QVUtils::stringAddInt("crown/item", crown + 1, 2));
    }
    // The prices add up to 29 of the 40 stars. The sum is right only if each item is paid for
    // once, however often its stone comes round.
    EXPECT_EQ(Star::getTotalStar(), starsBefore - (5 + 6 + 8) - (5 + 5));
}

TEST_P(Crown, MissesPricesAndLeavingHalfwayChangeNothing) {
    GamePlayer player({.width = GetParam()});
    const P007& workshop = enterWorkshop(player);
    openCategory(player, P007::kStones);
    // A drop on the crown itself, but away from its slots, must leave no stone behind.
    dragItem(player, 0, workshop.getCrown()->getPositionWorld() + Vec2(0, 110));
    // This stone has a price that the player cannot pay, so even a good hit on a slot must come to
    // nothing once the offer is refused.
    dragItem(player, 2, slotOf(workshop, 0)->getPositionWorld());
    player.snap("crown/too-few-stars");
    player.tapWhenReady("no");
    player.wait(1);
    EXPECT_EQ(stonesOf(workshop), Stones(5, kEmpty));
    EXPECT_EQ(starsOf(workshop), 0);

    openCategory(player, P007::kCrowns);
    // Far below the crown, so the item returns to its list and the old crown stays. The same drag
    // ending on the crown does change it.
    dragItem(player, 1, {GetParam() / 2, 40});
    EXPECT_EQ(pictureOf(workshop.getCrown()), "crown01.png");
    dragItem(player, 1, workshop.getCrown()->getPositionWorld());
    EXPECT_EQ(pictureOf(workshop.getCrown()), "crown02.png");

    // The back key, with a crown still in her hand.
    const Vec2 item = player.spotOf(itemOf(workshop.getCurrentList(), 0));
    player.press(item);
    player.slideTo(item + Vec2(200, 0));
    player.goHome();
    // The finger lifts only after the workshop has been left, so the drag ends without the screen
    // it began on.
    player.lift();
    EXPECT_EQ(savedCrown(1), "");
    // After the interrupted visit a complete one must still work and be saved.
    playCrown(player);
    EXPECT_NE(savedCrown(1), "");
}

TEST(CrownRules, TapsGoRoundAFullCrownAndANewCrownStartsEmptyWithTheStarsKept) {
    GamePlayer player;
    const P007& workshop = enterWorkshop(player);
    openCategory(player, P007::kCrowns);
    choose(player, 1);
    openCategory(player, P007::kStones);
    // This crown has three slots. Three taps fill them with 0, three more replace these with 1,
    // and the seventh puts 3 into the first slot again.
    for (int stone : {0, 0, 0, 1, 1, 1, 3})
        choose(player, stone);
    EXPECT_EQ(stonesOf(workshop), (Stones{3, 1, 1}));
    EXPECT_EQ(starsOf(workshop), 2);

    openCategory(player, P007::kCrowns);
    // Choosing the crown that is already there must not clear it; only a change to another one
    // does.
    choose(player, 1);
    EXPECT_EQ(stonesOf(workshop), (Stones{3, 1, 1}));
    choose(player, 0);
    choose(player, 1);
    EXPECT_EQ(stonesOf(workshop), Stones(3, kEmpty));
    openCategory(player, P007::kStones);
    // The round must start at the first slot again. Had it gone on from the second, where the
    // seven taps above left it, the stones would be 0, 1, 0 and not 1, 0, 0.
    for (int stone : {0, 0, 0, 1})
        choose(player, stone);
    EXPECT_EQ(stonesOf(workshop), (Stones{1, 0, 0}));

    const int starsBefore = Star::getTotalStar();
    goToShow(player);
    player.tapWhenReady("next");
    // Declining to keep the crown must not cost the stars, only the file.
    player.collectRewards(false);
    EXPECT_EQ(Star::getTotalStar(), starsBefore + 2);
    EXPECT_EQ(savedCrown(1), "");
}

TEST(CrownRules, AColourAlwaysTakesWhateverTheCrownWoreBefore) {
    GamePlayer player;
    const P007& workshop = enterWorkshop(player);
    // The colour belongs to the workshop and not to one crown: silver is still on when the second
    // crown is taken, and once it has been removed there, the first crown comes back plain as
    // well.
    const std::pair<P007::Category, int> choices[] = {
        {P007::kColors, kSilver}, {P007::kCrowns, 1}, {P007::kColors, 0}, {P007::kCrowns, 0}, {P007::kColors, kSilver}};
    std::vector<std::string> seen;
    for (const auto& [category, item] : choices) {
        openCategory(player, category);
        choose(player, item);
        seen.push_back(pictureOf(workshop.getCrown()));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"crown01_01.png", "crown02_01.png", "crown02.png", "crown01.png",
                                              "crown01_01.png"}));
}

TEST(CrownMenu, OneListIsOutAtATimeAndGlidesOnlyOnItsFirstOuting) {
    GamePlayer player;
    // Reads the scroll position 0.4 s after the tap. A list that glides in is then still far from
    // its place, while one that simply appears is already at 0.
    const auto scrollOnComingOut = [&](const P007& workshop) {
        player.tapWhenReady(itemOf(workshop.getLevel1List(), P007::kCrowns));
        player.wait(0.4f);
        return workshop.getCurrentList()->getQVScrollLayer()->getPositionY();
    };
    const P007& workshop = enterWorkshop(player);
    EXPECT_GT(scrollOnComingOut(workshop), 400);
    player.wait(0.2f);

    player.tap(itemOf(workshop.getLevel1List(), P007::kStones));
    player.wait(0.2f);
    // The old list has to leave before the new one comes, so after 0.2 s the new one is still
    // hidden, and after 0.4 s the old one has gone. Meanwhile the category list takes no choice.
    EXPECT_FALSE(workshop.getLevel2List(P007::kStones)->isVisible());
    player.wait(0.2f);
    EXPECT_FALSE(workshop.getLevel2List(P007::kCrowns)->isVisible());
    EXPECT_FALSE(workshop.getLevel1List()->getItemSelectAble());
    player.wait(1);
    // The category list and the one opened from it; the lists that are put away are not counted as
    // shown.
    EXPECT_EQ(player.findAll<FQScrollLayer>().size(), 2U);
    EXPECT_TRUE(workshop.getLevel2List(P007::kStones)->isVisible());

    // A second tap on the open category puts its list away, and only the category list remains.
    player.tap(itemOf(workshop.getLevel1List(), P007::kStones));
    player.wait(0.4f);
    EXPECT_EQ(player.findAll<FQScrollLayer>(), std::vector{workshop.getLevel1List()});

    player.goHome();
    // This is a new workshop in the same run of the game, and the list must not glide a second
    // time.
    EXPECT_EQ(scrollOnComingOut(enterWorkshop(player)), 0);
}

TEST(CrownShow, ComesOnceWithTheCrownAsItWasAtTheFirstPress) {
    GamePlayer player;
    const P007& workshop = enterWorkshop(player);
    openCategory(player, P007::kStones);
    choose(player, 0);
    // A stone is still flying back when she presses next.
    player.pullOut(itemOf(workshop.getCurrentList(), 1), {700, 60});
    player.tap(workshop.getNextButton());
    // Sending the game to the background between the two presses must neither lose the show nor
    // start it twice.
    player.visitBackground(5);
    player.tap(workshop.getNextButton());
    // Tapped after the first press of next, so this stone may no longer reach the crown.
    player.tap(itemOf(workshop.getCurrentList(), 3));
    player.wait(5);

    EXPECT_EQ(player.findAll<PrincessModel>().size(), 1U);
    // Neither the stone in flight nor the late tap counts. One stone is on the crown, and it earns
    // the one star added below.
    EXPECT_EQ(stonesOf(workshop), (Stones{0, kEmpty, kEmpty, kEmpty, kEmpty}));
    const int starsBefore = Star::getTotalStar();
    player.tapWhenReady("next");
    player.collectRewards();
    EXPECT_EQ(Star::getTotalStar(), starsBefore + 1);
}

TEST_P(Crown, ASnapshotBringsTheMenuBackOnlyInTheWorkshop) {
    GamePlayer player({.width = GetParam()});
    const P007& workshop = enterWorkshop(player);
    openCategory(player, P007::kStones);
    choose(player, 0);
    // The category list and the open list of stones both return once the snapshot is closed.
    EXPECT_EQ(listsAfterSnapshot(player, "crown/snapshot"), 2U);

    player.tap(itemOf(workshop.getLevel1List(), P007::kStones));
    goToShow(player);
    // The show has no menu, so the end of a snapshot must not bring one in.
    EXPECT_EQ(listsAfterSnapshot(player, "crown/snapshot-show"), 0U);
    player.goHome();
    // Leaving from the show without pressing next keeps nothing.
    EXPECT_EQ(savedCrown(1), "");
}

TEST(CrownShow, AStepButtonLeadsThereToo) {
    GamePlayer player;
    P007& workshop = enterWorkshop(player);
    player.tap(workshop.createNextStepButton());
    // The show must come between 1.8 and 2.1 s after the tap, not at once.
    player.wait(1.8f);
    EXPECT_FALSE(workshop.getShowLayer());
    player.wait(0.3f);
    EXPECT_TRUE(workshop.getShowLayer());
}

TEST(CrownStore, KeepsTheLatestFifteenDescriptions) {
    GamePlayer player;
    // Set before the workshop is entered, so that it begins as if 14 crowns had been stored. Two
    // more would make 16, and the count has to stop at 15.
    Settings::instance().setInt("DIYCrown", 14);
    P007& workshop = enterWorkshop(player);
    openCategory(player, P007::kStones);
    choose(player, 3);
    workshop.saveDIY();
    choose(player, 4);
    // The first save takes the last place, 14. This one finds the store full and pushes that
    // description down to 13.
    workshop.saveDIY();

    // Both saved crowns have the same first stone, so only the second slot tells them apart.
    const auto secondStoneAt = [](int place) {
        return dynamic_cast<QVSprite*>(P007::creatDIYCrown(place)->getChildren().at(1).get());
    };
    EXPECT_EQ(workshop.getDIYNumber(), 15);
    EXPECT_EQ(pictureOf(secondStoneAt(13)), "none.png");
    EXPECT_EQ(pictureOf(secondStoneAt(14)), "diydeco05.png");
    EXPECT_EQ(secondStoneAt(14)->getPosition(), slotOf(workshop, 1)->getPosition());
    // Only the count was preset and no description was ever written for this place, so there is no
    // crown to build from it.
    EXPECT_EQ(P007::creatDIYCrown(12), nullptr);
}

} // namespace
} // namespace vellora::crown
