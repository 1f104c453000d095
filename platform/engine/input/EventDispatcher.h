#pragma once

#include "engine/input/Listeners.h"

namespace vellora {

class Node;

/// Hands touches, keys and custom events to listeners: negative fixed priorities, lowest first; then those of nodes,
/// front first; then positive priorities. It tests neither bounds nor visibility. Listeners may come and go at any
/// time; one that is added during an event hears the next.
class EventDispatcher {
public:
    /// Holds the listener until it is removed or `node` dies. It hears only while the node is on the stage.
    void addListener(Listener* listener, Node* node);
    /// Holds the listener until it is removed. The priority is not 0.
    void addListenerWithPriority(Listener* listener, int priority);
    /// Adds a listener for a custom event with priority 1, and returns it for `removeListener`.
    CustomListener* addCustomListener(const std::string& name, std::function<void(void*)> callback);
    /// Null and unknown listeners are harmless.
    void removeListener(Listener* listener);
    void removeListenersOf(const Node* node);
    void removeCustomListeners(const std::string& name);
    /// Changes a fixed priority; 0 is ignored, and so is a node's listener.
    void setPriority(Listener* listener, int priority);

    void dispatchTouches(TouchPhase phase, const Touches& touches);
    void dispatchKeyReleased(Key key);
    /// Calls the listeners before it returns, and never looks at the payload.
    void dispatchCustomEvent(const std::string& name, void* payload = nullptr);

    /// While off, new touches and keys are dropped.
    void setInputEnabled(bool enabled) { m_inputEnabled = enabled; }
    void clear();

private:
    struct Entry;
    using Entries = std::vector<std::shared_ptr<Entry>>;

    void drop(const std::function<bool(const Entry&)>& matches);
    Entries inOrder(const std::function<bool(const Listener&)>& wanted);
    static bool offer(const Entries& entries, TouchPhase phase, const Touch& touch);

    Entries m_entries;
    bool m_inputEnabled = true;
};

} // namespace vellora
