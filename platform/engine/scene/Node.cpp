/*
 * Turns each node's place, look and children into matrices, displayed colours and a drawing order.
 * Matrices are worked out afresh on request and multiplied up the parent chain, whereas displayed
 * opacity and colour are stored and pushed down the tree when a value or cascade switch changes. A
 * visit draws the children of negative z, the node, then the other children.
 */
#include "engine/scene/Node.h"

#include "engine/actions/ActionRunner.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/ProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <cmath>

namespace vellora {
namespace {

int s_liveCount = 0;

// 255 leaves the other value unchanged, and fractions are cut off: 128 times 128 gives 64.
uint8_t multiply(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(a * b / 255);
}

} // namespace

Node::Node() {
    ++s_liveCount;
}

Node::~Node() {
    stopAllActions();
    unscheduleAllCallbacks();
    if (m_hasListeners)
        Director::instance().events().removeListenersOf(this);
    // A child may outlive this node through another handle and must not keep a dangling parent.
    for (Node* child : m_children)
        child->m_parent = nullptr;
    --s_liveCount;
}

int Node::liveCount() {
    return s_liveCount;
}

Rect Node::getBoundingBox() const {
    return transformRect(getNodeToParentTransform(), {{0, 0}, getContentSize()});
}

// `level` and `upright` are where the node's x and y axes end up. A rotation of 90 degrees takes
// them to (0, -1) and (1, 0), which is a clockwise turn.
Mat4 Node::getNodeToParentTransform() const {
    Vec2 level{m_scale.x, 0};
    Vec2 upright{0, m_scale.y};
    if (m_rotation.x != 0 || m_rotation.y != 0) {
        level = m_scale.x * Vec2(std::cos(toRadians(m_rotation.y)), -std::sin(toRadians(m_rotation.y)));
        upright = m_scale.y * Vec2(std::sin(toRadians(m_rotation.x)), std::cos(toRadians(m_rotation.x)));
    }
    if (m_skew.x != 0 || m_skew.y != 0) {
        // Kept aside because the next line still needs the unsheared `level`.
        const Vec2 shearedLevel = level + upright * std::tan(toRadians(m_skew.y));
        upright += level * std::tan(toRadians(m_skew.x));
        level = shearedLevel;
    }
    // The origin is chosen so that the pivot lands on the position. With size 100 x 40, a middle
    // anchor, scale 2 and position (200, 100), the pivot is (50, 20) and the origin (100, 60).
    const Vec2 pivot = getAnchorPointInPoints();
    // Summed in this order, an untransformed layer's origin is exactly its position.
    const Vec2 origin = m_position + ((m_anchorIgnored ? pivot : Vec2(0, 0)) - level * pivot.x - upright * pivot.y);
    // Written column by column, with the translation in the last one.
    return {level.x, level.y, 0, 0, upright.x, upright.y, 0, 0, 0, 0, 1, 0, origin.x, origin.y, 0, 1};
}

Mat4 Node::getNodeToWorldTransform() const {
    return m_parent ? m_parent->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

Mat4 Node::getWorldToNodeTransform() const {
    return inverted(getNodeToWorldTransform());
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return transformPoint(getNodeToWorldTransform(), nodePoint);
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return transformPoint(getWorldToNodeTransform(), worldPoint);
}

void Node::setOpacity(uint8_t opacity) {
    m_opacity = opacity;
    updateDisplayedOpacity(m_parent && m_parent->m_cascadeOpacity ? m_parent->m_displayedOpacity : 255);
}

void Node::setColor(Color color) {
    m_color = color;
    updateDisplayedColor(m_parent && m_parent->m_cascadeColor ? m_parent->m_displayedColor : kWhite);
}

// Setting the unchanged values again recomputes the displayed ones from the present parent. The
// qualified calls bypass overrides of the setters.
void Node::inheritLook() {
    Node::setOpacity(m_opacity);
    Node::setColor(m_color);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (std::exchange(m_cascadeOpacity, enabled) == enabled)
        return;
    if (enabled)
        Node::setOpacity(m_opacity);
    else
        disableCascadeOpacity();
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (std::exchange(m_cascadeColor, enabled) == enabled)
        return;
    if (enabled)
        Node::setColor(m_color);
    else
        disableCascadeColor();
}

// 255 is the neutral factor, so each child shows its own opacity again and passes that on if it
// cascades.
void Node::disableCascadeOpacity() {
    for (Node* child : m_children)
        child->updateDisplayedOpacity(255);
}

void Node::disableCascadeColor() {
    for (Node* child : m_children)
        child->updateDisplayedColor(kWhite);
}

// Descent ends at a node that does not cascade, since its children do not depend on its displayed
// value.
void Node::updateDisplayedOpacity(uint8_t inherited) {
    m_displayedOpacity = multiply(m_opacity, inherited);
    if (!m_cascadeOpacity)
        return;
    for (Node* child : m_children)
        child->updateDisplayedOpacity(m_displayedOpacity);
}

void Node::updateDisplayedColor(Color inherited) {
    m_displayedColor = {multiply(m_color.r, inherited.r), multiply(m_color.g, inherited.g),
                        multiply(m_color.b, inherited.b)};
    if (!m_cascadeColor)
        return;
    for (Node* child : m_children)
        child->updateDisplayedColor(m_displayedColor);
}

void Node::setProgram(ProgramState* program) {
    m_program = program;
}

void Node::setCameraMask(uint16_t mask, bool applyToChildren) {
    m_cameraMask = mask;
    if (!applyToChildren)
        return;
    for (Node* child : m_children)
        child->setCameraMask(mask, true);
}

// A hidden node hides its whole subtree, because its children are reached only from here.
void Node::visit(Renderer& renderer, const Mat4& parentTransform) {
    if (!m_visible)
        return;
    const Mat4 transform = parentTransform * getNodeToParentTransform();
    visitChildrenBehind(renderer, transform);
    drawSelf(renderer, transform);
    visitChildrenInFront(renderer, transform);
}

void Node::visitChildrenBehind(Renderer& renderer, const Mat4& transform) {
    sortChildren();
    for (Node* child : m_children) {
        // Sorting has put negative z first, so the first other child ends the loop.
        if (child->m_localZ >= 0)
            break;
        child->visit(renderer, transform);
    }
}

// The mask concerns this node's picture alone; children are visited regardless and test their own.
void Node::drawSelf(Renderer& renderer, const Mat4& transform) {
    if (renderer.shows(m_cameraMask))
        draw(renderer, transform);
}

// Does not sort, so it relies on `visitChildrenBehind` having run first.
void Node::visitChildrenInFront(Renderer& renderer, const Mat4& transform) {
    for (Node* child : m_children) {
        if (child->m_localZ >= 0)
            child->visit(renderer, transform);
    }
}

// A plain node has no picture and only groups its children.
void Node::draw(Renderer&, const Mat4&) {}

} // namespace vellora
