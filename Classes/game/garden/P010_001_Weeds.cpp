/*
 * Puts animated weeds in place of the grass pictures and clears each after enough strokes of the
 * wand. The placeholder's picture selects a row of the table of kinds, which gives the idle clip,
 * the occasional antics and the death clip. Afterwards the idle clip on track 0 is the only record
 * of the kind, and withering looks it up there. Clearing the last weed switches the scene to
 * planting and brings in the list of packets.
 */
#include "game/garden/P010_001.h"

#include "common/Common.h"
#include "common/rewards/ProgressBar.h"
#include "engine/actions/Actions.h"
#include "framework/skeleton/QVSkeletonAnimation.h"
#include "framework/utils/QVUtils.h"

#include <algorithm>

namespace vellora {

namespace {

constexpr int kAnticsTag = 3356;
constexpr int kLongestWait = 5;

struct WeedKind {
    const char* picture; ///< Of the placeholder.
    const char* idle;
    const char* antics; ///< Null, as is `death`, for plain grass.
    int longestRest;    ///< Seconds after the antics.
    const char* death;
};

// The last kind is that of any other picture.
constexpr WeedKind kKinds[] = {
    {"grass01.png", "aniGrass", nullptr, 0, nullptr},
    {"grass02.png", "aniGrass01", "aniGrass01jump", 3, "aniGrass01die"},
    {"", "aniGrass02", "aniGrass02look", 4, "aniGrass02die"},
};

const WeedKind& kindOf(const QVSprite& placeholder) {
    // The search stops short of the last row, so an unmatched picture yields that row and the
    // result can be dereferenced without a check.
    return *std::find_if(std::begin(kKinds), std::end(kKinds) - 1, [&](const WeedKind& kind) {
        return placeholder.getSpriteFileName() == std::string(GardenScene::kPictures) + kind.picture;
    });
}

// Gives whole seconds from 1 up to and including `seconds`.
TimedAction* waitUpTo(int seconds) {
    return delay(static_cast<float>(QVUtils::randomInt(seconds) + 1));
}

void bringToLife(QVSkeletonAnimation* weed, const WeedKind& kind) {
    weed->playAnimation(kind.idle, true);
    // Only the clip says which kind it is, and the talk takes its still before the first frame.
    weed->update(0);
    if (!kind.antics)
        return;
    // The waits are drawn once per weed, when the sequence is built, and repeat unchanged.
    // Different draws keep the weeds from moving in step.
    TimedAction* before = waitUpTo(kLongestWait);
    // Track 1 leaves the idle clip on track 0, where wither reads it.
    TimedAction* antics = call([weed, clip = kind.antics] { weed->playAnimation(clip, false, 1); });
    weed->runAction(tagged(kAnticsTag, repeatForever(sequence(before, antics, waitUpTo(kind.longestRest)))));
}

void wither(QVSkeletonAnimation* weed) {
    const std::string playing = weed->getPlayingAnimationName(0);
    const WeedKind* kind = std::ranges::find(kKinds, playing, &WeedKind::idle);
    if (kind == std::end(kKinds))
        return;
    Common::sound.play("P010:0010");
    if (kind->death) {
        Common::sound.play("P010:0011");
        weed->playAnimation(kind->death);
    }
    // Plain grass is gone after 0.4 seconds. The other kinds first get a second for their death
    // clip, 1.4 in all.
    weed->runAction(sequence(delay(kind->death ? 1 : 0), fadeOut(0.4f), hideSelf()));
}

} // namespace

void P010_001::initFlowSkeleton() {
    for (int number = 1; number <= kWeeds; ++number) {
        const std::string name = numbered("grass", number);
        QVSkeletonAnimation* weed = QVSkeletonAnimation::createWithFile("game/skeleton/p010/grassflow/grassdemon");
        // The placeholder's picture must be read before the next line replaces it. The weed takes
        // over its name, by which strokeWeeds finds it.
        bringToLife(weed, kindOf(*m_sceneLayout->getSubSprite(name)));
        m_sceneLayout->replaceSubNode(name, weed);
        weed->setOpacity(255);
        weed->setUserTag(kUnstroked);
        weed->setUserString("0");
    }
    // The seeds count strokes in the same way as the weeds, so their counters start here too.
    for (int number = 1; number <= kFlowers; ++number)
        getSeed(number)->setUserString("0");
}

void P010_001::strokeWeeds(const Rect& workingArea) {
    for (int number = 1; number <= kWeeds; ++number) {
        QVSkeletonAnimation* weed = m_sceneLayout->getSubSkeleton(numbered("grass", number));
        // A withering weed stays visible for a while, so the mark is needed to keep it from being
        // cleared and counted twice. countStroke comes last because it changes the count, and only
        // a stroke that reaches the weed may do so.
        if (weed->isVisible() && !hasMark(weed, kStroked) && workingArea.contains(weed->getPositionInNode(m_wand)) &&
            countStroke(weed, kStrokesNeeded))
            clearWeed(weed);
    }
}

void P010_001::clearWeed(QVSkeletonAnimation* weed) {
    playParticle("particles/twinkle04.plist", weed->getParent(), weed->getPositionWorld(), kParticleZ);
    weed->setUserTag(kStroked);
    // Otherwise the antics could start again over the death clip. Stopping by tag touches no other
    // action.
    weed->stopActionByTag(kAnticsTag);
    wither(weed);
    ++m_grassCleared;
    setCompletedCleanGrass();
}

void P010_001::setCompletedCleanGrass() {
    // Each weed is counted once, so the steps below run once, at the fifteenth.
    if (m_grassCleared < kWeeds)
        return;
    Common::sound.play("P010:0003_princess");
    playParticle("particles/magic.plist", this, m_winSize.center(), kParticleZ);
    m_phase = Phase::Flowers;
    m_tipStage = TipStage::Seeds;
    m_progressBar->addProgress(kStepProgress);

    Common::sound.play("Common:0002");
    // kListX is a world coordinate and is converted to the parent's space; the height stays as it
    // is.
    const Vec2 shown{m_listLayer->getParent()->convertToNodeSpace({kListX, 0}).x, m_listLayer->getPositionY()};
    m_listLayer->runAction(sequence(moveTo(0.3f, shown), call([this] { onFlowerLayerMoveIn(); })));
    beginPlayTipsTimer(6);
}

} // namespace vellora
