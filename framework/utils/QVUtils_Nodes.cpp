#include "framework/utils/QVUtils.h"

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace vellora {

namespace {

template <class Predicate>
Node* findDescendant(const Node* node, const Predicate& matches) {
    if (!node)
        return nullptr;
    for (Node* child : node->getChildren()) {
        if (matches(*child))
            return child;
    }
    for (Node* child : node->getChildren()) {
        if (Node* found = findDescendant(child, matches))
            return found;
    }
    return nullptr;
}

} // namespace

Rect QVUtils::calculateAABBInWorld(const Node* node) {
    const Node* parent = node->getParent();
    return parent ? transformRect(parent->getNodeToWorldTransform(), node->getBoundingBox()) : node->getBoundingBox();
}

Rect QVUtils::combineAABBInWorld(const Rect& rect, const Node* node) {
    return rect.united(calculateAABBInWorld(node));
}

Rect QVUtils::combineAABBInWorld(std::initializer_list<const Node*> nodes) {
    std::optional<Rect> box;
    for (const Node* node : nodes) {
        if (!node)
            break;
        box = box ? combineAABBInWorld(*box, node) : calculateAABBInWorld(node);
    }
    return box.value_or(Rect());
}

void QVUtils::setNodeAnchorPoint(Node* node, Vec2 anchor) {
    const Vec2 scaledSize = node->getContentSize().toVec2() * Vec2(node->getScaleX(), node->getScaleY());
    node->setPosition(node->getPosition() + (anchor - node->getAnchorPoint()) * scaledSize);
    node->setAnchorPoint(anchor);
}

void QVUtils::setNodeAnchorPoint2(Node* node, Vec2 anchor) {
    if (!node->isAnchorIgnoredForPosition())
        node->setPosition(transformPoint(node->getNodeToParentTransform(), anchor * node->getContentSize().toVec2()));
    node->setAnchorPoint(anchor);
}

Node* QVUtils::findChildByTag(const Node* node, int tag) {
    return findDescendant(node, [tag](const Node& child) { return child.getTag() == tag; });
}

Node* QVUtils::findChildByNameStartWith(const Node* node, std::string_view prefix) {
    return findDescendant(node, [prefix](const Node& child) { return startWith(child.getName(), prefix); });
}

Vec2 QVUtils::getNodeToWorldScale(const Node* node) {
    Vec2 scale(1, 1);
    for (; node; node = node->getParent())
        scale *= Vec2(node->getScaleX(), node->getScaleY());
    return scale;
}

Vec2 QVUtils::getNodeToWorldRotationXY(const Node* node) {
    Vec2 rotation(0, 0);
    for (; node; node = node->getParent())
        rotation += Vec2(node->getRotationX(), node->getRotationY());
    return rotation;
}

bool QVUtils::isVisibleInParent(const Node* node) {
    return !node || (node->isVisible() && isVisibleInParent(node->getParent()));
}

void QVUtils::showScene(Scene* scene, float seconds, Color color) {
    if (seconds == 0)
        Director::instance().replaceScene(scene);
    else
        Director::instance().replaceSceneWithFade(scene, seconds, color);
}

} // namespace vellora
