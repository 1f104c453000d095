/*
 * Connects the node's touch handlers to the event dispatcher and disconnects them again. With
 * automatic registration on, entering adds a one-by-one listener for clicks and drags and an
 * all-at-once listener for pinches, each only if the node's abilities call for it; leaving resets
 * the tracked touch and then removes the listeners. A set listener handle means "registered", so
 * adding twice changes nothing.
 */
#include "framework/touch/QVBase.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace vellora {
namespace {

EventDispatcher& events() {
    return Director::instance().events();
}

template <class T>
void forget(Handle<T>& listener) {
    if (listener)
        events().removeListener(listener);
    // The empty handle is what lets `addTouchEventListener` register a new listener later.
    listener.reset();
}

/// A listener's callback that runs a handler, and holds the node meanwhile, since the handler may remove it.
template <class Result, class Argument>
std::function<Result(const Argument&)> bound(QVBase* base, Result (QVBase::*handler)(const Argument&)) {
    return [base, handler](const Argument& argument) {
        const Handle<Node> held = base->nodeInstance();
        return (base->*handler)(argument);
    };
}

} // namespace

void QVBase::doOnEnter() {
    autoAddTouchEventListener();
}

// With automatic registration off, the listeners and the tracked touch outlast the exit, and
// removing them is left to the caller.
void QVBase::doOnExit() {
    if (!m_autoRegister)
        return;
    resetTracking();
    removeTouchEventListener();
}

// Only stores the choice: turning it on registers nothing until `autoAddTouchEventListener` next
// runs, and turning it off removes nothing.
void QVBase::setAutoRegisterTouchEventListener(bool automatic, bool recursive) {
    m_autoRegister = automatic;
    if (recursive)
        for (QVBase* child : frameworkChildren())
            child->setAutoRegisterTouchEventListener(automatic, true);
}

void QVBase::autoAddTouchEventListener() {
    if (m_autoRegister)
        addTouchEventListener(isClickAble() || isMoveAble(), isZoomAble() || isRotateAble());
}

void QVBase::addTouchEventListener(bool oneByOne, bool allAtOnce) {
    // The dispatcher goes on reporting a finger whose touch was ended by force, even after another has taken over.
    const auto ownFingerOnly = [this](void (QVBase::*handler)(const Touch&)) {
        return [this, handle = bound(this, handler)](const Touch& touch) {
            if (!m_touch.inProgress || touch.id == m_touch.trackedId)
                handle(touch);
        };
    };
    if (oneByOne && !m_oneByOneListener) {
        m_oneByOneListener = autoNew<TouchListener>();
        m_oneByOneListener->swallows = m_gestures.swallows;
        m_oneByOneListener->onBegan = bound(this, &QVBase::touchBegan);
        m_oneByOneListener->onMoved = ownFingerOnly(&QVBase::touchMoved);
        m_oneByOneListener->onEnded = ownFingerOnly(&QVBase::touchEnded);
        m_oneByOneListener->onCancelled = ownFingerOnly(&QVBase::touchCancelled);
        addListener(m_oneByOneListener);
        // An advertisement that starts during a touch ends it through `endThisTouch`. This
        // listener is added and removed together with the one-by-one listener.
        m_adListener = events().addCustomListener(kAdStartedEvent, [this](void*) {
            if (m_touch.inProgress && !m_touch.stopped)
                endThisTouch();
        });
    }
    if (allAtOnce && !m_allAtOnceListener) {
        m_allAtOnceListener = autoNew<MultiTouchListener>();
        m_allAtOnceListener->onBegan = bound(this, &QVBase::touchesBegan);
        m_allAtOnceListener->onMoved = bound(this, &QVBase::touchesMoved);
        m_allAtOnceListener->onEnded = bound(this, &QVBase::touchesEnded);
        m_allAtOnceListener->onCancelled = bound(this, &QVBase::touchesCancelled);
        addListener(m_allAtOnceListener);
    }
}

// Priority 0 stands for registration with the node itself; any other number registers the listener
// under that fixed priority.
void QVBase::addListener(Listener* listener) {
    if (m_gestures.priority != 0)
        events().addListenerWithPriority(listener, m_gestures.priority);
    else
        events().addListener(listener, &m_node);
}

void QVBase::removeTouchEventListener() {
    forget(m_adListener);
    forget(m_oneByOneListener);
    forget(m_allAtOnceListener);
}

// Listeners that were registered with the node keep that form: the call then returns without even
// storing the number. Going from 3 to 5 takes effect at once, but going from 0 to 5 needs the call
// to come before registration.
void QVBase::setTouchPriority(int priority) {
    if (m_gestures.priority == 0 && (m_oneByOneListener || m_allAtOnceListener))
        return;
    m_gestures.priority = priority;
    if (m_oneByOneListener)
        events().setPriority(m_oneByOneListener, priority);
    if (m_allAtOnceListener)
        events().setPriority(m_allAtOnceListener, priority);
}

void QVBase::setTouchSwallowsTouches(bool swallows) {
    m_gestures.swallows = swallows;
    if (m_oneByOneListener)
        m_oneByOneListener->swallows = swallows;
}

} // namespace vellora
