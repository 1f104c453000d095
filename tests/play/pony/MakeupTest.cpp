/*
 * Dresses the pony through the make-up menu and checks what she wears, what it costs and what is
 * kept. Tests come in by way of the bath, where one combing is enough to go on. What she wears now
 * is read from the buffer model; once rewards are collected and she is kept, the look is found in
 * a numbered saved model. Both are compared as a Look, four item indexes in the order hair, head,
 * body, shoe, with -1 for nothing worn.
 */
#include "Moves.h"

#include "common/characters/HorseModel.h"
#include "common/menus/LockHelper.h"
#include "common/rewards/ProgressBar.h"
#include "common/rewards/Star.h"
#include "framework/widgets/QVScrollLayer.h"
#include "game/pony/HorseMakeupMenuButtons.h"
#include "game/pony/HorseMakeupMenuLayer.h"
#include "game/pony/P009_Makeup.h"
#include "play/GamePlayer.h"

#include <array>

namespace vellora::pony {
namespace {

using enum HorseMakeupCategory;
using PonyMakeup = AtBothWidths;
using Look = std::array<int, 4>;

// An index from 0; the price lookup counts from 1 and is given index + 1.
constexpr int kPricedItem = 2;

// The one place that fixes the order of a Look, so that worn() and kept() can be compared item by
// item.
Look lookFrom(const std::function<int(HorseMakeupCategory)>& itemOf) {
    return {itemOf(Hair), itemOf(Head), itemOf(Body), itemOf(Shoe)};
}

Look worn() {
    return lookFrom(HorseMakeupHelper::getSelectedItemInBufferModel);
}

Look kept(int slot) {
    // Binds the slot and leaves the category open, which turns the two-argument getter into the
    // one that lookFrom() expects.
    return lookFrom(std::bind_front(HorseMakeupHelper::getSelectedItemInSavedModel, slot));
}

/// One care task is enough to go on.
P009_Makeup& enterMakeup(GamePlayer& player) {
    Groom(player).comb();
    return goToMakeup(player);
}

// The target is given as a share of the pony's rectangle, counted from its origin. With a
// rectangle at (100, 50) of 400 by 300, kAtHead lies at (220, 290).
void dragItem(GamePlayer& player, P009_Makeup& scene, int index, Vec2 shareOfHorse) {
    const Rect horse = scene.getHorse()->getContentRectInWorld();
    player.pullOut(menuItem(player, index), horse.origin() + horse.size().toVec2() * shareOfHorse);
    player.wait(0.6f);
}

constexpr Vec2 kAtHead{0.3f, 0.8f};
constexpr Vec2 kAtLegs{0.6f, 0.15f};

TEST_P(PonyMakeup, ADressedPonyEarnsThreeStarsAndIsKept) {
    GamePlayer player({.width = GetParam()});
    P009_Makeup& scene = enterMakeup(player);
    player.snap("pony/pavilion");
    tapCategory(player, Hair);
    tapItem(player, 1);
    player.wait(1.5f);
    player.snap("pony/hair");
    EXPECT_FALSE(player.find("next")) << "hair earns nothing";

    tapCategory(player, Head);
    // A head item dropped at the legs must not be put on, so only the hair shows in the look. The
    // same drop spot is right for an outfit further down.
    dragItem(player, scene, 1, kAtLegs);
    EXPECT_EQ(worn(), (Look{1, -1, -1, -1}));
    dragItem(player, scene, 1, kAtHead);
    tapItem(player, 3);
    // Two head items were tried one after the other, yet the category earns one star.
    EXPECT_EQ(scene.getProgressBar()->getStarNum(), 1);
    EXPECT_TRUE(player.find("next"));

    tapCategory(player, Body);
    dragItem(player, scene, 0, kAtLegs);
    EXPECT_TRUE(menuItem(player, 0)->getSelectStatus());
    player.snap("pony/outfit");
    tapCategory(player, Shoe);
    tapItem(player, 5);
    player.wait(2.5f);
    player.snap("pony/dressed");

    player.tapWhenReady("next");
    player.collectRewards(true, "pony/keep");
    EXPECT_EQ(Star::getTotalStar(), 3);
    EXPECT_EQ(HorseMakeupHelper::getLatestModelNo(), 0);
    // The indexes chosen above: hair 1, then head 3 in place of 1, outfit 0 and shoes 5.
    EXPECT_EQ(kept(0), (Look{1, 3, 0, 5}));

    player.enterRoom("tujianp");
    player.wait(2);
    // The first tap brings the grey painting to colour, and the second opens it.
    for (int taps = 0; taps < 2; ++taps) {
        player.tap("pony01");
        player.wait(3);
    }
    const auto isOnShow = [&](Node& node) {
        auto* pony = dynamic_cast<HorseModel*>(&node);
        // The album may hold more than one pony, so only a visible one within 200 units of the
        // middle of the screen counts as opened.
        return pony && Player::isShown(pony) && std::abs(pony->getPositionWorld().x - GetParam() / 2) < 200;
    };
    const std::vector<Node*> onShow = player.findAll(isOnShow);
    player.snap("pony/album");
    ASSERT_EQ(onShow.size(), 1u);
    EXPECT_EQ(static_cast<HorseModel*>(onShow[0])->getSkeleton()->getPose().skin()->name, "02");
    player.pressKey(Key::Back);
    player.goHome();

    enterMakeup(player);
    // The next visit begins with the kept look, and the menu must mark its items too.
    EXPECT_EQ(worn(), kept(0));
    tapCategory(player, Head);
    EXPECT_TRUE(menuItem(player, 3)->getSelectStatus());
    player.snap("pony/again");
}

INSTANTIATE_TEST_SUITE_P(, PonyMakeup, kBothWidths, widthName);

TEST(PonyWardrobe, TheMenuMarksWhatSheWearsAndASecondTapTakesItOff) {
    GamePlayer player;
    P009_Makeup& scene = enterMakeup(player);
    tapCategory(player, Head);
    tapItem(player, 1);
    // Taps directly instead of through tapItem(), whose pause would make this second tap count.
    player.tap(menuItem(player, 0));
    EXPECT_EQ(worn()[1], 1) << "a tap so soon after another does not count";

    tapCategory(player, Hair);
    tapItem(player, 0);
    // She comes in with hair 0, so this tap falls on what she already wears; in the other
    // categories that would take it off.
    EXPECT_EQ(worn()[0], 0) << "hair stays on";
    // A second tap on the open category folds its items away.
    tapCategory(player, Hair);
    EXPECT_FALSE(Player::isShown(scene.getMakeupMenu()->getItemScroll()));
    tapCategory(player, Head);
    EXPECT_TRUE(menuItem(player, 1)->getSelectStatus());
    tapItem(player, 1);
    EXPECT_EQ(worn()[1], -1);

    // An item grabbed while its list folds away must not leave the menu stuck.
    const Vec2 item = player.spotOf(menuItem(player, 0));
    player.tap(scene.getMakeupMenu()->getCategoryScroll()->getItem(3)->getContentNode());
    player.drag(item, item + Vec2(400, 0));
    tapCategory(player, Body);

    player.tapWhenReady("next");
    player.collectRewards(false);
    EXPECT_EQ(Star::getTotalStar(), 1);
    // The child declined to keep her: no model is saved, which reads as -1, though the star is
    // still paid.
    EXPECT_EQ(HorseMakeupHelper::getLatestModelNo(), -1);
}

TEST(PonyWardrobe, PricedItemsWantStarsAndAnUnfinishedLookIsForgotten) {
    GamePlayer player({.width = 1024, .stars = 7});
    P009_Makeup& scene = enterMakeup(player);
    tapCategory(player, Body);
    dragItem(player, scene, kPricedItem, kAtLegs);
    EXPECT_EQ(worn()[2], -1);
    player.snap("pony/price");
    player.confirmPurchase();
    EXPECT_EQ(worn()[2], kPricedItem);
    // Seven stars less a price of five. Before the purchase was confirmed the outfit was not put
    // on.
    EXPECT_EQ(Star::getTotalStar(), 2);

    tapCategory(player, Shoe);
    tapItem(player, kPricedItem);
    player.tapWhenReady("no");
    player.wait(1);
    EXPECT_EQ(worn()[3], -1);

    player.draw();
    player.tap("photo");
    player.wait(2);
    EXPECT_FALSE(scene.getMakeupMenu()->isVisible());
    player.tapWhenReady("close");
    player.wait(1);
    EXPECT_TRUE(scene.getMakeupMenu()->isVisible());

    player.goHome();
    // Going home gives up the look but not the purchase: the five stars stay spent.
    EXPECT_EQ(Star::getTotalStar(), 2);
    enterMakeup(player);
    // The look she starts with when nothing is kept: hair 0 and nothing else.
    EXPECT_EQ(worn(), (Look{0, -1, -1, -1}));
}

TEST(PonyWardrobe, EveryItemCanBeWorn) {
    GamePlayer player({.stars = 40});
    enterMakeup(player);
    // Goes by index first and category second, so each round ends in a full look to picture.
    // Categories with fewer items drop out of the later rounds.
    for (int index = 0; index < 7; ++index) {
        for (const HorseMakeupCategory category : {Hair, Head, Body, Shoe}) {
            const int number = static_cast<int>(category);
            if (index >= HorseMakeupMenuLayer::getItemCount(number))
                continue;
            tapCategory(player, category);
            tapItem(player, index);
            if (LockHelper::getItemPrice(HorseMakeupMenuLayer::getLockCategory(number), index + 1) > 0)
                player.confirmPurchase();
            EXPECT_EQ(HorseMakeupHelper::getSelectedItemInBufferModel(category), index);
        }
        player.wait(1.5f);
        player.snap("pony/look" + std::to_string(index + 1));
    }
    // The forty stars exactly cover the prices of all items, so a changed price shows up here or
    // in a purchase that fails.
    EXPECT_EQ(Star::getTotalStar(), 0);
}

TEST(PonyWardrobe, ADamagedLookDoesNotSpoilTheGame) {
    GamePlayer player({.seed = 3});
    // Indexes far outside the lists, saved as if an earlier visit had kept them. They fill slot 0,
    // which is why the look from playPony() is looked up in slot 1.
    HorseMakeupHelper::saveSelectedItemInBufferModel(Hair, 99999);
    HorseMakeupHelper::saveSelectedItemInBufferModel(Body, -77);
    HorseMakeupHelper::saveBufferModel();
    playPony(player);
    EXPECT_EQ(Star::getTotalStar(), 3);
    EXPECT_EQ(kept(1)[2], 0);
}

} // namespace
} // namespace vellora::pony
