/*
 * Runs the scrolling list of guests and moves guests between it and the chairs. A touch on an item
 * can become a scroll, a tap that picks a chair by itself, or an upward drag that pulls the guest
 * out to be dropped on a chair. During a drag the hidden item follows the finger and the model
 * follows the item. Items carry no pointer to their guest: a list index stands for the nth guest
 * without a chair, so list order and seating must agree, and the list is closed while it is being
 * edited.
 */
#include "game/tea/P011.h"

#include "common/menus/LockHelper.h"
#include "engine/actions/Actions.h"
#include "framework/widgets/QVScrollLayer.h"

namespace vellora {
namespace {

constexpr float kPressedScale = 1.05f;
constexpr float kPulledOutScale = 0.1f;
constexpr float kCarriedScale = 0.3f;
constexpr float kListEditSeconds = 0.3f;
constexpr float kReappearSeconds = 0.2f;

} // namespace

void P011::initCharaOfBottomPanel() {
    for (int index = 0; const QVScrollItem* item : m_charaList->getItems()) {
        // The tag keeps the item's starting index, which the lock check needs, as list indices
        // shift when guests sit down.
        item->getContentBase()->setUserTag(static_cast<float>(index++));
        makeDraggable(item->getContentBase(), &P011::onCharaScrollItemTouchAble, &P011::onCharaScrollItemWillMoveTo,
                      &P011::onCharaScrollItemTouchEnded);
    }
    m_decoList->setVisible(false);
    scrollInitUp();
}

bool P011::onCharaScrollItemTouchAble(Node* item, QVTouchEvent* event) {
    // Refuses while the list is being edited, another guest is in hand or flying back, or the
    // touch lies outside the list itself.
    if (!m_charaListOpen || m_draggingChara || m_charaList->isScrollPaused() ||
        !m_charaList->containsTouchLocation(*event->touch))
        return false;
    // Just a placeholder that makes the list refuse a second finger; the real guest is set in
    // pullCharaOut.
    m_draggingChara = m_charas.front();
    item->setScale(convertToQVBase(item)->getSavedScale() * kPressedScale);
    return true;
}

bool P011::onCharaScrollItemWillMoveTo(Node* item, QVTouchEvent* event) {
    // A paused scroll means an item has already been pulled out, so it simply goes on following
    // the finger.
    if (m_charaList->isScrollPaused())
        return true;
    // Drops the placeholder. If the item turns out to be locked, this null tells the end handler
    // that there is nothing to drop.
    m_draggingChara = nullptr;
    if (!event->isDragOutUp(20, 20, 10))
        return false;

    m_charaList->pauseScroll();
    m_charaList->updateScrollPosition(0, 0);
    if (isCharaUnlocked(item, event))
        pullCharaOut(item, event->touch->location);
    else
        convertToQVBase(item)->endThisTouch();
    return false;
}

void P011::onCharaScrollItemTouchEnded(Node* item, QVTouchEvent* event) {
    convertToQVBase(item)->restoreSavedScale();
    // The pause marks a touch that became an upward drag. It ends here even when a locked item was
    // refused.
    if (m_charaList->isScrollPaused()) {
        m_charaList->resumeScroll();
        if (m_draggingChara)
            dropChara(item, event->touch->location);
        return;
    }
    m_draggingChara = nullptr;
    if (m_charaList->isClick() && isCharaUnlocked(item, event))
        seatCharaByTap(item);
}

bool P011::isCharaUnlocked(Node* item, QVTouchEvent* event) {
    const int index = static_cast<int>(convertToQVBase(item)->getUserTag());
    return LockHelper::onLockItemClick(item, event, LockCategory::Chara, index, this);
}

void P011::pullCharaOut(Node* item, Vec2 finger) {
    // The hidden item glides to a spot above the finger, and the model follows it there.
    item->runAction(moveTo(0.1f, item->getParent()->convertToNodeSpace(finger) + kAboveFinger));
    item->setVisible(false);

    // The index is looked up while the item is still in the list and the guest has no chair; both
    // are needed to find the right guest.
    m_draggingChara = getCharaFromListView(m_charaList->getItemIndex(item));
    m_draggingChara->playIdleClip(false);
    ModelBase* model = m_draggingChara->getModel();
    model->setPosition(convertToQVBase(item)->getPositionInNode(m_sceneLayout));
    model->setScale(kPulledOutScale);
    model->followNode(item);
    m_sceneLayout->addChild(model);
    setDraggingObjectZorder(model);
    model->runAction(scaleTo(0.3f, kCarriedScale));
}

void P011::dropChara(Node* item, Vec2 finger) {
    item->stopAllActions();
    // Once seated, the item stays hidden where it was dropped; exchangeListItems takes it out of
    // the list.
    if (P011Chair* chair = chairAt(finger); chair && putCharaToChair(m_draggingChara, chair, false)) {
        m_draggingChara = nullptr;
        return;
    }
    QVBase* content = convertToQVBase(item);
    content->setEnabled(false, false);
    // m_draggingChara stays set during the flight, which keeps other items from being picked up
    // until the model is gone.
    item->runAction(sequence(moveTo(kFlyBackSeconds, content->getSavedPosition()), call([this, item, content] {
                                 m_draggingChara->getModel()->followNode(nullptr);
                                 hideChara(std::exchange(m_draggingChara, nullptr));
                                 item->setVisible(true);
                                 content->setEnabled(true, false);
                             })));
}

void P011::seatCharaByTap(Node* item) {
    // Null when both side chairs have busy guests; the tap then does nothing.
    P011Chair* chair = clickIconToSelectChair();
    P011Chara* chara = getCharaFromListView(m_charaList->getItemIndex(item));
    if (!chair || !chara)
        return;
    chara->playIdleClip(false);
    if (putCharaToChair(chara, chair, false))
        item->setVisible(false);
}

void P011::exchangeListItems(P011Chara* seated, P011Chara* left) {
    // Closed until the last edit is done, since a touch in between would read an index that no
    // longer matches the guests.
    setCharaListOpen(false);
    m_charaList->removeItem(seated->getScrollItem(), kListEditSeconds, false, [this, left](QVScrollLayer*) {
        if (!left)
            return setCharaListOpen(true);
        QVBase* content = left->getScrollItem()->getContentBase();
        // It still lies, hidden, wherever it was dropped.
        content->restoreSavedPosition();
        // The index is worked out after the removal and with the new guest already seated, so it
        // fits the shortened list.
        m_charaList->insertItem(calcScrollIndex(left), left->getScrollItem(), kListEditSeconds,
                                [this, content](QVScrollLayer*) {
                                    markCharaLocks();
                                    content->runActionFadeIn(kReappearSeconds);
                                    setCharaListOpen(true);
                                });
    });
}

void P011::setCharaListOpen(bool open) {
    // Being disabled is not enough: the panel enables all that it holds whenever it comes to rest.
    m_charaListOpen = open;
    m_charaList->setEnabled(open, true);
}

// Counts guests without a chair in m_charas order. With the princess seated, A free, B seated and
// C free, index 1 passes A and gives C. Null comes back for a negative index or when everyone is
// seated.
P011Chara* P011::getCharaFromListView(int index) const {
    P011Chara* found = nullptr;
    for (P011Chara* chara : m_charas) {
        if (!chara->getChair() && index-- >= 0)
            found = chara;
    }
    return found;
}

// The reverse of getCharaFromListView: the number of chairless guests ahead of this one. In the
// same example C gets 1. Whether chara itself has a chair makes no difference.
int P011::calcScrollIndex(const P011Chara* chara) const {
    int index = 0;
    for (const P011Chara* other : m_charas) {
        if (other == chara)
            break;
        index += other->getChair() ? 0 : 1;
    }
    return index;
}

} // namespace vellora
