#pragma once

#include "engine/nodes/SpriteFrame.h"
#include "engine/scene/Node.h"

// The kit's small helpers for textures, flip-books and drawn bars.

namespace vellora {

class DrawNode;

class UTTexture2D {
public:
    UTTexture2D() = delete;

    /// An upright picture of the node, whose anchor is put in the middle of a canvas `scale` times its content size.
    /// Null without a node or a size.
    static Texture* createTexture2D(Node* node, float scale);
    /// The cached texture of that name, or else that of the file.
    static Texture* Texture2DWithName(const std::string& name);
};

/// Flip-books whose frames are the sprite frames or files "<name>_0.png", "<name>_1.png" and so on.
class UTFrameAnimation {
public:
    using Frames = std::vector<Handle<SpriteFrame>>;

    UTFrameAnimation() = delete;

    static int GetAnimationFrameCount(const std::string& name);
    /// Built once, and kept until the engine shuts down.
    static const Frames& GetAnimation(const std::string& name);
};

class UTDrawNode {
public:
    UTDrawNode() = delete;

    /// Replaces what the node shows by a bar of its content size, filled from the left by `value` out of `max`.
    static void DrawSimpleBar(DrawNode* node, int value, int max, Rgba fill, Rgba border, Rgba background);
};

} // namespace vellora
