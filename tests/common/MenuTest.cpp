/*
 * Plays with the item menu of a practice room: choosing, scrolling, buying with stars and the
 * price badges. Taps go through the simulated player, and the results are read from the room's
 * diary, the star total and a short picture of the item list. Purchases pass through a question
 * that is answered with yes, no, the Back key or a tap elsewhere. The badge rules are also tested
 * directly on LockHelper.
 */
#include "common/menus/LockHelper.h"
#include "common/rewards/Star.h"
#include "common/scene/Loading.h"
#include "framework/host/HostAction.h"
#include "framework/widgets/QVScrollLayer.h"
#include "play/PracticeRoom.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

// The player is declared before the room because members are built in that order and opening the
// room needs the player.
class Menu : public testing::Test {
protected:
    void tapAndWait(std::string_view name) {
        player.tap(name);
        player.wait(0.9f);
    }
    /// A letter an item: 'x' selected, '$' with a price badge, '.' neither.
    std::string items() const {
        std::string look;
        // A selected item is written as x even if its badge is shown, because the selection is
        // tested first. The cast is unchecked and relies on the list holding TwoDimMenuItem nodes.
        for (const QVScrollItem* entry : room->menu->getItemScroll()->getItems()) {
            const auto* item = static_cast<TwoDimMenuItem*>(entry->getContentNode());
            look += item->getSelectStatus()                                      ? 'x'
                    : Player::isShown(item->getChildByTag(LockHelper::kStarTag)) ? '$'
                                                                                 : '.';
        }
        return look;
    }

    PracticePlayer player;
    PracticeRoom* room = PracticeRoom::open(player, {});
};

TEST_F(Menu, OneChoiceReplacesAnotherUnlessTheCategoryAllowsSeveral) {
    // The second tap on item1 reports the choice again and leaves the item selected, so in this
    // category a tap does not cancel.
    for (const char* name : {"item0", "item1", "item1", "category0"})
        tapAndWait(name);
    EXPECT_EQ(items(), ".x$$..");
    // Emptying the diary here lets the second half be compared without the entries of the first.
    EXPECT_EQ(std::exchange(room->diary, ""), "chose 0;chose 1;chose 1;");

    // Here choices add up: 0, 2 and 3 are selected, then the second tap on 2 cancels it and leaves
    // x..x.. behind.
    for (const char* name : {"category1", "item0", "item2", "item3", "item2"})
        tapAndWait(name);
    EXPECT_EQ(items(), "x..x..");
    EXPECT_EQ(room->diary, "chose 0;chose 2;chose 3;cancelled 2;");
}

TEST_F(Menu, TheHiddenPartOfAnItemIsDeadAndARebuiltListStaysWhereItWas) {
    player.tap("item4");
    EXPECT_EQ(player.timesHeard("Common:0004"), 0);
    // Moves the list 150 points to the left, after which the same tap on item4 reaches it.
    player.drag({600, 70}, {450, 70}, 1);
    player.wait(1.5f);
    const float scrolled = room->menu->getItemScroll()->getPositionX();
    room->menu->refreshItemScroll();
    player.wait(1);
    EXPECT_NEAR(room->menu->getItemScroll()->getPositionX(), scrolled, 0.1f);
    player.tap("item4");
    EXPECT_EQ(room->diary, "chose 4;");
}

TEST_F(Menu, APurchaseIsPaidOnceAndCarriesOutTheClick) {
    // Stars for two purchases are given, so a double payment would show as a total of 0 instead of
    // one price.
    Star::addStar(2 * PracticeRoom::kPrice);
    tapAndWait("item2");
    EXPECT_GE(player.boxOf(*player.find("yes")).minY(), 0) << "the item stands at the window's edge";
    player.tap("yes");
    EXPECT_EQ(items(), "..x$..");
    // Enabling the room again gives the second yes its best chance to pay twice while the question
    // is closing.
    room->setEnabled(true);
    player.tap("yes");
    player.wait(1.2f);
    // The item is owned now, so the tap chooses it without a question and adds the second entry to
    // the diary.
    tapAndWait("item2");
    EXPECT_EQ(room->diary, "chose 2;chose 2;");
    EXPECT_EQ(Star::getTotalStar(), PracticeRoom::kPrice);
    EXPECT_TRUE(LockHelper::isItemPurchased("upgradeBed03"));
}

TEST_F(Menu, EveryWayOfSayingNoBuysNothingAndGivesTheBannerBack) {
    Star::addStar(PracticeRoom::kPrice);
    // The tap on item0 must do no more than close the question; a choice would appear in the
    // diary.
    const std::function<void()> refusals[] = {[&] { player.tap("no"); }, [&] { player.pressKey(Key::Back); },
                                              [&] { player.tap("item0"); }};
    // Compared again after three refusals, so a question that kept hold of its item would be
    // noticed.
    const int references = player.find("item2")->referenceCount();
    for (const auto& refuse : refusals) {
        player.host.answers[HostAction::AdsVisible] = "Y";
        tapAndWait("item2");
        EXPECT_TRUE(player.hostWasTold("V13 "));
        // The host now reports the banner as gone, so the refusal has a reason to ask for it back.
        player.host.answers[HostAction::AdsVisible] = "N";
        refuse();
        EXPECT_TRUE(player.hostWasTold("V12 5,-2,-1,0,0,"));
        player.wait(1);
        EXPECT_FALSE(player.find("tip"));
    }
    EXPECT_EQ(room->diary, "");
    EXPECT_EQ(Star::getTotalStar(), PracticeRoom::kPrice);
    EXPECT_EQ(player.find("item2")->referenceCount(), references);
}

TEST_F(Menu, StarsThatGoWhileTheQuestionIsOpenBuyNothing) {
    Star::addStar(PracticeRoom::kPrice);
    tapAndWait("item2");
    // One star goes after the question has opened, so the price has to be checked again at the yes
    // and not just when the question is asked.
    Star::subStar(1);
    tapAndWait("yes");
    EXPECT_TRUE(player.find("wordsp01"));
    EXPECT_FALSE(player.find("yes"));
    EXPECT_EQ(items(), "..$$..");
    EXPECT_EQ(Star::getTotalStar(), PracticeRoom::kPrice - 1);
}

TEST_F(Menu, OnlyTheBedroomOffersAGameWhenStarsAreLacking) {
    room = PracticeRoom::open(player, {GameNumber::Bedroom});
    tapAndWait("item3");
    player.screenshot("core/no-stars-bedroom");
    player.tap("yes");
    EXPECT_TRUE(Loading::s_isLoading);
}

TEST_F(Menu, RangesAreNumberedFromTheirStartAndKeptFresh) {
    tapAndWait("category1");
    LockHelper::initLockOnScrollLayer(LockCategory::Bed, room->menu->getItemScroll(), 2, 9, 1, 7);
    EXPECT_EQ(items(), "....$$");
    LockHelper::saveItemPurchased(LockHelper::getKeyForItem(LockCategory::Bed, 3));
    // The purchase is stored without touching the list, yet the badge must vanish within 1.1
    // seconds. Key number 3 belongs to the fifth item here, because the numbering follows the
    // range and not the place in the list.
    player.wait(1.1f);
    EXPECT_EQ(items(), ".....$");

    // Numbers are padded to two digits but not cut, so 3 becomes 03 and 100 stays whole. A
    // category without a name adds nothing between the prefix and the number.
    EXPECT_EQ(LockHelper::getKeyForItem(LockCategory::Gem, 100), "upgradeGem100");
    EXPECT_EQ(LockHelper::getKeyForItem(static_cast<LockCategory>(46), 3), "upgrade03");
    EXPECT_EQ(LockHelper::getItemLockStatus(LockCategory::Vase, 3), LockStatus::Available);
}

} // namespace
} // namespace vellora
