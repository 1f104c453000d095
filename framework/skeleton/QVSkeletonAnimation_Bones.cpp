/*
 * Finds bones by name and keeps outside nodes attached to them. The binding calls append to
 * m_boneBindings, and updateBindings later walks that list to place, turn and scale the bound
 * nodes from the bones' current world transforms. The bones must be posed before updateBindings
 * runs, or the nodes show the earlier pose. Lookups by name go through requireBone, which logs a
 * miss and leaves the caller to handle null.
 */
#include "framework/skeleton/QVSkeletonAnimation.h"

#include "engine/core/Log.h"
#include "framework/utils/QVUtils.h"

#include <algorithm>

namespace vellora {

using namespace skeleton;

Bone* QVSkeletonAnimation::requireBone(const std::string& name) {
    Bone* bone = findBone(name);
    if (!bone)
        Log::missing("bone", name + " of " + getData()->file);
    return bone;
}

Affine QVSkeletonAnimation::rootTransform() const {
    return m_rootBone ? m_rootBone->world : Affine();
}

Vec2 QVSkeletonAnimation::getBonePosition(const std::string& bone) {
    const Bone* found = requireBone(bone);
    return found ? getBonePosition(*found) : Vec2(0, 0);
}

Vec2 QVSkeletonAnimation::getBonePosition(const Bone& bone) {
    return bone.worldPosition() + rootTransform().origin;
}

bool QVSkeletonAnimation::bindNodeToBone(Node* node, const std::string& bone, Vec2 offset, bool followRotation,
                                         float rotationOffset, bool followScale, float scaleFactor) {
    const Bone* found = requireBone(bone);
    if (found)
        m_boneBindings.push_back({node, found, offset, followRotation, rotationOffset, followScale, scaleFactor, {}});
    return found != nullptr;
}

// chooseRegion yields a picture only for an existing slot, so the result of findSlot is not tested
// again. The offset follows the two flags here, unlike in bindNodeToBone.
bool QVSkeletonAnimation::bindNodeToSlotAttachment(Node* node, const std::string& slot, const std::string& attachment,
                                                   bool followRotation, bool followScale, Vec2 offset,
                                                   float rotationOffset, float scaleFactor) {
    const SharedAttachment picture = chooseRegion(slot, attachment);
    if (picture)
        m_boneBindings.push_back({node, findSlot(slot)->bone, offset, followRotation, rotationOffset, followScale,
                                  scaleFactor, picture->placement});
    return picture != nullptr;
}

// Removes one binding, the earliest made; a node bound twice needs two calls.
void QVSkeletonAnimation::removeBindNode(Node* node) {
    const auto binding = std::ranges::find_if(m_boneBindings, [node](const BoneBinding& b) { return b.node == node; });
    if (binding != m_boneBindings.end())
        m_boneBindings.erase(binding);
}

void QVSkeletonAnimation::updateBindings() {
    // Entries whose node is gone must be dropped first, because the loop below dereferences the
    // nodes.
    std::erase_if(m_boneBindings, [](const BoneBinding& binding) { return !binding.node; });
    if (m_boneBindings.empty())
        return;
    const Affine root = rootTransform();
    const float ownRotation = QVUtils::getNodeToWorldRotation(this);
    const Vec2 ownScale = QVUtils::getNodeToWorldScale(this);

    for (const BoneBinding& binding : m_boneBindings) {
        const Node* parent = binding.node->getParent();
        if (!parent)
            continue;
        // The offset is added after the bone's transform, so it keeps to the skeleton's axes and
        // does not turn with the bone.
        const Vec2 place = binding.bone->localToWorld(binding.attachment.position) + root.origin + binding.offset;
        binding.node->setPosition(parent->convertToNodeSpace(convertToWorldSpace(place)));
        if (binding.followRotation) {
            // Bones turn anticlockwise, nodes clockwise.
            const float turn = binding.bone->worldRotation() + root.rotation() + binding.attachment.rotation;
            // The parent's rotation is taken off because setRotation is relative to it. With a
            // bone at 30 degrees, this node and the parent both at 10 and no other turns, the
            // result is 0 - 30 + 10 - 10 = -30.
            binding.node->setRotation(binding.rotationOffset - turn + ownRotation -
                                      QVUtils::getNodeToWorldRotation(parent));
        }
        if (binding.followScale) {
            // Dividing by the parent's scale cancels it: with the other factors at 1, bone scale 2
            // under a parent at 0.5 gives 4, which shows as 2.
            const Vec2 scale = binding.bone->worldScale() * root.scale() * binding.attachment.scale * ownScale /
                               QVUtils::getNodeToWorldScale(parent) * binding.scaleFactor;
            binding.node->setScale(scale.x, scale.y);
        }
    }
}

} // namespace vellora
