#pragma once

#include "engine/scene/Node.h"

namespace vellora {

class TimedAction;

/// Searches, file lists and a sparkle that the workshops share.
class FQUtility {
public:
    FQUtility() = delete;

    /// The node's position in world space.
    static Vec2 WorldPosition(const Node* node);
    /// The node itself, or else its first descendant with the tag, each child's subtree before the next child.
    static Node* ChildrenByTag(Node* node, int tag);
    /// The candidate nearest to the node in world space, the earlier of equals; null unless one is within the limit.
    static Node* DistanceShortest(const Node* node, const std::vector<Node*>& candidates, float maxDistance);

    /// `count` names such as "folder/01.png", numbered from `first`.
    static std::vector<std::string> CreateFileList(const std::string& prefix, int count, int first, int digits);
    /// The texts before the first null, if there is one.
    static std::vector<std::string> ToVector(std::initializer_list<const char*> texts);

    /// Sparkles and chimes at a world point, in front of the menu. With a lifetime the particles remove themselves.
    static void playParticle(Node* parent, const std::string& file, Vec2 world, float lifetime = 0);
    /// For each path of the file, moved by `offset`: a jump to its first point and a move to each further one.
    static std::vector<std::vector<Handle<TimedAction>>> readBezierActionPlist(const std::string& file, float seconds,
                                                                               Vec2 offset, bool closePath);
};

} // namespace vellora
