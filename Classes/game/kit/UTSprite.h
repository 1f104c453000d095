#pragma once

#include "framework/nodes/QVSprite.h"

#include <array>

namespace vellora {

class RenderTarget;

/// Copies and fades of sprites.
class UTSprite {
public:
    /// A tag that no node carries.
    static constexpr int kExceptNone = -404;

    UTSprite() = delete;

    /// A new sprite of the same file, place and tags; null when the file cannot be loaded.
    static QVSprite* cloneQVSprite(const QVSprite* sprite, bool withChildren);
    /// The same for dragging: at the source's world position, which is saved, with the source as its user object.
    static QVSprite* cloneMoveableQVSprite(QVSprite* sprite, bool withChildren);

    /// Fades the node and all below it, apart from those with the tag. Fading in starts from nothing.
    static void fadeInExcept(float seconds, Node* node, int tag = kExceptNone);
    static void fadeOutExcept(float seconds, Node* node, int tag = kExceptNone);

    /// An upright sprite of what the target holds now.
    static Sprite* createSpriteFromRender(RenderTarget* render);
    /// The left and right halves of a sprite, or else its top and bottom ones.
    static std::array<Sprite*, 2> SplitSprite(Sprite* sprite, bool leftAndRight);
};

} // namespace vellora
