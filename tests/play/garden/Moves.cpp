/*
 * Plays the garden and the vase by finger, through presses, slides, drags and waits on a
 * GamePlayer. The steps build on one another: the weeds go before the seed list is awaited,
 * planting comes before growing, and picking before the vase. Nodes are looked up by name at each
 * step and nothing is kept between calls.
 */
#include "Moves.h"

#include "framework/utils/QVUtils.h"
#include "framework/widgets/QVScrollLayer.h"

#include <algorithm>

namespace vellora::garden {
namespace {

constexpr int kFlowers = GardenScene::kFlowers;

QVLayerJson& layoutOf(GamePlayer& player) {
    return *player.game()->getSceneJson();
}

Vec2 worldPositionOf(const Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

// A pit that has grown past the mark counts too, so the marks have to rise in the order of growth.
bool hasGrown(GamePlayer& player, int pit, P010_001::PitMark mark) {
    return static_cast<int>(numbered(player, "pit", pit)->getUserTag()) >= mark;
}

} // namespace

QVSprite* numbered(GamePlayer& player, const char* name, int number) {
    return layoutOf(player).getSubSprite(QVUtils::stringAddInt(name, number, 2));
}

void enterGarden(GamePlayer& player) {
    player.enterRoom("garden");
    player.skipTalk();
}

// The finger goes 30 to the right of the node and 190 below it: a node at (400, 300) is gripped at
// (430, 110).
Vec2 gripFor(const Node* node) {
    return worldPositionOf(node) + Vec2(30, -190);
}

// Leaves the finger down, so the caller has to lift it when the wand has done its work.
void takeWand(GamePlayer& player) {
    player.press(player.spotOf(player.waitFor("wand")));
}

void sweepWeeds(GamePlayer& player) {
    takeWand(player);
    for (int number = 1; number <= P010_001::kWeeds; ++number) {
        const Vec2 grip = gripFor(layoutOf(player).getSubNode(QVUtils::stringAddInt("grass", number, 2)));
        player.slideTo(grip, 0.08f);
        player.slideTo(grip + Vec2(10, 0), 0.06f);
    }
    player.lift();
}

void waitForSeedList(GamePlayer& player) {
    player.wait(0.5f);
    player.waitUntil([&] { return layoutOf(player).getSubScrollLayer("ListView1")->isEnabled(); });
}

void plant(GamePlayer& player, int kind, int pit) {
    player.pullOut(player.find("packet" + std::to_string(kind)), player.spotOf(numbered(player, "pit", pit)));
    player.wait(0.3f);
}

void weedAndPlant(GamePlayer& player, const Kinds& kinds) {
    sweepWeeds(player);
    waitForSeedList(player);
    // Raised before each use: {1, 1, 2, 2, 4} puts kind 2 into pits 3 and 4.
    int pit = 0;
    for (const int kind : kinds)
        plant(player, kind, ++pit);
}

void growUntil(GamePlayer& player, P010_001::PitMark mark) {
    constexpr int kMostPasses = 12;
    const auto isDone = [&] {
        return std::ranges::all_of(std::vector{1, 2, 3, 4, 5}, [&](int pit) { return hasGrown(player, pit, mark); });
    };
    for (int pass = 0; !isDone(); ++pass) {
        // The bed is checked before the limit, so what grows after the twelfth pass still counts.
        if (pass == kMostPasses)
            player.giveUp("the flowers do not grow");
        takeWand(player);
        player.moveTo(gripFor(numbered(player, "pit", 1)));
        player.slideTo(gripFor(numbered(player, "pit", kFlowers)) + Vec2(20, 0), 0.6f);
        player.lift();
        for (float waited = 0; waited < 1.3f && !isDone(); waited += Machine::kFrame)
            player.frame();
    }
}

Vec2 blossomSpot(GamePlayer& player, int pit) {
    return worldPositionOf(numbered(player, "pit", pit)) + Vec2(0, 200);
}

void pick(GamePlayer& player, int pit) {
    player.drag(blossomSpot(player, pit), player.spotOf(player.find("basketBack")));
}

void pickAndGoOn(GamePlayer& player, const std::vector<int>& pits) {
    player.wait(1.1f);
    for (const int pit : pits)
        pick(player, pit);
    player.waitForGame(GameNumber::Vase);
    // The basket slides in first, and a flower dragged before the shadow is there does not reach
    // the vase.
    player.waitFor("bask_shadow");
}

void reachVase(GamePlayer& player, const Kinds& kinds) {
    enterGarden(player);
    weedAndPlant(player, kinds);
    growUntil(player, P010_001::kBloomed);
    pickAndGoOn(player);
}

QVSprite* flowerOf(GamePlayer& player, int number) {
    return dynamic_cast<QVSprite*>(player.find("blossoma")->getChildByName(QVUtils::stringAddInt("a", number, 2)));
}

Vec2 flowerSpot(GamePlayer& player, int number) {
    QVSprite* flower = flowerOf(player, number);
    // Sorted, the children stand in drawing order, so whatever follows the flower in the list lies
    // on top of it.
    flower->getParent()->sortChildren();
    const auto& flowers = flower->getParent()->getChildren();
    const auto isCovered = [&](Vec2 point) {
        return std::any_of(std::ranges::find(flowers, flower, &Handle<Node>::get) + 1, flowers.end(), [&](Node* other) {
            return Rect({0, 0}, other->getContentSize()).grown(2).contains(other->convertToNodeSpace(point));
        });
    };
    const Size size = flower->getContentSize();
    // Tries a grid from the top down and takes the first free point. A flower 100 wide and 200
    // high is tried at (5, 180), (15, 180) and so on to (95, 180), then at height 170.
    for (float y = size.height - 20; y > 0; y -= 10) {
        for (float x = 5; x < size.width; x += 10) {
            if (const Vec2 point = flower->convertToWorldSpace({x, y}); !isCovered(point))
                return point;
        }
    }
    player.giveUp(flower->getName() + " is hidden behind the other flowers");
}

void carry(GamePlayer& player, int number, const char* target) {
    const Vec2 from = flowerSpot(player, number);
    // Measured from the flower's own position, not from the finger, so it does not matter where
    // she is gripped: from (200, 100) to a target at (500, 400), a grip at (210, 160) is let go at
    // (510, 460).
    const Vec2 way =
        worldPositionOf(layoutOf(player).getSubNode(target)) - flowerOf(player, number)->getPositionWorld();
    player.drag(from, from + way);
    player.wait(0.6f);
}

void finish(GamePlayer& player, const std::string& snapName) {
    player.wait(0.6f);
    player.tapWhenReady("next");
    player.collectRewards(true, snapName);
}

void playGarden(GamePlayer& player) {
    reachVase(player);
    for (int number = kFlowers; number >= 1; --number)
        carry(player, number, "vase");
    finish(player);
}

} // namespace vellora::garden
