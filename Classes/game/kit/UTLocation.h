#pragma once

#include "engine/scene/Node.h"

namespace vellora {

/// A side of the window.
enum class RPOW { Any, Above, Below, Left, Right };

/// Places on a node and about the window.
class UTLocation {
public:
    UTLocation() = delete;

    /// The node's centre in its own space.
    static Vec2 CenterToNode(const Node* node) { return node->getContentSize().center(); }
    static Vec2 CenterToWin();
    /// A random point `dx` beside or `dy` above or below the window; zero for an unknown side.
    static Vec2 RandomPositionOutWin(float dx, float dy, RPOW side);
    /// Moves the node on by the other's world position and the offset, over `seconds` or at once.
    static void SetNodePositionDependOnAnoterOne(Node* node, const Node* other, Vec2 offset, float seconds);
};

} // namespace vellora
