/*
 * Turns a test's gestures into touch and key events, and runs frames in between so that the game
 * can react. Gestures are built from `press`, `moveTo` and `lift`, each an event followed by one
 * frame; `m_fingers` holds the place from which `slideTo` starts. Nodes are looked up in the tree
 * and turned into world points. A wait that runs out, or a node that cannot be touched, ends in
 * `giveUp`, which throws.
 */
#include "rig/Player.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchInput.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vellora {
namespace {

TouchInput& touches() {
    return Director::instance().touches();
}

// At least one frame, so that a gesture of no length still moves: 0.3 s gives 18, and 0 s gives 1.
int framesIn(float seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds / Machine::kFrame)));
}

// `parent` itself is not tested, and the children of a node that does not match are searched too.
void collect(Node& parent, const std::function<bool(Node&)>& matches, std::vector<Node*>& found) {
    for (Node* child : parent.getChildren()) {
        if (matches(*child))
            found.push_back(child);
        collect(*child, matches, found);
    }
}

} // namespace

// `finger` indexes `m_fingers`, so it must lie from 0 to 4.
void Player::press(Vec2 world, int finger) {
    m_fingers[finger] = world;
    touches().press(finger, world);
    frame();
}

void Player::moveTo(Vec2 world, int finger) {
    m_fingers[finger] = world;
    touches().move(finger, world);
    frame();
}

void Player::lift(int finger) {
    touches().lift(finger);
    frame();
}

void Player::slideTo(Vec2 world, float seconds, int finger) {
    // Each step covers an equal share of what is left: from 0 to 90 in 3 frames goes to 30, then
    // 60, and the last move lands on the target itself, free of rounding.
    for (int left = framesIn(seconds); left > 1; --left)
        moveTo(m_fingers[finger] + (world - m_fingers[finger]) / static_cast<float>(left), finger);
    moveTo(world, finger);
}

void Player::tap(Vec2 world) {
    press(world);
    wait(3 * kFrame);
    lift();
}

void Player::drag(Vec2 from, Vec2 to, float seconds) {
    press(from);
    slideTo(to, seconds);
    lift();
}

void Player::pinch(Vec2 center, float fromSpan, float toSpan, float seconds) {
    press(center - Vec2(fromSpan / 2, 0), 0);
    press(center + Vec2(fromSpan / 2, 0), 1);
    const int frames = framesIn(seconds);
    for (int i = 1; i <= frames; ++i) {
        const Vec2 reach{std::lerp(fromSpan, toSpan, static_cast<float>(i) / static_cast<float>(frames)) / 2, 0};
        // Finger 0 moves without a frame of its own, so that both moves fall into the same one.
        touches().move(0, center - reach);
        moveTo(center + reach, 1);
    }
    lift(1);
    lift(0);
}

void Player::pressKey(Key key) {
    Director::instance().events().dispatchKeyReleased(key);
    frame();
}

void Player::waitUntil(const std::function<bool()>& condition, float seconds, Place place) {
    // The condition is tested before the first frame and again after the last: one that already
    // holds costs no time, and 30 s allow 1800 frames.
    for (int left = framesIn(seconds); !condition(); --left) {
        if (left == 0)
            giveUp(formatText("waited %.1f s in vain", seconds), place);
        frame();
    }
}

Node* Player::waitFor(std::string_view name, Place place) {
    waitUntil([&] { return find(name) != nullptr; }, 30, place);
    return find(name);
}

void Player::giveUp(const std::string& reason, Place place) {
    const std::string_view path = place.file_name();
    const std::string where = std::string(path.substr(path.rfind('/') + 1)) + "-" + std::to_string(place.line());
    screenshot("failures/" + where);
    throw std::runtime_error(where + ": " + reason + "; see build/screens/failures/" + where + ".png");
}

Vec2 Player::spotOf(const Node* node, Place place) {
    if (!isShown(node))
        giveUp("the node to touch is not shown", place);
    const Rect screen{{0, 0}, Director::instance().winSize()};
    const Rect box = boxOf(*node);
    if (!box.intersects(screen))
        giveUp("\"" + node->getName() + "\" is off the screen", place);
    // Aims at the part that is on the screen: a box from x -40 to 60 is touched at 30, not at 10.
    return box.intersection(screen).center();
}

Rect Player::boxOf(const Node& node) const {
    // The bounding box is in the parent's space, so it takes the parent's transform and not the
    // node's own.
    return transformRect(node.getParent() ? node.getParent()->getNodeToWorldTransform() : Mat4(1),
                         node.getBoundingBox());
}

bool Player::isShown(const Node* node) {
    return node && node->isRunning() && node->isVisible() && (!node->getParent() || isShown(node->getParent()));
}

std::vector<Node*> Player::findAll(const std::function<bool(Node&)>& matches, Node* root) const {
    std::vector<Node*> found;
    // The scene goes before the overlay, so `find` prefers a scene node to an overlay node of the
    // same name.
    collect(root ? *root : scene(), matches, found);
    if (!root)
        collect(Director::instance().overlay(), matches, found);
    return found;
}

Node* Player::find(std::string_view name, Node* root) const {
    const std::vector<Node*> found =
        findAll([&](Node& node) { return node.getName() == name && isShown(&node); }, root);
    return found.empty() ? nullptr : found.front();
}

} // namespace vellora
