#pragma once

#include "engine/core/Object.h"
#include "engine/input/Touch.h"

#include <functional>
#include <string>

namespace vellora {

enum class Key { Back, Menu };

/// What `EventDispatcher` calls. Make one with `autoNew`, fill in the callbacks that matter, and add it.
class Listener : public Object {
public:
    bool enabled = true;
};

/// Is offered each touch by itself, and follows those that it claims.
class TouchListener : public Listener {
public:
    /// True claims the touch.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    /// Hides claimed touches from the listeners after this one.
    bool swallows = false;

private:
    friend class EventDispatcher;
    std::vector<int> m_claimed;
};

/// Gets, all at once, the touches that nobody has swallowed.
class MultiTouchListener : public Listener {
public:
    std::function<void(const Touches&)> onBegan;
    std::function<void(const Touches&)> onMoved;
    std::function<void(const Touches&)> onEnded;
    std::function<void(const Touches&)> onCancelled;
};

class KeyListener : public Listener {
public:
    std::function<void(Key)> onReleased;
    /// Hides the key from the listeners after this one.
    bool swallows = false;
};

/// Gets the custom events of one name.
class CustomListener : public Listener {
public:
    CustomListener(std::string eventName, std::function<void(void*)> callback)
        : name(std::move(eventName)), onEvent(std::move(callback)) {}

    const std::string name;
    std::function<void(void* payload)> onEvent;
};

} // namespace vellora
