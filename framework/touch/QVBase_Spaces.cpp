/*
 * Converts positions, scales and rotations between nodes, and uses this to let the node follow
 * another one. The "In" functions express this node in the other's space, while the "From"
 * functions give the values that it needs under its own parent to match the other. `followNode`
 * schedules `update`, which applies the "From" values.
 */
#include "framework/touch/QVBase.h"

#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "framework/utils/QVUtils.h"

namespace vellora {
namespace {

// A position is stored in the parent's space; without a parent it is taken as a world position.
Vec2 worldPositionOf(const Node& node) {
    return node.getParent() ? node.getParent()->convertToWorldSpace(node.getPosition()) : node.getPosition();
}

} // namespace

void QVBase::followNode(Node* node, Vec2 offset, bool followScale, bool followRotation) {
    Scheduler& scheduler = Director::instance().scheduler();
    if (!node)
        scheduler.unscheduleUpdate(this);
    else if (!m_following.node)
        scheduler.scheduleUpdate(this, 0, false, [this](float seconds) { update(seconds); });
    m_following = {node, offset, followScale, followRotation};
}

void QVBase::update(float) {
    Node* followed = m_following.node;
    if (!followed || !followed->isRunning() || !followed->getParent() || !m_node.isRunning())
        return;
    // The offset is added after the conversion, so it is measured in the space of this node's
    // parent, not in the world.
    m_node.setPosition(getPositionFromNode(followed) + m_following.offset);
    if (m_following.scale) {
        const Vec2 scale = getScaleFromNode(followed);
        m_node.setScale(scale.x, scale.y);
    }
    if (m_following.rotation) {
        const Vec2 rotation = getRotationFromNodeXY(followed);
        m_node.setRotationX(rotation.x);
        m_node.setRotationY(rotation.y);
    }
}

Vec2 QVBase::getPositionWorld() const {
    return worldPositionOf(m_node);
}

// Without a parent there is no space to convert into, and the node stays where it is.
void QVBase::setPositionWorld(Vec2 world) {
    if (const Node* parent = m_node.getParent())
        m_node.setPosition(parent->convertToNodeSpace(world));
}

Vec2 QVBase::getPositionInNode(Node* other) const {
    return other->convertToNodeSpace(getPositionWorld());
}

Vec2 QVBase::getPositionFromNode(Node* other) const {
    const Vec2 world = worldPositionOf(*other);
    return m_node.getParent() ? m_node.getParent()->convertToNodeSpace(world) : world;
}

void QVBase::setPositionFromNode(Node* other) {
    if (other->getParent())
        setPositionWorld(worldPositionOf(*other));
}

Vec2 QVBase::getScaleInNode(Node* other) const {
    return QVUtils::getNodeToWorldScale(&m_node) / QVUtils::getNodeToWorldScale(other);
}

// Divides by the parent's scale, which the node inherits anyway: if the other has a world scale of
// 3 and the parent 2, the node needs 1.5.
Vec2 QVBase::getScaleFromNode(Node* other) const {
    return QVUtils::getNodeToWorldScale(other) / QVUtils::getNodeToWorldScale(m_node.getParent());
}

Vec2 QVBase::getRotationInNodeXY(Node* other) const {
    return QVUtils::getNodeToWorldRotationXY(&m_node) - QVUtils::getNodeToWorldRotationXY(other);
}

// World rotations are sums, so the parent's share is subtracted: 90 for the other and 30 for the
// parent leave 60.
Vec2 QVBase::getRotationFromNodeXY(Node* other) const {
    return QVUtils::getNodeToWorldRotationXY(other) - QVUtils::getNodeToWorldRotationXY(m_node.getParent());
}

} // namespace vellora
