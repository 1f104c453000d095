/*
 * Gives a scene node its touch abilities and passes touch events to the callbacks set on it.
 * Setting a click or move callback also derives the matching ability flag, and switching an
 * ability on while the node runs adds the touch listener. The doEvent methods are the way back
 * out: notifications do nothing without a callback, while questions are then answered with yes.
 */
#include "framework/touch/QVBase.h"

#include "engine/core/Scheduler.h"
#include "engine/input/Listeners.h"
#include "engine/scene/Director.h"

namespace vellora {
namespace {

/// Calls a copy, since the callback may replace itself.
template <class Callback, class Argument>
void tell(Callback callback, Node* node, Argument argument) {
    if (callback)
        callback(node, argument);
}

bool ask(QVBase::TouchQuestion callback, Node* node, QVTouchEvent* event) {
    // With no callback the answer is yes, so touches and moves are allowed unless a callback
    // refuses them.
    return !callback || callback(node, event);
}

} // namespace

QVBase::QVBase(Node& node) : m_node(node) {}

// The touch, the listener and the scheduled calls must all be given up here, or they could still
// reach the object after it is gone.
QVBase::~QVBase() {
    letGoOfTouch();
    // Virtual calls in a destructor do not reach derived overrides; the qualified name makes that
    // plain.
    QVBase::removeTouchEventListener();
    Director::instance().scheduler().unscheduleAll(this);
}

QVBase* QVBase::convertToQVBase(Node* node) {
    // Gives null for a null node as well as for one that is not a QVBase, so nodeQVInstanceType
    // answers kOtherInstance for both.
    return dynamic_cast<QVBase*>(node);
}

QVBase::InstanceType QVBase::nodeQVInstanceType(Node* node) {
    const QVBase* base = convertToQVBase(node);
    return base ? base->getQVInstanceType() : kOtherInstance;
}

// Looks at direct children only; a framework node beneath a plain child is not found.
std::vector<QVBase*> QVBase::frameworkChildren() const {
    std::vector<QVBase*> children;
    for (Node* child : m_node.getChildren())
        if (QVBase* base = convertToQVBase(child))
            children.push_back(base);
    return children;
}

void QVBase::setClickAble(bool able) {
    m_gestures.clickAble = able;
    listenIfRunning(able);
}

void QVBase::setMoveAble(bool able) {
    m_gestures.moveAble = able;
    listenIfRunning(able);
}

void QVBase::setZoomAble(bool able, bool anchorAtMidpoint) {
    m_gestures.zoomAble = able;
    // Zooming and rotating share this one setting, so the later call decides it for both, even a
    // call that switches its ability off.
    m_anchorAtMidpoint = anchorAtMidpoint;
    // Zooming needs the touch listener, which setClickAble adds on a running node. Switching zoom
    // off leaves the click ability on.
    if (able)
        setClickAble(true);
}

void QVBase::setRotateAble(bool able, bool anchorAtMidpoint) {
    m_gestures.rotateAble = able;
    m_anchorAtMidpoint = anchorAtMidpoint;
    if (able)
        setClickAble(true);
}

// Before the node runs, only the ability flag is recorded. Switching an ability off does not
// remove the listener, which other abilities may still need.
void QVBase::listenIfRunning(bool abilitySwitchedOn) {
    if (abilitySwitchedOn && m_node.isRunning())
        autoAddTouchEventListener();
}

void QVBase::setOnClick(TouchCallback callback) {
    m_on.click = std::move(callback);
    // Derived from both callbacks, so clearing one keeps clicks on while the other is set. The new
    // callback must be stored first.
    setClickAble(m_on.click || m_on.doubleClick);
}

void QVBase::setOnDoubleClick(TouchCallback callback) {
    m_on.doubleClick = std::move(callback);
    setClickAble(m_on.click || m_on.doubleClick);
}

void QVBase::setOnWillMoveTo(TouchQuestion callback) {
    m_on.willMoveTo = std::move(callback);
    deriveMoveAble();
}

void QVBase::setOnMoving(TouchCallback callback) {
    m_on.moving = std::move(callback);
    deriveMoveAble();
}

void QVBase::setOnMoveEnded(TouchCallback callback) {
    m_on.moveEnded = std::move(callback);
    deriveMoveAble();
}

// One remaining callback is enough: clearing the moving callback while a move-ended one is set
// keeps the node movable.
void QVBase::deriveMoveAble() {
    setMoveAble(m_on.willMoveTo || m_on.moving || m_on.moveEnded);
}

bool QVBase::doEventTouchAble(Node* node, QVTouchEvent* event) {
    return ask(m_on.touchAble, node, event);
}

void QVBase::doEventClick(Node* node, QVTouchEvent* event) {
    tell(m_on.click, node, event);
}

void QVBase::doEventDblClick(Node* node, QVTouchEvent* event) {
    tell(m_on.doubleClick, node, event);
}

bool QVBase::doEventWillMoveTo(Node* node, QVTouchEvent* event) {
    return ask(m_on.willMoveTo, node, event);
}

void QVBase::doEventMoving(Node* node, QVTouchEvent* event) {
    tell(m_on.moving, node, event);
}

void QVBase::doEventMoveEnded(Node* node, QVTouchEvent* event) {
    tell(m_on.moveEnded, node, event);
}

void QVBase::doEventSelected(Node* node, bool selected) {
    tell(m_on.selected, node, selected);
}

void QVBase::doEventTouchEnded(Node* node, QVTouchEvent* event) {
    tell(m_on.touchEnded, node, event);
}

void QVBase::doEventTouchCancelled(Node* node, QVTouchEvent* event) {
    tell(m_on.touchCancelled, node, event);
}

} // namespace vellora
