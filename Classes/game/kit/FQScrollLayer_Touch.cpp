/*
 * Decides what a touch on an item becomes: a scroll, a selection, or a copy of the picture that
 * follows the finger. onTouchitem resets m_gesture, onWillMoveitem settles it from the finger's
 * offset, and onTouchEnditem acts on the outcome, while clicks come in separately through
 * onItemClick. m_copy is set as long as a copy is being dragged or is returning, and the list does
 * not scroll in that time. Scrolling resumes after the copy has arrived or a short delay has
 * passed.
 */
#include "game/kit/FQScrollLayer.h"

#include "common/Common.h"
#include "engine/actions/Actions.h"
#include "framework/utils/QVUtils.h"
#include "game/kit/FQBase.h"
#include "game/kit/FQUtility.h"
#include "game/kit/UTSprite.h"

#include <cmath>

namespace vellora {
namespace {

/// A finger that has gone so far up or down is scrolling.
constexpr float kScrollDistance = 10;
constexpr float kDragOutDistance = 10;
constexpr float kDragOutDrift = 20;
constexpr float kCopySeconds = 0.3f;
constexpr float kCopyShrinkSeconds = 0.1f;
// Lets a new drag call off the delayed resumption that an earlier touch has left behind.
constexpr int kResumeActionTag = 6102;

/// One pause for the clicks and selections of all lists.
bool mayChoose() {
    return QVUtils::canClick("scrollItemSelect", 500);
}

} // namespace

void FQScrollLayer::registerItemEvent() {
    for (const QVScrollItem* item : m_list->getItems()) {
        QVBase* frame = item->getContentBase();
        frame->noClickMoveEffect();
        frame->setTouchSwallowsTouches(false);
        frame->setOnTouchAble(std::bind_front(&FQScrollLayer::onTouchitem, this));
        frame->setOnWillMoveTo(std::bind_front(&FQScrollLayer::onWillMoveitem, this));
        frame->setOnMoving(std::bind_front(&FQScrollLayer::onMovingitem, this));
        frame->setOnTouchEnded(std::bind_front(&FQScrollLayer::onTouchEnditem, this));
    }
}

// A copy on its way back blocks new touches until it arrives. One that is fading does not, as
// m_copy is emptied before the fade.
bool FQScrollLayer::onTouchitem(Node* frame, QVTouchEvent* event) {
    // Items that have scrolled out of the window are still there to be hit.
    if (m_disabled || m_copy || !m_list->containsTouchLocation(*event->touch))
        return false;
    m_gesture = Gesture::Undecided;
    if (m_on.itemTouch)
        m_on.itemTouch(frame);
    return true;
}

bool FQScrollLayer::onWillMoveitem(Node* frame, QVTouchEvent* event) {
    if (m_copy) {
        m_list->pauseScroll();
        // The offset counts from the start of the touch, so it is added to the saved position and
        // not to the present one: 100 and an offset of 30 give 130, however many moves came
        // before.
        m_copy->setPosition(m_copy->getSavedPosition() + event->worldOffsetFromStart);
        if (m_on.itemMoving && m_on.itemMoving(this))
            destorySelectCloneItem(kCopySeconds);
    } else if (m_gesture == Gesture::Undecided) {
        // Tested before the drag, and final for this touch: once the finger is more than 10 up or
        // down, going right no longer pulls out a copy.
        if (std::abs(event->worldOffsetFromStart.y) > kScrollDistance)
            m_gesture = Gesture::Scroll;
        else if (!m_list->isScrollPaused() && m_able.move && !m_disabled &&
                 event->isDragOutRight(kDragOutDrift, kDragOutDrift, kDragOutDistance))
            startDragOut(frame, event);
    }
    return false;
}

void FQScrollLayer::startDragOut(Node* frame, QVTouchEvent* event) {
    m_gesture = Gesture::DragOut;
    // Must come before the cloning, as it points m_selectedPicture at the picture in the frame.
    // Further down that pointer moves on to the copy, which is what the callbacks then get.
    choose(frame);

    QVSprite* copy = UTSprite::cloneQVSprite(m_selectedPicture, true);
    // The copy joins the list's parent, so its place is converted to that space. The position
    // saved next is the base for each move and the goal of sendCopyBack.
    copy->setPosition(m_selectedPicture->getPositionInNode(getParent()));
    copy->saveCurrentPosition();
    getParent()->addChild(copy, FQBase::kFrontZ);
    copy->runAction(scaleTo(kCopySeconds, copy->getScale() * m_itemEffect.scale));
    m_copy = m_selectedPicture = copy;
    // A touch that ended less than 0.3 seconds ago may still be waiting to resume scrolling, which
    // would undo the pause below.
    stopAllActionsByTag(kResumeActionTag);
    m_list->pauseScroll();

    if (m_on.itemMoveStart && m_on.itemMoveStart(this, event)) {
        // Dropped before the touch is ended, so that onTouchEnditem, should it follow, finds no
        // copy and does not ask itemMoveEnded about a cancelled drag.
        destorySelectCloneItem(kCopySeconds);
        QVBase::convertToQVBase(frame)->endThisTouch(event->touch);
    }
}

// An undecided touch selects if the list allows it. A copy goes back when itemMoveEnded is unset
// or answers false. What remains, such as a scroll or an accepted copy, leads to the delayed
// resumption.
void FQScrollLayer::onTouchEnditem(Node* frame, QVTouchEvent* event) {
    if (m_able.select && m_gesture == Gesture::Undecided) {
        onItemSelect(frame);
    } else if (m_copy && !(m_on.itemMoveEnded && m_on.itemMoveEnded(this, event))) {
        sendCopyBack();
    } else {
        destorySelectCloneItem(kCopySeconds);
        runAction(tagged(kResumeActionTag, sequence(delay(kCopySeconds), call([this] { resumeScrolling(); }))));
    }
    m_selectedPicture = nullptr;
}

void FQScrollLayer::sendCopyBack() {
    if (!m_copy)
        return;
    Common::sound.play("Common:0012");
    // The copy belongs to the list's parent and may outlive the list, hence the weak reference.
    const auto arrive = [list = Weak<FQScrollLayer>(this)] {
        if (!list)
            return;
        list->m_copy = nullptr;
        list->resumeScrolling();
    };
    m_copy->runAction(sequence(moveTo(kCopySeconds, m_copy->getSavedPosition()),
                               scaleTo(kCopyShrinkSeconds, m_copy->getSavedScale()), call(arrive), removeSelf()));
}

void FQScrollLayer::destorySelectCloneItem(float seconds) {
    // Emptied first, so a second call does nothing and the fading copy no longer depends on the
    // list.
    QVSprite* copy = std::exchange(m_copy, nullptr);
    if (!copy)
        return;
    if (seconds > 0)
        copy->runAction(sequence(fadeOut(seconds), removeSelf()));
    else
        copy->removeFromParent();
}

void FQScrollLayer::choose(Node* frame) {
    Common::sound.play("Common:0004");
    // The index is replaced first because the next line looks up the item with it. Choosing 2,
    // then 5, leaves 2 as the previous index; choosing 5 again makes both 5.
    m_previousIndex = std::exchange(m_selectedIndex, frame->getTag());
    m_previousItem = std::exchange(m_selectedItem, m_list->getItem(m_selectedIndex));
    m_selectedPicture = static_cast<QVSprite*>(FQUtility::ChildrenByTag(frame, kPictureTag));
}

void FQScrollLayer::onItemClick(Node* frame, QVTouchEvent* event) {
    if (m_disabled || !mayChoose() || !m_able.click)
        return;
    choose(frame);
    bounce(m_selectedPicture);
    if (m_on.itemClick)
        m_on.itemClick(this, event);
}

void FQScrollLayer::onItemSelect(Node* frame) {
    if (m_disabled || !mayChoose())
        return;
    // Has to precede choose, which replaces m_selectedItem, and effectItem, so that an item
    // selected twice keeps its effect.
    if (m_selectedItem)
        unEffectItem(m_selectedItem);
    choose(frame);
    bounce(m_selectedPicture);
    effectItem(m_selectedItem);
    if (m_on.itemSelect)
        m_on.itemSelect(this);
}

void FQScrollLayer::effectItem(QVScrollItem* item) const {
    item->getContentBase()->setOpacityAndChildren(m_itemEffect.opacity);
    item->getContentBase()->setColorAndChildren(m_itemEffect.color);
}

void FQScrollLayer::unEffectItem(QVScrollItem* item) {
    item->getContentBase()->setOpacityAndChildren(255);
    item->getContentBase()->setColorAndChildren(kWhite);
}

} // namespace vellora
