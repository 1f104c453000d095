#include "engine/actions/Actions.h"
#include "game/necklace/Gem.h"
#include "game/necklace/Necklace.h"
#include "game/necklace/P006_Necklace.h"

// Where a dropped gem goes, and dragging one that is strung. That stays its strand's child to keep its touch, so a
// double stands in for it above everything else.

namespace vellora {
namespace {

/// The user tags of a gem that is held.
constexpr float kStillStrung = 4401;
constexpr float kPulledOff = 4402;
constexpr float kPullOffDistance = 50;

constexpr float kReachAboveAndBelow = 10;
constexpr float kReachOfFocalSum = 60;
constexpr float kFlyInSeconds = 0.2f;
constexpr float kThrowAwaySeconds = 0.1f;

Necklace* strandOf(const Gem* gem) {
    return static_cast<Necklace*>(gem->getParent());
}

/// The list position in the middle of the first run of gems under the box; -1 when it covers none.
int indexAmongCovered(const Necklace& necklace, const Rect& box) {
    int first = -1;
    int last = -1;
    for (int index = 0; Gem * gem : necklace.getGems()) {
        if (gem->getContentRectInWorld().intersects(box)) {
            first = first < 0 ? index : first;
            last = index;
        } else if (first >= 0) {
            break;
        }
        ++index;
    }
    return first < 0 ? -1 : (first + last + 1) / 2;
}

bool isNearCord(const Necklace& necklace, Vec2 point) {
    const float focalSum =
        distanceBetween(point, necklace.getUpperFocus()) + distanceBetween(point, necklace.getLowerFocus());
    return point.y >= -kReachAboveAndBelow && point.y < necklace.getContentSize().height + kReachAboveAndBelow &&
           std::abs(focalSum - 2 * necklace.getConfig().getMajor()) < kReachOfFocalSum;
}

} // namespace

bool P006_Necklace::isGemToInsert(QVSprite* sprite, Necklace* necklace) {
    if (const int index = indexAmongCovered(*necklace, sprite->getContentRectInWorld()); index >= 0) {
        m_insertion = {necklace, index, necklace->getInsertAngle(index)};
        return true;
    }
    const Vec2 point = sprite->getPositionInNode(necklace);
    if (!isNearCord(*necklace, point))
        return false;
    const bool onTheLeft = point.x <= necklace->getContentSize().width / 2;
    m_insertion = {necklace, onTheLeft ? 0 : necklace->getGemCount(), necklace->getApproximateAngle(point)};
    return true;
}

bool P006_Necklace::findInsertion(QVSprite* sprite, Necklace* first) {
    if (m_status != kBothStrands)
        return isGemToInsert(sprite, m_status == kSmallStrand ? m_smallNecklace : m_largeNecklace);
    return isGemToInsert(sprite, first) ||
           isGemToInsert(sprite, first == m_smallNecklace ? m_largeNecklace : m_smallNecklace);
}

void P006_Necklace::flyToInsertion(Gem* gem, std::function<void()> then) {
    const Necklace* necklace = m_insertion.necklace;
    const Vec2 world = necklace->convertToWorldSpace(necklace->getConfig().pointAt(m_insertion.angle));
    // Stringing stops the gem's actions, so nothing can follow it as a step of its own.
    const auto arrive = [this, gem, insertion = m_insertion, then = std::move(then)] {
        stringGem(gem, insertion);
        then();
    };
    gem->runAction(
        sequence(spawn(moveTo(kFlyInSeconds, gem->getParent()->convertToNodeSpace(world)), scaleTo(kFlyInSeconds, 1)),
                 call(arrive)));
}

bool P006_Necklace::onGemOnNecklaceTouchAble(Node* node, QVTouchEvent*) {
    if (!isAtLeisure())
        return false;
    auto* gem = static_cast<Gem*>(node);
    // Caught in a glide, it would otherwise go back to a place that is not its own.
    strandOf(gem)->settleGem(gem);
    gem->setUserTag(kStillStrung);
    gem->saveCurrentPosition();
    enableItemsInGame(false, gem);
    return true;
}

bool P006_Necklace::onGemOnNecklaceTouchMoved(Node* node, QVTouchEvent*) {
    auto* gem = static_cast<Gem*>(node);
    if (gem->getUserTag() != kStillStrung ||
        distanceBetween(gem->getPosition(), gem->getSavedPosition()) <= kPullOffDistance)
        return true;
    strandOf(gem)->delGem(gem, false);
    gem->setUserTag(kPulledOff);
    gem->setVisible(false);

    QVSprite* standIn = QVSprite::create(gem->getSpriteFileName());
    standIn->setAnchorPoint(gem->getAnchorPoint());
    standIn->setPosition(gem->getPositionWorld());
    addChild(standIn, kDoubleZ);
    standIn->followNode(gem, {0, 0}, true, true);
    m_inHand = standIn;
    return true;
}

void P006_Necklace::onGemOnNecklaceTouchEnded(Node* node, QVTouchEvent*) {
    auto* gem = static_cast<Gem*>(node);
    if (gem->getUserTag() == kStillStrung) {
        Necklace::returnGem(gem);
        enableItemsInGame(true);
        return;
    }
    const auto dismissDouble = [this, gem = Weak<Gem>(gem)] {
        if (gem)
            gem->setVisible(true);
        removeNodeInHand();
    };
    if (!findInsertion(gem, strandOf(gem))) {
        dismissDouble();
        enableItemsInGame(true, gem);
        gem->runAction(sequence(fadeOut(kThrowAwaySeconds), removeSelf()));
        return;
    }
    flyToInsertion(gem, [] {});
    runActionDelay(kStringingSeconds, [this, dismissDouble] {
        dismissDouble();
        enableItemsInGame(true);
    });
}

} // namespace vellora
