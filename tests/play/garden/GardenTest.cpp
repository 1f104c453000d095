/*
 * Plays the flower game by touch, from weeding to the finished bouquet, and checks the nodes, the
 * progress bar, the stars and the saved unlocks along the way. The stages come in a fixed order:
 * clearing the weeds brings the seed list, planted pits grow through sprout and bud to bloom, and
 * picking the last flower leads to the vase game. Tests reach the stage they need through shared
 * moves such as `enterGarden` and `weedAndPlant`. Seeds and flowers are followed by the number of
 * their pit, and unlocks by the kind that was planted.
 */
#include "Moves.h"

#include "common/rewards/ProgressBar.h"
#include "common/rewards/Star.h"
#include "common/saves/GameManager.h"
#include "framework/skeleton/QVSkeletonAnimation.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/QVScrollLayer.h"
#include "game/album/AtlasDialog.h"

namespace vellora::garden {
namespace {

Kinds unlockedKinds() {
    Kinds kinds;
    for (int kind = 1; kind <= P010_001::kPackets; ++kind) {
        if (!GameManager::sharedGameManager()->getFlowerLocked(kind))
            kinds.push_back(kind);
    }
    return kinds;
}

int countPits(GamePlayer& player, P010_001::PitMark mark) {
    int count = 0;
    for (int pit = 1; pit <= GardenScene::kFlowers; ++pit)
        count += static_cast<int>(numbered(player, "pit", pit)->getUserTag()) == mark;
    return count;
}

// Gives the bar time to reach its new value, and rounds it so that 32.9999 counts as 33.
int progressOf(GamePlayer& player) {
    player.wait(0.6f);
    return static_cast<int>(std::lround(player.game()->getProgressBar()->getPercentage()));
}

// A node that exists but lies wholly past the left edge does not count.
bool isOnScreen(GamePlayer& player, const char* name) {
    return player.find(name) && player.boxOf(*player.find(name)).maxX() > 0;
}

void tapPacket(GamePlayer& player, int kind) {
    const Node* packet = player.find("packet" + std::to_string(kind));
    player.scrollTo(packet);
    player.tap(packet);
}

using Garden = AtBothWidths;
INSTANTIATE_TEST_SUITE_P(, Garden, kBothWidths, widthName);

TEST_P(Garden, FiveDifferentFlowersGrowIntoAThreeStarBouquet) {
    GamePlayer player({.width = GetParam()});
    player.enterRoom("garden");
    player.wait(2);
    player.snap("garden/talk");
    player.skipTalk();
    const int stars = Star::getTotalStar();
    player.wait(4.5f);
    // The hint waits for the player to hesitate: it is not there after 4.5, but it is after 4.5 +
    // 1.6 = 6.1.
    EXPECT_FALSE(player.find("finger"));
    player.wait(1.6f);
    EXPECT_TRUE(player.find("finger"));
    player.snap("garden/weeds");

    sweepWeeds(player);
    waitForSeedList(player);
    EXPECT_EQ(progressOf(player), 33);
    for (int pit = 1; pit <= 5; ++pit) {
        plant(player, kFreeKinds[static_cast<size_t>(pit - 1)], pit);
        if (pit == 3)
            player.snap("garden/seeds");
    }
    player.wait(0.5f);
    EXPECT_FALSE(isOnScreen(player, "listBacking"));

    growUntil(player, P010_001::kSprouted);
    player.snap("garden/sprouts");
    growUntil(player, P010_001::kBudded);
    player.snap("garden/buds");
    // Buds unlock nothing yet; a kind is unlocked when it blooms.
    EXPECT_EQ(unlockedKinds(), Kinds());
    growUntil(player, P010_001::kBloomed);
    EXPECT_EQ(unlockedKinds(), kFreeKinds);
    player.wait(2);
    EXPECT_FALSE(player.find("wand"));
    player.snap("garden/blooms");
    // A flower in bloom is a good handful to take hold of, though it grew out of nothing.
    for (int pit = 1; pit <= GardenScene::kFlowers; ++pit) {
        const auto* blossom = dynamic_cast<QVSkeletonAnimation*>(numbered(player, "seed", pit)->getUserObject());
        ASSERT_TRUE(blossom);
        const Rect box = player.boxOf(*blossom);
        EXPECT_TRUE(box.width >= 80 && box.height >= 150 && box.contains(blossomSpot(player, pit))) << pit;
    }

    // The bar must stay at 66 until the basket has all five, in whatever order they are picked;
    // pit 3 is kept for last.
    for (const int pit : {2, 5, 1, 4}) {
        pick(player, pit);
        EXPECT_EQ(progressOf(player), 66);
    }
    player.snap("garden/picking");
    pick(player, 3);
    EXPECT_EQ(progressOf(player), 100);
    player.wait(1);
    player.snap("garden/full-basket");

    player.waitForGame(GameNumber::Vase);
    player.waitFor("finger");
    player.snap("garden/vase-empty");
    // Flowers are numbered here in the order of picking, not by pit: number 2 is the second one
    // picked, from pit 5, which was given the last of the free kinds.
    EXPECT_EQ(QVUtils::getFileName(flowerOf(player, 2)->getSpriteFileName()), "blossom08_a.png");
    for (int number = 5; number >= 1; --number) {
        EXPECT_FALSE(player.find("next"));
        carry(player, number, "vase");
        // The bar holds one star while flowers are still to come; number 1 is carried last and
        // brings all three.
        EXPECT_EQ(player.game()->getProgressBar()->getStarNum(), number > 1 ? 1 : 3);
    }
    player.wait(1.5f);
    player.snap("garden/vase-full");
    finish(player, "garden/offer");
    EXPECT_EQ(Star::getTotalStar(), stars + 3);
    EXPECT_NE(GameManager::sharedGameManager()->getDiyFilePath(AtlasType::Vase, 1), "");

    player.enterRoom("tujianp");
    player.wait(6);
    player.tap("vase01");
    player.waitFor<AtlasDialog>();
    player.wait(1.5f);
    player.snap("garden/album");
}

TEST(GardenWeeds, ThreeStrokesClearOneAndTheLastBringsTheSeeds) {
    GamePlayer player;
    enterGarden(player);
    const Node* weed = player.find("grass04");
    const auto stroke = [&] {
        // The wand is taken anew and let go each time, so that every call is a stroke of its own.
        takeWand(player);
        player.moveTo(gripFor(weed));
        player.lift();
        player.wait(1.6f);
    };
    stroke();
    stroke();
    EXPECT_TRUE(Player::isShown(weed));
    stroke();
    EXPECT_FALSE(Player::isShown(weed));
    EXPECT_FALSE(isOnScreen(player, "listBacking"));
    EXPECT_EQ(progressOf(player), 0);

    // The list shows off its packets on the first visit only.
    for (const bool isFirstVisit : {true, false}) {
        sweepWeeds(player);
        player.wait(0.5f);
        EXPECT_TRUE(isOnScreen(player, "listBacking"));
        // The list is locked while it shows off its packets, so being enabled must be the opposite
        // of a first visit.
        EXPECT_NE(player.find<QVScrollLayer>()->isEnabled(), isFirstVisit);
        player.goHome();
        enterGarden(player);
    }
}

TEST_P(Garden, MissesAndPricedPacketsPlantNothing) {
    GamePlayer player({.width = GetParam()});
    enterGarden(player);
    weedAndPlant(player, {1});
    plant(player, 2, 1);
    player.pullOut(player.find("packet2"), {600, 700});
    player.wait(0.4f);
    // A seed's tag is its kind, so pit 1 still holds the first one and not the 2 dropped on it.
    EXPECT_EQ(numbered(player, "seed", 1)->getTag(), 1);
    // One child means that the packet is back in its frame, with no copy left beside it.
    EXPECT_EQ(player.find("packetFrame2")->getChildrenCount(), 1);

    for (const bool byDragging : {true, false}) {
        byDragging ? plant(player, 3, 2) : tapPacket(player, 3);
        player.tapWhenReady("no");
        player.wait(1);
    }
    // Only pit 1 of the five is planted: a refused purchase leaves pit 2 empty, whether the packet
    // was dragged or tapped.
    EXPECT_EQ(countPits(player, P010_001::kEmpty), 4);

    player.draw();
    player.tapWhenReady("photo");
    player.waitFor("snapshot");
    player.wait(2);
    EXPECT_FALSE(player.find("list"));
    player.snap("garden/snapshot");
    player.pressKey(Key::Back);
    player.waitFor("list");
    player.wait(1);
    plant(player, 2, 5);
    EXPECT_EQ(numbered(player, "seed", 5)->getTag(), 2);
    player.goHome();
    EXPECT_EQ(unlockedKinds(), Kinds());
}

TEST(GardenSeeds, QuickTapsFillEachPitOnceAndTheWandWaitsForASeedInTheAir) {
    GamePlayer player;
    enterGarden(player);
    weedAndPlant(player, {1, 1, 1});
    // Three pits are taken, so two taps fill the rest and the third finds none free.
    for (int taps = 0; taps < 3; ++taps)
        player.tap(player.find("packet2"));
    EXPECT_EQ(countPits(player, P010_001::kPlanted), 5);

    // Taken at once, while the last seed is still on its way to pit 5, which must not start
    // growing under the wand.
    takeWand(player);
    for (const float wiggle : {0.0f, 2.0f, 4.0f, 6.0f})
        player.moveTo(gripFor(numbered(player, "pit", 5)) + Vec2(wiggle, 0));
    player.lift();
    EXPECT_EQ(countPits(player, P010_001::kPlanted), 5);

    player.wait(1);
    growUntil(player, P010_001::kBloomed);
    player.goHome();
    EXPECT_EQ(unlockedKinds(), Kinds({1, 2}));
}

TEST(GardenBasket, ArrivesThoughAFlowerIsTouchedAtOnceAndTakesEachFlowerOnce) {
    GamePlayer player;
    enterGarden(player);
    weedAndPlant(player, kFreeKinds);
    growUntil(player, P010_001::kBloomed);
    auto* blossom = dynamic_cast<QVSkeletonAnimation*>(numbered(player, "seed", 1)->getUserObject());
    player.press(blossomSpot(player, 1));
    player.slideTo({100, 500});
    // The plant hides its own flower while the finger carries it, and shows it again once it is
    // let go outside the basket.
    EXPECT_EQ(blossom->getSlotOpacity("fl"), 0);
    player.lift();
    player.wait(1);
    EXPECT_EQ(blossom->getSlotOpacity("fl"), 255);
    EXPECT_NEAR(player.spotOf(player.find("basketFront")).x, 683, 2);

    // Pit 1 is tried twice: five tries but only four flowers, so the game must still be in the
    // garden afterwards.
    for (const int pit : {1, 1, 2, 3, 4})
        pick(player, pit);
    player.wait(4);
    ASSERT_TRUE(player.isIn(GameNumber::Garden));

    // Going home just before the hand-off wins, and the basket is not left behind.
    const Weak<Node> basket = player.find("flowerLayer");
    pick(player, 5);
    player.wait(1.7f);
    player.goHome();
    EXPECT_FALSE(basket);
}

TEST(GardenPrices, EveryPricedPacketAndEveryVaseCanBeBoughtAndUsed) {
    GamePlayer player({.stars = 20});
    enterGarden(player);
    weedAndPlant(player, {1, 8});
    // Kinds 1 and 8 have filled two pits, and these purchases fill the other three by tapping
    // alone.
    for (const int kind : {7, 5, 3}) {
        tapPacket(player, kind);
        player.confirmPurchase();
        player.wait(0.6f);
    }
    player.snap("garden/priced-seeds");
    growUntil(player, P010_001::kBudded);
    player.snap("garden/priced-buds");
    growUntil(player, P010_001::kBloomed);
    EXPECT_EQ(unlockedKinds(), Kinds({1, 3, 5, 7, 8}));
    pickAndGoOn(player);

    for (int number = 5; number >= 1; --number)
        carry(player, number, "vase");
    for (const int vase : {3, 2}) {
        player.tap(numbered(player, "iconl", vase));
        if (vase == 2)
            player.confirmPurchase();
        player.wait(1.8f);
        const std::string name = QVUtils::stringAddInt("vase", vase, 2);
        EXPECT_EQ(QVUtils::getFileName(dynamic_cast<QVSprite*>(player.find("vase"))->getSpriteFileName()),
                  name + ".png");
        player.snap("garden/" + name);
    }
    // Three packets and vase 2 were paid for, which uses up the 20 stars; vase 3 asked for no
    // purchase.
    EXPECT_EQ(Star::getTotalStar(), 0);
    finish(player, "garden/offer-priced");
}

TEST(GardenAgain, ASecondVisitMakesASecondBouquet) {
    GamePlayer player({.seed = 7});
    playGarden(player);
    playGarden(player);
    // Each bouquet earns three stars, and the second is saved under number 2, beside the first.
    EXPECT_EQ(Star::getTotalStar(), 6);
    EXPECT_NE(GameManager::sharedGameManager()->getDiyFilePath(AtlasType::Vase, 2), "");
}

} // namespace
} // namespace vellora::garden
