#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace vellora {

/// Enables or disables the framework node that runs it.
class QVActionSetEnabled : public InstantAction {
public:
    static QVActionSetEnabled* create(bool enabled, bool recursive) {
        return autoNew<QVActionSetEnabled>(enabled, recursive);
    }
    QVActionSetEnabled(bool enabled, bool recursive) : m_enabled(enabled), m_recursive(recursive) {}

private:
    void perform(Node& target) override;

    bool m_enabled;
    bool m_recursive;
};

/// Shows or hides a given node, whichever node runs it.
template <bool kVisible>
class QVActionSetVisible : public InstantAction {
public:
    static QVActionSetVisible* create(Node* node) { return autoNew<QVActionSetVisible>(node); }
    explicit QVActionSetVisible(Node* node) : m_node(node) {}

private:
    void perform(Node&) override {
        if (m_node)
            m_node->setVisible(kVisible);
    }

    Weak<Node> m_node;
};

using QVActionShow = QVActionSetVisible<true>;
using QVActionHide = QVActionSetVisible<false>;

/// Sets the local z-order of the node that runs it.
class QVActionSetZOrder : public InstantAction {
public:
    static QVActionSetZOrder* create(int z) { return autoNew<QVActionSetZOrder>(z); }
    explicit QVActionSetZOrder(int z) : m_z(z) {}

private:
    void perform(Node& target) override { target.setLocalZOrder(m_z); }

    int m_z;
};

/// Sets the user tag of the framework node that runs it.
class QVActionSetUserTag : public InstantAction {
public:
    static QVActionSetUserTag* create(float tag) { return autoNew<QVActionSetUserTag>(tag); }
    explicit QVActionSetUserTag(float tag) : m_userTag(tag) {}

private:
    void perform(Node& target) override;

    float m_userTag;
};

/// Stops a sound.
class QVActionStopEffect : public InstantAction {
public:
    static QVActionStopEffect* create(int soundId) { return autoNew<QVActionStopEffect>(soundId); }
    explicit QVActionStopEffect(int soundId) : m_soundId(soundId) {}

private:
    void perform(Node& target) override;

    int m_soundId;
};

/// A delay whose length is drawn anew at every start.
class QVActionDelayTimeRandom : public TimedAction {
public:
    static QVActionDelayTimeRandom* create(float minimum, float maximum) {
        return autoNew<QVActionDelayTimeRandom>(minimum, maximum);
    }
    QVActionDelayTimeRandom(float minimum, float maximum);

    /// Seconds from the minimum up to, but never, the maximum.
    float getNewDuration() const;
    void update(float) override {}

private:
    void onStart() override;

    float m_minimum;
    float m_maximum;
};

} // namespace vellora
