/*
 * Plants seeds from the list of packets into the pits. A tap sends a copy of the packet flying to
 * a random empty pit, and a drag pulls a copy out of the list and drops it on the pit under the
 * finger. Both ways mark the pit as planted first and then meet in sow, which gives the pit's seed
 * its picture and kind and attaches a hidden blossom for the wand to bring out. When no pit is
 * empty, the list slides away.
 */
#include "game/garden/P010_001.h"

#include "common/Common.h"
#include "common/menus/ListPull.h"
#include "engine/actions/Actions.h"
#include "framework/skeleton/QVSkeletonAnimation.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/QVScrollLayer.h"

#include <algorithm>

namespace vellora {

namespace {

// The list waits here until the last weed is cleared, when setCompletedCleanGrass slides it to
// kListX.
constexpr float kParkedListX = -300;
constexpr float kListLowering = 78;
constexpr float kShowingSpeed = 600;
constexpr float kCarriedScale = 1.7f;
constexpr int kBlossomAboveSeed = 100;

} // namespace

void P010_001::resetFlowerLayer() {
    placeList(kParkedListX, kListLowering);
}

void P010_001::onFlowerLayerMoveIn() {
    // The exchange clears the flag as it reads it, so the next garden skips the scroll through the
    // packets.
    if (!std::exchange(s_showItemsInScroll, false))
        return;
    const float x = m_list->getPositionX();
    runActionScrollLayer(m_list, {x, m_list->getMaxPosition()}, {x, m_list->getMinPosition()}, kShowingSpeed);
}

void P010_001::listenToItem(QVSprite* packet) {
    packet->setOnTouchAble([this](Node*, QVTouchEvent* event) { return onFlowerScrollItemTouchAble(*event); });
    packet->setOnWillMoveTo(
        [this, packet](Node*, QVTouchEvent* event) { return onFlowerScrollItemWillMoveTo(packet, event); });
    packet->setOnTouchEnded(
        [this, packet](Node*, QVTouchEvent* event) { onFlowerScrollItemTouchEnded(packet, event); });
}

// With no empty pit left nothing is planted, but the packet still bounces in answer to the tap.
void P010_001::chooseItem(QVSprite* packet) {
    clickFlowerIntoPit(packet);
    playItemBounceEffect(packet, kBounceStep);
}

bool P010_001::onFlowerScrollItemTouchAble(const QVTouchEvent& event) {
    if (!acceptItemTouch(event))
        return false;
    stopPlayTipsTimer();
    return true;
}

bool P010_001::onFlowerScrollItemWillMoveTo(QVSprite* packet, QVTouchEvent* event) {
    // Until scrolling is paused the touch may still be meant for the list, so it is only offered
    // to tryToPullOut.
    if (!m_list->isScrollPaused()) {
        tryToPullOut(packet, event, kCarriedScale);
        return false;
    }
    const std::vector<QVSprite*> pits = getEmptyPits();
    const auto under = std::ranges::find_if(pits, [&](QVSprite* pit) { return covers(*pit, event->touch->location); });
    // Rewritten on each move, so a pit that the finger has left again is forgotten before the
    // release.
    packet->setUserData(under == pits.end() ? nullptr : *under);
    return true;
}

// There are three endings: without a pulled copy it may be a tap, with a copy over an empty pit
// the seed is sown, and with a copy anywhere else the packet goes back.
void P010_001::onFlowerScrollItemTouchEnded(QVSprite* packet, QVTouchEvent* event) {
    if (!pulledCopy(packet)) {
        if (packet->isClick() && isListReadyFor(*event) && isItemAvailable(packet, event))
            chooseItem(packet);
    } else if (auto* pit = static_cast<QVSprite*>(packet->getUserData())) {
        // Must come before sow, which ends by looking for empty pits; otherwise the last planting
        // would still find one and leave the list out.
        pit->setUserTag(kPlanted);
        sow(*pit, *packet);
        useUpItem(packet);
    } else {
        Common::sound.play("Common:0012");
        returnItem(packet);
    }
}

std::vector<QVSprite*> P010_001::getEmptyPits() const {
    std::vector<QVSprite*> pits;
    for (int number = 1; number <= kFlowers; ++number) {
        if (QVSprite* pit = getPit(number); hasMark(pit, kEmpty))
            pits.push_back(pit);
    }
    return pits;
}

void P010_001::clickFlowerIntoPit(QVSprite* packet) {
    const std::vector<QVSprite*> pits = getEmptyPits();
    if (pits.empty())
        return;
    // The index runs from 0 to one less than the number of pits, so three empty pits give 0, 1 or
    // 2.
    QVSprite* pit = pits[static_cast<size_t>(QVUtils::randomInt(static_cast<int>(pits.size())))];
    // Reserves the pit during the flight, so that a second tap within those 0.3 seconds chooses
    // another one.
    pit->setUserTag(kPlanted);

    QVSprite* copy = copyItemTo(packet, m_sceneLayout, kCopyZ);
    Common::sound.play("P010:0006");
    copy->runAction(sequence(moveTo(0.3f, getSeed(pit->getTag())->getPositionInNode(m_sceneLayout)),
                             call([this, pit, copy] { onFlowerMoveIntoPit(pit, copy); })));
}

void P010_001::onFlowerMoveIntoPit(QVSprite* pit, QVSprite* copy) {
    // The copy is only hidden, because sow still reads its picture and kind.
    copy->setVisible(false);
    sow(*pit, *copy);
}

void P010_001::sow(const QVSprite& pit, const QVSprite& packet) {
    Common::sound.play("P010:0013");
    std::string picture = packet.getSpriteFileName();
    // The seed's picture is named after the packet's: a path part "UI/blossom3" becomes "seed3".
    QVUtils::replace(picture, "UI/blossom", "seed");
    QVSprite* seed = getSeed(pit.getTag());
    seed->loadSpriteTexture(picture);
    // The tag now holds the kind of flower, from which playStage builds the names of its clips.
    seed->setTag(static_cast<int>(packet.getUserTag()));
    initSeedSkeleton(seed, seed->getTag());
}

void P010_001::initSeedSkeleton(QVSprite* seed, int kind) {
    ++m_seedsPlanted;
    auto* blossom = QVSkeletonAnimation::createWithFile(numbered("game/skeleton/p010/blossom/blossom", kind));
    blossom->setToSetupPose();
    blossom->setVisible(false);
    blossom->setPosition(seed->getPositionInNode(m_sceneLayout));
    m_sceneLayout->addChild(blossom, seed->getLocalZOrder() + kBlossomAboveSeed);
    seed->setVisible(true);
    // This link is what makes strokeSeeds take notice of the seed, so it is set when the blossom
    // is ready.
    seed->setUserObject(blossom);

    playMagicToolScaleAni(3);
    playParticleTwinkle01(m_sceneLayout, seed->getPositionWorld());
    checkBothSeedHavingPit();
    if (m_seedsPlanted == 1)
        m_firstSeed = seed;
    // Only the first seed sown moves the tips on; later ones leave the timer alone.
    if (m_tipStage == TipStage::Seeds) {
        m_tipStage = TipStage::Blooming;
        beginPlayTipsTimer(3);
    }
}

void P010_001::checkBothSeedHavingPit() {
    // Pits are reserved at the tap. If the last two are tapped in quick succession, both landings
    // find no empty pit and both get past this check.
    if (!getEmptyPits().empty())
        return;
    // Two seeds may land one just after the other, and two slides at once would add up.
    m_listLayer->stopAllActions();
    m_listLayer->restoreSavedPosition(0.5f);
}

} // namespace vellora
