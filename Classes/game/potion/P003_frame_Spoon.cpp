/*
 * Plays the second half of the close-up: dragging the spoon to the pan, stirring, pouring and the
 * announcement of the bottle. The finger drags an unseen holder, and the clipped copy of the spoon
 * is placed from the holder's position, so the two must be moved together. When the holder meets
 * the pan's mouth, one timed chain on it runs `startStirring`, `startPouring` and `finish`. A
 * spoon released before that goes back to its resting place.
 */
#include "game/potion/P003_frame.h"

#include "common/Common.h"
#include "common/scene/Staging.h"
#include "engine/actions/Actions.h"
#include "engine/input/NotificationCenter.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/scene/Director.h"
#include "framework/nodes/QVSprite.h"
#include "framework/skeleton/QVSkeletonAnimation.h"

namespace vellora {

namespace {

constexpr Vec2 kSpoonInHolder{204, 206};
/// A touched spoon dips towards the pan.
constexpr Vec2 kHeldShift{-30, -30};
constexpr float kHolderLeft = 391;
constexpr float kHolderTravel = 453;
/// How far the spoon can be touched above its holder.
constexpr float kHandleHeight = 50;
constexpr float kWaitingBeyondWindow = 700;
/// The holder's tag once it has reached the pan.
constexpr int kArrivedTag = 101;
constexpr int kSpoonZ = 2;
constexpr int kPourZ = 100;
constexpr float kSnapSeconds = 0.2f;
/// Takes back the offset of a taken bottle's layer, so that both clipping nodes show the same window.
constexpr Vec2 kStirClipPlace{72, -3};
constexpr Vec2 kStirOffset{-33, 15};

} // namespace

void P003_frame::initSpoon() {
    const Size window = Director::instance().winSize();
    const Size size = m_holder->getContentSize();
    // Saved before the holder is pushed out of the window, since `bringPan` and a failed drag both
    // send it back to this place.
    m_holder->saveCurrentPosition();
    // The range runs from x = 391 to 391 + 453 = 844.
    m_holder->setMoveAbleRect({kHolderLeft, 0, kHolderTravel, window.height});
    m_holder->setCustomizeTouchRect({0, 0, size.width, size.height + kHandleHeight});
    m_holder->setPositionX(window.width + kWaitingBeyondWindow);
    m_holder->setOnTouchAble([this](Node*, QVTouchEvent*) { return onSpoonTouchAble(); });
    m_holder->setOnWillMoveTo([this](Node*, QVTouchEvent* event) { return onSpoonWillMoveTo(event); });
    m_holder->setOnTouchEnded([this](Node*, QVTouchEvent*) { onSpoonTouchEnded(); });

    QVSprite* spoon = getSubSprite("spoon_00");
    m_spoonCopy = static_cast<QVSprite*>(spoon->cloneToNode(m_clipNode, kSpoonZ));
    spoon->setVisible(false);
}

void P003_frame::spoonMoveUpdate() {
    if (m_spoonTouched)
        return;
    std::vector<TimedAction*> wobble;
    // Eight steps of 0.15 s make 1.2 s. The last one returns to 1, so repeated hints don't change
    // the spoon's size.
    for (const float scale : {0.8f, 1.0f, 1.1f, 1.0f, 0.9f, 1.0f, 1.1f, 1.0f})
        wobble.push_back(scaleTo(0.15f, scale));
    m_spoonCopy->runAction(sequence(wobble));
}

Vec2 P003_frame::heldSpoonPosition() const {
    // With the holder at (400, 100) the spoon is held at (400 + 204 - 30, 100 + 206 - 30), which
    // is (574, 276).
    return m_holder->getPosition() + kSpoonInHolder + kHeldShift;
}

void P003_frame::moveSpoon(float seconds, Vec2 place) {
    m_spoonCopy->stopAllActions();
    // The held shift is left out here, so a released spoon rises back by 30 each way relative to
    // its holder.
    m_spoonCopy->runAction(moveTo(seconds, place + kSpoonInHolder));
    m_holder->runAction(moveTo(seconds, place));
}

bool P003_frame::onSpoonTouchAble() {
    m_spoonTouched = true;
    // Moves add up: a holder caught on its way would end up out of reach, far from the spoon that is seen.
    m_holder->stopAllActions();
    m_spoonCopy->stopAllActions();
    // The touch may cut a wobble short at 0.8 or 1.1, so the scale is put right.
    m_spoonCopy->setScale(1);
    Common::sound.play("Common:0040");
    m_spoonCopy->runAction(moveTo(0.1f, heldSpoonPosition()));
    return true;
}

bool P003_frame::onSpoonWillMoveTo(QVTouchEvent* event) {
    m_spoonCopy->setPosition(heldSpoonPosition());
    // The boxes are compared as they are, which needs both nodes to lie in the same coordinate
    // space.
    if (!getSubNode("panMouthArea")->getBoundingBox().intersects(m_holder->getBoundingBox()))
        return true;

    // The tag has to be set before the touch ends, or `onSpoonTouchEnded` would carry the spoon
    // back to its resting place.
    m_holder->setTag(kArrivedTag);
    getSubNode("water001")->setVisible(true);
    uncork();
    moveSpoon(kSnapSeconds, getSubNode("afterOfPour")->getPosition());
    // Stirring starts at 0.2 s, when the snap is over, pouring at 0.7 s and the finish at 6.2 s. A
    // new touch would stop this chain through `onSpoonTouchAble`, so the holder is disabled right
    // after.
    m_holder->runAction(sequence(delay(kSnapSeconds), call([this] { startStirring(); }), delay(0.5f),
                                 call([this] { startPouring(); }), delay(5.5f), call([this] { finish(); })));
    m_holder->setEnabled(false);
    m_holder->endThisTouch(event->touch);
    return true;
}

void P003_frame::onSpoonTouchEnded() {
    if (m_holder->getTag() == kArrivedTag)
        return;
    moveSpoon(kSnapSeconds, m_holder->getSavedPosition());
    Common::sound.play("Common:0012");
}

void P003_frame::uncork() {
    auto* cork = static_cast<QVSprite*>(bottlePart("_b"));
    const Vec2 from = cork->getPosition();
    showClipped(cork, 0);
    // The action runs on the hidden cork and its clipped copy follows, so the cork vanishes at the
    // backdrop's edge. It flies up and to the left, ending 500 left of and 100 above its start.
    cork->runAction(bezierTo(0.5f, from, from + Vec2(-200, 300), from + Vec2(-500, 100)));
    Common::sound.play("Common:0006");
}

void P003_frame::startStirring() {
    QVSprite* mark = getSubSprite("spoon_01");
    for (Node* node : std::initializer_list<Node*>{m_holder, m_spoonCopy, mark})
        node->setVisible(false);

    ClippingNode* clip = makeClip();
    clip->setPosition(kStirClipPlace);
    bottlePart("_0")->addChild(clip);
    m_stirSkeleton = QVSkeletonAnimation::createWithFile("game/skeleton/p003/shao");
    // Without the skeleton the stirring is skipped, but the holder's chain still goes on to pour
    // and finish.
    if (!m_stirSkeleton)
        return;
    // The mark's position is worked out in the clip's space, so the clip has to be placed and
    // attached before this.
    m_stirSkeleton->setPosition(mark->getPositionInNode(clip) + kStirOffset);
    clip->addChild(m_stirSkeleton);
    m_stirSkeleton->playAnimation("aniIdle", true);
    Common::sound.play("P003:0013");
    m_stirSkeleton->setCompleteListener([](int, int loopCount) {
        // The sound accompanies the first two rounds; later loops are silent.
        if (loopCount == 1)
            Common::sound.play("P003:0013");
    });
}

void P003_frame::startPouring() {
    // All bottles hang in one place, so the first stands for any.
    const Node* mark = getSubNode("bottle001_c");
    addParticles("particles/p003pour.plist", mark->getParent()->getParent(), mark->getPosition() + Vec2(0, 40), kPourZ);
}

void P003_frame::finish() {
    const auto announce = [this] {
        // The number itself travels as the pointer's value, so a receiver must cast it back and
        // not dereference it.
        Director::instance().notifications().post(kStartNotification,
                                                  reinterpret_cast<void*>(static_cast<intptr_t>(m_bottleNumber)));
    };
    runAction(sequence(fadeOut(0.4f), call(announce), hideSelf()));
}

} // namespace vellora
