/*
 * Grows each sown seed into a flower in three stages, driven by the wand. The pit's user tag is
 * the state: a stroke moves it to the "growing" mark of a stage and starts a clip, and the clip's
 * end moves it to the mark that waits for the next stroke. Strokes during a clip therefore do
 * nothing. The end of the third clip creates the flower to pick, and the last flower to bloom
 * calls in the basket and retires the wand.
 */
#include "game/garden/P010_001.h"

#include "common/Common.h"
#include "common/saves/GameManager.h"
#include "engine/actions/Actions.h"
#include "framework/skeleton/QVSkeletonAnimation.h"

namespace vellora {

namespace {

// Where the wand works on a seed and on what grows from it, in the seed's own space.
constexpr Rect kSeedArea{-20, 0, 100, 100};

} // namespace

// The first stage takes three counted strokes, while the two later ones start at the first
// contact.
void P010_001::strokeSeeds(const Rect& workingArea) {
    for (int number = 1; number <= kFlowers; ++number) {
        QVSprite* pit = getPit(number);
        QVSprite* seed = getSeed(number);
        // The planting code finds a pit's seed by this tag.
        pit->setTag(number);
        // A tapped seed has its pit while it is still in the air.
        if (!seed->getUserObject())
            continue;
        // The area goes from the seed's space to the world and on to the wand's space, where the
        // working area is given.
        const Rect seedArea =
            transformRect(m_wand->getWorldToNodeTransform(), transformRect(seed->getNodeToWorldTransform(), kSeedArea));
        if (hasMark(pit, kPlanted) && cleanSpriteWithTime(workingArea, seedArea, seed, kStrokesNeeded))
            playFlowerOpenStep1(pit, seed);
        else if (hasMark(pit, kSprouted) && workingArea.intersects(seedArea))
            playFlowerOpenStep2(pit, seed);
        else if (hasMark(pit, kBudded) && workingArea.intersects(seedArea))
            playFlowerOpenStep3(pit, seed);
    }
}

bool P010_001::cleanSpriteWithTime(const Rect& workingArea, const Rect& seedArea, QVSprite* seed, int needed) {
    // The order matters: countStroke changes the seed's count, so it must run only when the areas
    // meet.
    if (!workingArea.intersects(seedArea) || !countStroke(seed, needed))
        return false;
    seed->setUserTag(kStroked);
    return true;
}

void P010_001::playFlowerOpenStep1(QVSprite* pit, QVSprite* seed) {
    QVSkeletonAnimation* blossom = playStage(pit, seed, kSprouting, kSprouted, "-1");
    blossom->setVisible(true);
    // The end of the clip finds the pit through this link, so it must be set before the clip is
    // over.
    blossom->setUserObject(pit);
    seed->setVisible(false);
}

void P010_001::playFlowerOpenStep2(QVSprite* pit, QVSprite* seed) {
    playStage(pit, seed, kBudding, kBudded, "-2");
}

void P010_001::playFlowerOpenStep3(QVSprite* pit, QVSprite* seed) {
    const QVSkeletonAnimation* blossom = playStage(pit, seed, kBlooming, kBloomed, "-3");
    playParticle("particles/magic.plist", blossom->getParent(), blossom->getPositionWorld(), kParticleZ);
}

// Relies on sow and initSeedSkeleton having run: the seed's user object is its blossom and its tag
// is the kind that picks the clips. The listener keeps `suffix` as a bare pointer, so pass only
// string literals.
QVSkeletonAnimation* P010_001::playStage(QVSprite* pit, QVSprite* seed, PitMark during, PitMark after,
                                         const char* suffix) {
    Common::sound.play("P010:0020");
    auto* blossom = static_cast<QVSkeletonAnimation*>(seed->getUserObject());
    const int kind = seed->getTag();
    pit->setUserTag(static_cast<float>(during));
    blossom->playAnimation(numbered("aniBlossom", kind) + suffix);
    blossom->setCompleteListener(
        [=, this](int track, int) { onPlayFlowerAniCompleted(track, blossom, kind, after, suffix); });
    return blossom;
}

void P010_001::onPlayFlowerAniCompleted(int track, QVSkeletonAnimation* blossom, int kind, PitMark next,
                                        const char* suffix) {
    // The listener stays attached while the idle clip loops. Without this check each loop would
    // count as the end of the stage, and a bloomed flower would be counted again.
    if (blossom->getAnimationName(track) != numbered("aniBlossom", kind) + suffix)
        return;
    asSprite(blossom->getUserObject())->setUserTag(static_cast<float>(next));
    blossom->playAnimation(numbered("aniIdle", kind) + suffix, true);
    if (next != kBloomed)
        return;
    Common::sound.play("P010:0021");
    listenToBlossom(blossom);
    playFlowerOpenAni(blossom, kind);
}

void P010_001::playFlowerOpenAni(QVSkeletonAnimation* blossom, int kind) {
    QVSprite* flower = QVSprite::create(kPictures + numbered("blossom", kind) + "_a.png");
    flower->setVisible(false);
    flower->setPosition(blossom->getPosition() + Vec2(0, flower->getContentSize().height / 2));
    // From here on the user object is the flower and no longer the pit.
    blossom->setUserObject(flower);
    blossom->getParent()->addChild(flower, blossom->getLocalZOrder() - 1);
    // Saved once position, parent and depth are final, because a flower dropped outside the basket
    // returns to these values.
    flower->saveCurrentProperties();

    playParticle("particles/magic02.plist", blossom->getParent(), blossom->getPositionWorld(), kParticleZ);
    GameManager::sharedGameManager()->setFlowerUnLock(kind);
    if (++m_flowersBloomed < kFlowers)
        return;
    bringInBasket();
    m_wand->setMoveAble(false);
    m_wand->runAction(sequence(fadeOut(0.3f), hideSelf()));
}

} // namespace vellora
