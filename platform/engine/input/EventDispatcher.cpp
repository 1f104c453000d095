/*
 * Routes touches, keys and custom events to listeners held in one list. Each dispatch asks
 * `inOrder` for a sorted list of the matching entries and calls those that still hear when their
 * turn comes. That list shares its entries with `m_entries`, so a callback may remove listeners:
 * `drop` marks the entry, and `hears` then turns it down. Touches go singly through `offer` first,
 * and those it does not report as swallowed reach the multi-touch listeners together.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/scene/Scene.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace vellora {

struct EventDispatcher::Entry {
    Handle<Listener> listener;
    Node* node = nullptr; ///< Its destructor removes the entry.
    int priority = 0;
    bool dropped = false;

    // `dropped` comes first because the node of a dropped entry may be gone already.
    bool hears() const { return !dropped && listener->enabled && !(node && node->isPaused()); }
};

namespace {

/// Compares as nodes are drawn: the greater is in front.
using Depth = std::pair<float, std::vector<std::pair<int, uint64_t>>>;

// Lists z-order and arrival from the root down to the node and closes with {0, 0}, so that paths
// compare level by level. Where the parent has its closing {0, 0}, a child of z -1 has {-1, 3} and
// lies behind it, while a child of z 0 has {0, 1} and lies in front.
Depth depthOf(const Node& node) {
    // A node lies between its children of negative z and the others, whose arrivals count from 1.
    Depth depth{node.getGlobalZOrder(), {{0, 0}}};
    auto& path = depth.second;
    const Node* ancestor = &node;
    for (; ancestor->getParent(); ancestor = ancestor->getParent())
        path.emplace_back(ancestor->getLocalZOrder(), ancestor->getOrderOfArrival());
    const bool inScene = dynamic_cast<const Scene*>(ancestor) != nullptr;
    // At equal global z-order, this puts nodes outside a scene behind those within one.
    path.emplace_back(inScene ? ancestor->getLocalZOrder() : std::numeric_limits<int>::min(), 0);
    std::ranges::reverse(path);
    return depth;
}

template <class Kind>
bool isA(const Listener& listener) {
    return dynamic_cast<const Kind*>(&listener) != nullptr;
}

// A callback may replace itself while it runs, so a copy is called.
template <class Function, class Argument>
void callCopy(Function function, const Argument& argument) {
    if (function)
        function(argument);
}

// Phases other than `Moved` and `Ended` yield `onCancelled`, so callers deal with `Began`
// themselves.
template <class Kind>
auto callbackAfterBegan(const Kind& listener, TouchPhase phase) {
    if (phase == TouchPhase::Moved)
        return listener.onMoved;
    return phase == TouchPhase::Ended ? listener.onEnded : listener.onCancelled;
}

} // namespace

void EventDispatcher::addListener(Listener* listener, Node* node) {
    node->m_hasListeners = true;
    m_entries.push_back(std::make_shared<Entry>(Entry{listener, node}));
}

void EventDispatcher::addListenerWithPriority(Listener* listener, int priority) {
    m_entries.push_back(std::make_shared<Entry>(Entry{listener, nullptr, priority}));
}

CustomListener* EventDispatcher::addCustomListener(const std::string& name, std::function<void(void*)> callback) {
    // Born autoreleased; the `Handle` in its entry keeps it alive past the frame.
    auto* listener = autoNew<CustomListener>(name, std::move(callback));
    addListenerWithPriority(listener, 1);
    return listener;
}

void EventDispatcher::removeListener(Listener* listener) {
    if (listener)
        drop([&](const Entry& entry) { return entry.listener == listener; });
}

void EventDispatcher::removeListenersOf(const Node* node) {
    drop([&](const Entry& entry) { return entry.node == node; });
}

void EventDispatcher::removeCustomListeners(const std::string& name) {
    drop([&](const Entry& entry) {
        const auto* custom = dynamic_cast<const CustomListener*>(entry.listener.get());
        return custom && custom->name == name;
    });
}

void EventDispatcher::clear() {
    drop([](const Entry&) { return true; });
    m_inputEnabled = true;
}

void EventDispatcher::setPriority(Listener* listener, int priority) {
    for (const auto& entry : m_entries) {
        // 0 is the rank of nodes' listeners, which are told apart by depth, so a fixed priority
        // may not take it.
        if (entry->listener == listener && !entry->node && priority != 0)
            entry->priority = priority;
    }
}

void EventDispatcher::dispatchTouches(TouchPhase phase, const Touches& touches) {
    // A touch that was claimed before input went off still gets its end.
    if (!m_inputEnabled && (phase == TouchPhase::Began || phase == TouchPhase::Moved))
        return;
    // After `Began`, only listeners that hold a claim can be concerned. Both lists are made before
    // the first callback runs, so changes to the scene during this event do not reorder it.
    const Entries oneByOne = inOrder([&](const Listener& listener) {
        const auto* single = dynamic_cast<const TouchListener*>(&listener);
        return single && (phase == TouchPhase::Began || !single->m_claimed.empty());
    });
    const Entries allAtOnce = inOrder(isA<MultiTouchListener>);
    Touches left;
    for (const Touch& touch : touches) {
        if (!offer(oneByOne, phase, touch))
            left.push_back(touch);
    }
    for (const auto& entry : allAtOnce) {
        if (left.empty() || !entry->hears())
            continue;
        // Keeps the node alive until the callback returns, even if the callback removes it.
        const Handle<Node> held = entry->node;
        const auto& listener = static_cast<MultiTouchListener&>(*entry->listener);
        callCopy(phase == TouchPhase::Began ? listener.onBegan : callbackAfterBegan(listener, phase), left);
    }
}

// True if the touch was swallowed.
bool EventDispatcher::offer(const Entries& entries, TouchPhase phase, const Touch& touch) {
    bool swallowed = false;
    for (const auto& entry : entries) {
        auto& listener = static_cast<TouchListener&>(*entry->listener);
        // Looked up before the claim is erased below, since the end of a touch must still reach
        // its claimant.
        bool claimed = std::ranges::find(listener.m_claimed, touch.id) != listener.m_claimed.end();
        // An end or cancel gives up the claim even if the listener cannot hear now, and a new
        // touch clears any old claim under the same id.
        if (phase != TouchPhase::Moved)
            std::erase(listener.m_claimed, touch.id);
        if (!entry->hears())
            continue;
        const Handle<Node> held = entry->node;
        if (phase == TouchPhase::Began) {
            // Once a listener in front has claimed and swallowed the touch, those behind are not
            // even asked. If the one in front claims without swallowing, they are asked too, and
            // several may follow the same touch.
            claimed = !swallowed && listener.onBegan && std::function(listener.onBegan)(touch);
            if (claimed)
                listener.m_claimed.push_back(touch.id);
        } else if (claimed && !(swallowed && phase == TouchPhase::Moved)) {
            // A listener that claimed a touch hears its end, even if one in front has begun to swallow since.
            callCopy(callbackAfterBegan(listener, phase), touch);
        }
        swallowed = swallowed || (claimed && listener.swallows);
    }
    return swallowed;
}

void EventDispatcher::dispatchKeyReleased(Key key) {
    if (!m_inputEnabled)
        return;
    for (const auto& entry : inOrder(isA<KeyListener>)) {
        if (!entry->hears())
            continue;
        const Handle<Node> held = entry->node;
        const auto& listener = static_cast<KeyListener&>(*entry->listener);
        callCopy(listener.onReleased, key);
        // Holds for a listener without `onReleased` too, which then simply blocks the key.
        if (listener.swallows)
            return;
    }
}

// Works while input is off as well; only touches and keys heed `m_inputEnabled`.
void EventDispatcher::dispatchCustomEvent(const std::string& name, void* payload) {
    const Entries entries = inOrder([&](const Listener& listener) {
        const auto* custom = dynamic_cast<const CustomListener*>(&listener);
        return custom && custom->name == name;
    });
    for (const auto& entry : entries) {
        if (!entry->hears())
            continue;
        const Handle<Node> held = entry->node;
        callCopy(static_cast<CustomListener&>(*entry->listener).onEvent, payload);
    }
}

void EventDispatcher::drop(const std::function<bool(const Entry&)>& matches) {
    // A listener's captures may remove others as they die, so they die only once the list is in order again.
    Entries dropped;
    for (const auto& entry : m_entries) {
        if (matches(*entry)) {
            entry->dropped = true;
            dropped.push_back(entry);
        }
    }
    std::erase_if(m_entries, [](const auto& entry) { return entry->dropped; });
}

EventDispatcher::Entries EventDispatcher::inOrder(const std::function<bool(const Listener&)>& wanted) {
    std::vector<std::pair<std::shared_ptr<Entry>, Depth>> ranked;
    for (const auto& entry : m_entries) {
        // The depth is worked out once for each entry here, so that comparisons need not climb the
        // tree.
        if (wanted(*entry->listener))
            ranked.emplace_back(entry, entry->node ? depthOf(*entry->node) : Depth{});
    }
    // Priorities ascend, but the depths are swapped between the sides and so descend. Fixed
    // priorities 1 and -1 with two nodes at global z-order 2 and 5 come out as -1, node 5, node 2,
    // 1. The sort is stable, so equal fixed priorities keep the order in which they were added.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return std::tie(a.first->priority, b.second) < std::tie(b.first->priority, a.second);
    });
    Entries entries;
    for (auto& [entry, depth] : ranked)
        entries.push_back(std::move(entry));
    return entries;
}

} // namespace vellora
