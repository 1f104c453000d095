#pragma once

#include "engine/input/Listeners.h"
#include "rig/Machine.h"

#include <source_location>

namespace vellora {

/// Plays with fingers and keys at world positions, through the same input as the window's.
///
/// Whenever it cannot go on it saves a screenshot under build/screens/failures/ and throws, which ends the test.
class Player : public Machine {
public:
    using Machine::Machine;
    using Place = std::source_location;

    /// One frame each.
    void press(Vec2 world, int finger = 0);
    void moveTo(Vec2 world, int finger = 0);
    void lift(int finger = 0);
    /// Moves a finger that is down in a straight line, a step a frame.
    void slideTo(Vec2 world, float seconds = 0.3f, int finger = 0);

    void tap(Vec2 world);
    void tap(const Node* node, Place place = Place::current()) { tap(spotOf(node, place)); }
    /// Waits for a shown node of that name, and taps it.
    void tap(std::string_view name, Place place = Place::current()) { tap(waitFor(name, place), place); }
    void drag(Vec2 from, Vec2 to, float seconds = 0.4f);
    /// Two level fingers about `center`, from one distance apart to another.
    void pinch(Vec2 center, float fromSpan, float toSpan, float seconds = 0.3f);
    void pressKey(Key key);

    /// Runs frames until `condition` holds, for at most `seconds` of game time.
    void waitUntil(const std::function<bool()>& condition, float seconds = 30, Place place = Place::current());
    /// Runs frames until a node of that name is shown, and returns it.
    Node* waitFor(std::string_view name, Place place = Place::current());
    [[noreturn]] void giveUp(const std::string& reason, Place place = Place::current());

    /// The world point at which a finger would aim for the node: the middle of its box, which must be on the screen.
    Vec2 spotOf(const Node* node, Place place = Place::current());
    /// The node's box in world space.
    virtual Rect boxOf(const Node& node) const;

    /// Whether the node is on the stage, and neither it nor an ancestor is hidden.
    static bool isShown(const Node* node);
    /// The nodes below `root` that match, parents first; hidden ones too. A null root is the scene and the overlay.
    std::vector<Node*> findAll(const std::function<bool(Node&)>& matches, Node* root = nullptr) const;
    /// The first shown node of that name, or null.
    Node* find(std::string_view name, Node* root = nullptr) const;

    /// The shown nodes of a class, and the first of them or null.
    template <class T>
    std::vector<T*> findAll(Node* root = nullptr) const {
        std::vector<T*> found;
        for (Node* node : findAll([](Node& each) { return dynamic_cast<T*>(&each) && isShown(&each); }, root))
            found.push_back(dynamic_cast<T*>(node));
        return found;
    }
    template <class T>
    T* find(Node* root = nullptr) const {
        const std::vector<T*> found = findAll<T>(root);
        return found.empty() ? nullptr : found.front();
    }
    /// Runs frames until a node of the class is shown, and returns it.
    template <class T>
    T* waitFor(Place place = Place::current()) {
        waitUntil([this] { return find<T>() != nullptr; }, 30, place);
        return find<T>();
    }

private:
    static constexpr int kFingers = 5;
    Vec2 m_fingers[kFingers];
};

} // namespace vellora
