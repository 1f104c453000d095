/*
 * Saves the node's properties and brings them back later, at once or as an action over time. The
 * saved values stay in `m_saved` after a restore, so one save can serve several restores. A
 * restore should follow a save, since it applies whatever `m_saved` holds.
 */
#include "framework/touch/QVBase.h"

#include "engine/actions/Actions.h"
#include "framework/touch/QVActions.h"

namespace vellora {

void QVBase::saveCurrentProperties() {
    saveCurrentPosition();
    saveCurrentRotation();
    saveCurrentScale();
    saveCurrentZOrder();
    saveCurrentGlobalZOrder();
    saveCurrentVisible();
    // Saves this node's flag alone; the children's flags need a separate call with `recursive`
    // set.
    saveCurrentEnabled(false);
    saveCurrentOpacity();
}

// A time of zero or less sets the position immediately; otherwise the node arrives only when the
// action has run.
void QVBase::restoreSavedPosition(float seconds) {
    if (seconds > 0)
        m_node.runAction(moveTo(seconds, m_saved.position));
    else
        m_node.setPosition(m_saved.position);
}

// Runs strictly in order: set the first enabled state, wait, move, set the second, then call back.
// The callback therefore finds the node in place and with its final enabled state.
void QVBase::restoreSavedPosition(float seconds, bool enabledBefore, bool enabledAfter, bool recursive, float wait,
                                  std::function<void()> callback) {
    m_node.runAction(sequence(QVActionSetEnabled::create(enabledBefore, recursive), delay(wait),
                              moveTo(seconds, m_saved.position), QVActionSetEnabled::create(enabledAfter, recursive),
                              call(std::move(callback))));
}

void QVBase::restoreSavedScale(float seconds) {
    if (seconds > 0)
        m_node.runAction(scaleTo(seconds, m_saved.scale.x, m_saved.scale.y));
    else
        m_node.setScale(m_saved.scale.x, m_saved.scale.y);
}

void QVBase::restoreSavedRotation(float seconds) {
    if (seconds > 0)
        m_node.runAction(rotateTo(seconds, m_saved.rotation));
    else
        m_node.setRotation(m_saved.rotation);
}

void QVBase::restoreSavedOpacity(float seconds) {
    if (seconds > 0)
        m_node.runAction(fadeTo(seconds, m_saved.opacity));
    else
        m_node.setOpacity(m_saved.opacity);
}

void QVBase::saveCurrentEnabled(bool recursive) {
    m_saved.enabled = m_enabled;
    if (recursive)
        for (QVBase* child : frameworkChildren())
            child->saveCurrentEnabled(true);
}

void QVBase::setSavedEnabled(bool enabled, bool recursive) {
    m_saved.enabled = enabled;
    if (recursive)
        for (QVBase* child : frameworkChildren())
            child->setSavedEnabled(enabled, false);
}

void QVBase::restoreSavedEnabled(bool recursive) {
    // Not recursive here, because that would force this node's flag on the children; each child
    // restores its own instead.
    setEnabled(m_saved.enabled, false);
    if (recursive)
        for (QVBase* child : frameworkChildren())
            child->restoreSavedEnabled(true);
}

} // namespace vellora
