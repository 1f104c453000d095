/*
 * Holds the gems of a strand in order and moves them to their places on an ellipse. Adding or
 * removing one changes the list and the total weight first; then updateGemPosition settles the
 * layout, and refreshGemDisplay sends the gems from their present angles to the new ones. While
 * the layout reports an overflow after an addition, gems are dropped from the ends. Moves started
 * here share one tag, so that a new layout can stop those under way.
 */
#include "game/necklace/Necklace.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/nodes/DrawNode.h"
#include "framework/utils/QVUtils.h"
#include "game/necklace/EllipseMove.h"
#include "game/necklace/Gem.h"
#include "game/necklace/P006_Necklace.h"

#include <algorithm>

namespace vellora {
namespace {

constexpr int kPendantZ = 100;
constexpr int kBeadZ = 200;
constexpr float kInPlaceAngle = 0.005f;
constexpr float kOvershootAngle = 0.02f;
constexpr float kGlideSeconds = 0.25f;
constexpr float kSpringBackSeconds = 0.1f;
constexpr float kReturnSeconds = 0.5f;
constexpr int kMoveActionTag = 4400;

} // namespace

bool Necklace::init(const EllipseConfig& config) {
    if (!QVLayer::init())
        return false;
    m_config = config;
    const float major = config.getMajor();
    const float end = toRadians(config.getEndAngle());
    const float halfWidth = config.getMinor() * std::sin(end);
    // The size covers the hanging arc alone: with semi-axes 5 and 4 and an end of 45 degrees it is
    // about 5.66 wide and 1.46 high.
    setContentSize({2 * halfWidth, major - major * std::cos(end)});
    m_upperFocus = {halfWidth, major + config.getFocus()};
    m_lowerFocus = {halfWidth, major - config.getFocus()};
    return true;
}

void Necklace::addGem(Gem* gem, int index) {
    m_gems.insert(m_gems.begin() + index, gem);
    adopt(gem);
    m_totalWeight += gem->getWeight();
    while (const int overflow = updateGemPosition())
        delGem(indexToDrop(gem, overflow), true);
    refreshGemDisplay();
    P006_Necklace::praiseNowAndThen();
}

void Necklace::adopt(Gem* gem) {
    // Keeps the gem alive between leaving its old parent and joining this one.
    const Handle<Gem> held = gem;
    gem->stopAllActions();
    // Converted while the gem still has its old parent, on which its world position depends.
    gem->setPosition(convertToNodeSpace(gem->getPositionWorld()));
    gem->removeFromParent(false);
    addChild(gem, gem->getAnchorPoint() == kAnchorMiddle ? kBeadZ : kPendantZ);

    gem->noClickMoveEffect();
    gem->setTouchSwallowsTouches(true);
    gem->setMoveAble(true);
    // The callbacks belong to the scene, so they are set only if the strand is already its direct
    // child when the gem arrives.
    if (auto* scene = dynamic_cast<P006_Necklace*>(getParent())) {
        gem->setOnTouchAble(std::bind_front(&P006_Necklace::onGemOnNecklaceTouchAble, scene));
        gem->setOnWillMoveTo(std::bind_front(&P006_Necklace::onGemOnNecklaceTouchMoved, scene));
        gem->setOnTouchEnded(std::bind_front(&P006_Necklace::onGemOnNecklaceTouchEnded, scene));
    }
}

int Necklace::indexToDrop(const Gem* newGem, int overflow) const {
    const int last = getGemCount() - 1;
    // Drops at the end away from the new gem, so that it stays: with six gems and the new one at
    // 0, gem 5 goes.
    if (newGem == m_gems.front())
        return last;
    if (newGem == m_gems.back() || overflow == kBeginOverflow)
        return 0;
    // With the new gem in the middle the overflowing end loses one; when neither end is singled
    // out, chance decides.
    return overflow == kEndOverflow || QVUtils::randomInt(10) >= 5 ? last : 0;
}

void Necklace::delGem(int index, bool remove) {
    if (!Log::check(index >= 0 && index < getGemCount()))
        return;
    Gem* gem = gemAt(index);
    m_gems.erase(m_gems.begin() + index);
    // Read before the removal below, which may free the gem.
    m_totalWeight -= gem->getWeight();
    // Without `remove` the gem leaves the list but stays a child of the strand.
    if (remove) {
        gem->setVisible(false);
        gem->removeFromParent();
    }
    updateGemPosition();
    refreshGemDisplay();
}

void Necklace::delGem(Gem* gem, bool remove) {
    if (const auto found = std::ranges::find(m_gems, gem); found != m_gems.end())
        delGem(static_cast<int>(found - m_gems.begin()), remove);
}

void Necklace::showGemOnNecklace(bool visible) {
    for (Gem* gem : m_gems)
        gem->setVisible(visible);
}

void Necklace::settleGem(Gem* gem) const {
    gem->stopAllActions();
    gem->setAngle(gem->getNewAngle());
    gem->setPosition(m_config.pointAt(gem->getAngle()));
}

void Necklace::returnGem(Gem* gem) {
    // The shared tag lets refreshGemDisplay stop this move too.
    gem->runAction(tagged(kMoveActionTag, moveTo(kReturnSeconds, gem->getSavedPosition())));
}

void Necklace::refreshGemDisplay() {
    for (Gem* gem : m_gems) {
        // An earlier move that went on would shift the start of this one, and so leave the gem beside its place.
        gem->stopActionByTag(kMoveActionTag);
        const float way = gem->getNewAngle() - gem->getAngle();
        if (m_gems.size() == 1 && std::abs(way) < kInPlaceAngle) {
            gem->setPosition(m_config.pointAt(gem->getNewAngle()));
            return;
        }
        const float overshoot = way > 0 ? kOvershootAngle : -kOvershootAngle;
        // Each part reads its start angle when it begins, so the two add up to the way: for 0.3
        // the gem swings on by 0.32 and back by 0.02.
        TimedAction* glide = sequence(sineOut(EllipseMove::create(kGlideSeconds, &m_config, way + overshoot)),
                                      backOut(EllipseMove::create(kSpringBackSeconds, &m_config, -overshoot)));
        gem->runAction(tagged(kMoveActionTag, glide));
    }
}

void Necklace::drawCurve(int count) {
    DrawNode* dots = DrawNode::create();
    const float minor = m_config.getMinor();
    const float left = minor * std::sin(toRadians(m_config.getBeginAngle()));
    for (int dot = 0; dot < count; ++dot) {
        // `left` is negative, so x runs from 0 in equal steps over the arc's width; with a count
        // of 10 the last dot lies at nine tenths of it.
        const float x = -2 * left * static_cast<float>(dot) / static_cast<float>(count);
        dots->drawPoint({x, m_config.pointAt(std::asin((left + x) / minor)).y}, 1, {0, 0, 0, 255});
    }
    addChild(dots);
}

} // namespace vellora
