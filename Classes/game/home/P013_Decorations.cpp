/*
 * Sets the map's decorations moving: the lamp, smoke, crown, crystals, grass, rainbow and the
 * FurnItems. Random waits are drawn once for each node and then repeated, so neighbours keep
 * different rhythms. The map layout has to be loaded first, as the nodes are looked up in it by
 * name.
 */
#include "common/scene/Staging.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/skeleton/QVSkeletonAnimation.h"
#include "framework/utils/QVUtils.h"
#include "game/home/FurnItem.h"
#include "game/home/P013.h"

namespace vellora {
namespace {

constexpr int kGrasses = 2;
constexpr int kCrystals = 5;
constexpr int kTussockTag = 1;
constexpr int kSproutTag = 2;

/// At least `least` seconds, and fewer than `spread` whole seconds more.
float randomSeconds(float least, int spread) {
    return least + static_cast<float>(QVUtils::randomInt(spread));
}

void playWeed(QVSkeletonAnimation* weed, const char* idle, const char* trick, int restSpread) {
    weed->playAnimation(idle, true);
    const float before = randomSeconds(1, 5);
    const float after = randomSeconds(1, restSpread);
    weed->runAction(repeatForever(
        sequence(delay(before), call([weed, trick] { weed->playAnimation(trick, false, 1); }), delay(after))));
}

void twinkle(Node& crystal) {
    // With a spread of 3 the wait is 0.3, 1.3 or 2.3 seconds.
    const float before = randomSeconds(0.3f, 3);
    const float after = randomSeconds(0.3f, 4);
    crystal.stopAllActions();
    crystal.runAction(repeatForever(sequence(delay(before), fadeIn(0.5f), delay(0.3f), fadeOut(0.5f), delay(after))));
}

} // namespace

void P013::playLightAni() {
    QVSprite* light = m_sceneLayout->getSubSprite("light");
    QVUtils::setNodeAnchorPoint(light, {0.5f, 1});
    // These are absolute angles that shrink and end at 0, so each round starts upright: 1.2
    // seconds of swinging, then 5 of rest.
    light->runAction(repeatForever(sequence(rotateTo(0.3f, 15), rotateTo(0.3f, -15), rotateTo(0.2f, 10),
                                            rotateTo(0.2f, -10), rotateTo(0.2f, 0), delay(5))));
}

void P013::initFurnItem() {
    m_sceneLayout->playAllAnimation();

    if (auto* smoke = addParticlesBeside("particles/003smoke.plist", *m_sceneLayout->getSubNode("potionbg"), {0, 40}))
        smoke->setScale(0.35f);

    QVLayer* crown = m_sceneLayout->getSubLayer("tiarala");
    // Clears what playAllAnimation may have started on the crown, so that only the hops move it.
    crown->stopAllActions();
    crown->runAction(FurnItem::hopping(randomSeconds(2.5f, 6)));

    for (int number = 1; number <= kGrasses; ++number)
        initGrass(QVUtils::stringAddInt("grass", number, 2));
    for (int number = 1; number <= kCrystals; ++number)
        twinkle(*m_sceneLayout->getSubSprite(QVUtils::stringAddInt("shuijingy", number, 2)));
}

void P013::initGrass(const std::string& name) {
    auto* weed = QVSkeletonAnimation::createWithFile("game/skeleton/p010/grassflow/grassdemon");
    // Without the skeleton the sprite from the layout simply stays in place.
    if (!weed)
        return;
    // The layout's sprite only marks the spot, and its tag picks the kind of plant. It has to be
    // read before replaceSubNode puts the weed under that name.
    const int tag = m_sceneLayout->getSubSprite(name)->getTag();
    if (tag == kTussockTag)
        weed->playAnimation("aniGrass", true);
    else if (tag == kSproutTag)
        playWeed(weed, "aniGrass01", "aniGrass01jump", 3);
    else
        playWeed(weed, "aniGrass02", "aniGrass02look", 4);
    m_sceneLayout->replaceSubNode(name, weed);
    weed->setOpacity(255);
}

void P013::playRainBowAni() {
    // One round lasts 6.5 + 3 + 6.5 + 3 = 19 seconds and ends fully visible, ready for the next
    // fade.
    m_sceneLayout->getSubSprite("caihong")->runAction(
        repeatForever(sequence(fadeOut(6.5f), delay(3), fadeIn(6.5f), delay(3))));
}

void P013::playFurnItemAni() {
    for (const std::string_view each : FurnItem::kNames) {
        const std::string name(each);
        // The cast gives null for a name that is absent from the map or is not a FurnItem, and
        // such names are skipped.
        if (auto* item = dynamic_cast<FurnItem*>(m_sceneLayout->getSubNode(name)))
            item->initPlayAni(name);
    }
}

} // namespace vellora
