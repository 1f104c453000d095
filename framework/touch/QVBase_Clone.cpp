/*
 * Copies a node's settings and its children onto another node. The walk over the children asks
 * each framework child to clone itself and, if wanted, rebuilds plain sprites, nine-slice sprites
 * and colour layers from their visible features. Placing a clone under a new parent then replaces
 * the copied position, rotation and scale by values measured in that parent.
 */
#include "framework/touch/QVBase.h"

#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/NineSliceSprite.h"
#include "engine/nodes/Sprite.h"

namespace vellora {
namespace {

void copyPlace(const Node& from, Node& to) {
    to.setScale(from.getScaleX(), from.getScaleY());
    to.setRotationX(from.getRotationX());
    to.setRotationY(from.getRotationY());
    to.setAnchorPoint(from.getAnchorPoint());
    to.setPosition(from.getPosition());
    to.setVisible(from.isVisible());
}

/// A node that looks like a plain sprite, nine-slice sprite or colour layer; null for any other.
Node* lookalikeOf(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        Sprite* copy = Sprite::create();
        // A sprite without a texture still gets an empty copy, so its place among the children is
        // kept.
        if (sprite->getTexture())
            copy->initWithSpriteFrame(sprite->getSpriteFrame());
        copy->setBlendFunc(sprite->getBlendFunc());
        return copy;
    }
    Node* copy = nullptr;
    // Tested before the plain colour layer, so that a node which counts as both keeps its two
    // colours and its direction.
    if (const auto* gradient = dynamic_cast<const GradientLayer*>(&node)) {
        copy = GradientLayer::create(gradient->getStartColor(), gradient->getStartOpacity(), gradient->getEndColor(),
                                     gradient->getEndOpacity(), gradient->getDirection());
    } else if (dynamic_cast<const ColorLayer*>(&node)) {
        copy = ColorLayer::create(node.getColor(), node.getOpacity());
    } else if (const auto* sliced = dynamic_cast<const NineSliceSprite*>(&node); sliced && sliced->getTexture()) {
        NineSliceSprite* slicedCopy = NineSliceSprite::createWithTexture(sliced->getTexture(), sliced->getCapInsets());
        slicedCopy->setSlicingEnabled(sliced->isSlicingEnabled());
        copy = slicedCopy;
    }
    // Stays null for an unknown kind and for a nine-slice sprite without a texture, and the caller
    // then skips the child.
    if (copy)
        copy->setContentSize(node.getContentSize());
    return copy;
}

} // namespace

void QVBase::copyProperties(const QVBase* from, QVBase* to, bool withTouch) {
    copyPlace(from->m_node, to->m_node);
    to->m_node.setName(from->m_node.getName());
    if (from->m_touchArea.enabled)
        to->setCustomizeTouchRect(from->m_touchArea.rect, from->m_touchAreaInNodeSpace);
    // The gestures and the pressed look go over before the selection below, which may depend on
    // them.
    if (withTouch) {
        to->m_gestures = from->m_gestures;
        to->m_effect = from->m_effect;
    }

    // Selecting needs the picture to go back to, and must come before the callback that would hear of it.
    to->m_normalFileName = from->m_normalFileName;
    to->setSelectedSpriteSuffix(from->m_selectedSwap.suffix, from->m_selectedSwap.extra);
    to->setIsSelected(from->m_selected);

    if (withTouch) {
        // Set aside because the next line replaces the whole callback block; the target keeps its
        // own cancel callback and takes the rest.
        TouchCallback ownCancelled = std::move(to->m_on.touchCancelled);
        to->m_on = from->m_on;
        to->m_on.touchCancelled = std::move(ownCancelled);
        // The abilities were assigned as a block and not through their setters, so a running node
        // has to be told to register its listeners.
        to->listenIfRunning(true);
    }
    to->m_relativeMove = from->m_relativeMove;
    // Assigned directly, so the setter and its recursion into the children do not run.
    to->m_enabled = from->m_enabled;
    to->m_invisibleTouchAble = from->m_invisibleTouchAble;
    to->m_userTag = from->m_userTag;
}

void QVBase::cloneSubNodes(const Node* from, Node* to, bool withTouch, bool copyPlain) {
    // Walks a copy of the list, so children added during the loop, as when both nodes are the
    // same, do not disturb it.
    for (Node* child : std::vector(from->getChildren())) {
        Node* copy = nullptr;
        if (QVBase* base = convertToQVBase(child)) {
            copy = nodeInstance(base->clone(withTouch, copyPlain));
        } else if (copyPlain && (copy = lookalikeOf(*child))) {
            // Only the plain child itself is rebuilt; the loop does not go on to its children.
            copyPlace(*child, *copy);
            copy->setAnchorIgnoredForPosition(child->isAnchorIgnoredForPosition());
        }
        if (copy)
            to->addChild(copy, child->getLocalZOrder(), child->getTag());
    }
}

QVBase* QVBase::cloneToNode(Node* parent, int zOrder, bool withTouch, bool copyPlain) {
    QVBase* copy = clone(withTouch, copyPlain);
    if (!copy)
        return nullptr;
    Node& node = copy->m_node;
    // Measured as if this node were a child of the new parent, which must not be null. Under a
    // parent at twice the scale, the copy gets half of it and looks the same size.
    const Vec2 scale = getScaleInNode(parent);
    node.setPosition(getPositionInNode(parent));
    node.setRotation(getRotationInNode(parent));
    node.setScale(scale.x, scale.y);
    parent->addChild(&node, zOrder == kSameZOrder ? m_node.getLocalZOrder() : zOrder);
    return copy;
}

} // namespace vellora
