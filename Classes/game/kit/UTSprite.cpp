/*
 * Copies, fades and cuts up sprites. Copies are built anew from the source's file name and then
 * given its transform, visibility and tags, so other state such as opacity is not carried over.
 * Fades walk the whole subtree and start an action on each node without the excepted tag. Halves
 * are cut from one rendered picture of the sprite, not from its own texture.
 */
#include "game/kit/UTSprite.h"

#include "engine/actions/Actions.h"
#include "engine/render/RenderTarget.h"
#include "game/kit/UTPictures.h"

namespace vellora {
namespace {

void forSubtreeExcept(Node& node, int tag, const std::function<void(Node&)>& work) {
    if (node.getTag() != tag)
        work(node);
    // The children of an excepted node are still visited; the tag spares just the node that
    // carries it.
    for (Node* child : node.getChildren())
        forSubtreeExcept(*child, tag, work);
}

} // namespace

QVSprite* UTSprite::cloneQVSprite(const QVSprite* sprite, bool withChildren) {
    QVSprite* copy = sprite ? QVSprite::create(sprite->getSpriteFileName()) : nullptr;
    if (!copy)
        return nullptr;
    copy->setAnchorPoint(sprite->getAnchorPoint());
    copy->setPosition(sprite->getPosition());
    copy->setScale(sprite->getScaleX(), sprite->getScaleY());
    copy->setRotation(sprite->getRotation());
    copy->setVisible(sprite->isVisible());
    copy->setTag(sprite->getTag());
    copy->setUserTag(sprite->getUserTag());
    if (!withChildren)
        return copy;
    for (const Node* child : sprite->getChildren()) {
        // A child that is not a QVSprite casts to null and is left out with its whole subtree.
        if (QVSprite* childCopy = cloneQVSprite(dynamic_cast<const QVSprite*>(child), true))
            copy->addChild(childCopy, child->getLocalZOrder());
    }
    return copy;
}

QVSprite* UTSprite::cloneMoveableQVSprite(QVSprite* sprite, bool withChildren) {
    QVSprite* copy = cloneQVSprite(sprite, withChildren);
    if (!copy)
        return nullptr;
    copy->setMoveAble(true);
    // Has to come before the save, since the copy still holds the source's local position.
    copy->setPosition(sprite->getPositionWorld());
    copy->saveCurrentPosition();
    copy->setUserObject(sprite);
    return copy;
}

void UTSprite::fadeInExcept(float seconds, Node* node, int tag) {
    forSubtreeExcept(*node, tag, [seconds](Node& each) {
        each.setOpacity(0);
        each.runAction(fadeIn(seconds));
    });
}

void UTSprite::fadeOutExcept(float seconds, Node* node, int tag) {
    forSubtreeExcept(*node, tag, [seconds](Node& each) { each.runAction(fadeOut(seconds)); });
}

Sprite* UTSprite::createSpriteFromRender(RenderTarget* render) {
    return Sprite::createWithTexture(Texture::create(render->readImage()));
}

std::array<Sprite*, 2> UTSprite::SplitSprite(Sprite* sprite, bool leftAndRight) {
    Texture* whole = UTTexture2D::createTexture2D(sprite, 1);
    // Without a picture both entries are null.
    if (!whole)
        return {};
    const Size size = whole->size();
    const Size half = leftAndRight ? Size(size.width / 2, size.height) : Size(size.width, size.height / 2);
    // A picture of 200 by 100 is cut at x 100 for left and right, or at y 50 for top and bottom.
    return {Sprite::createWithTexture(whole, Rect({0, 0}, half)),
            Sprite::createWithTexture(whole, Rect(size.toVec2() - half.toVec2(), half))};
}

} // namespace vellora
