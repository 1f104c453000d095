#pragma once

#include "skeleton/Data.h"

namespace vellora::skeleton {

/// "World" here is the skeleton's own space, which is the space of the node that draws it.
struct Bone {
    const BoneData* data = nullptr;
    Placement local;
    Affine world; ///< As of the last `Pose::updateWorld`.

    Vec2 worldPosition() const { return world.origin; }
    /// Degrees anticlockwise.
    float worldRotation() const { return world.rotation(); }
    Vec2 worldScale() const { return world.scale(); }
    Vec2 localToWorld(Vec2 point) const { return world.apply(point); }
};

struct Slot {
    const SlotData* data = nullptr;
    std::size_t index = 0;
    const Bone* bone = nullptr;
    SharedAttachment attachment; ///< Null shows nothing.
    Vec3 tint{1, 1, 1};
    float alpha = 1;
};

/// How one character stands and what it shows. It changes only when it is told to: nothing resets it by itself.
/// Its bones and slots stay at their addresses for as long as it lives.
class Pose {
public:
    /// Starts in the setup pose, without a skin.
    explicit Pose(std::shared_ptr<const Data> data);
    Pose(const Pose&) = delete;
    Pose& operator=(const Pose&) = delete;

    const std::shared_ptr<const Data>& data() const { return m_data; }
    const std::vector<Bone>& bones() const { return m_bones; }
    const std::vector<Slot>& slots() const { return m_slots; }
    Bone& bone(std::size_t index) { return m_bones[index]; }
    Slot& slot(std::size_t index) { return m_slots[index]; }
    /// Null for an unknown name.
    Bone* findBone(std::string_view name);
    Slot* findSlot(std::string_view name);

    /// The skin being worn, or null.
    const Skin* skin() const { return m_skin; }
    /// Puts on a skin, or none. A first skin attaches what it has for the slots' setup names; a later one swaps
    /// what is shown from the old one.
    void setSkin(const Skin* skin);
    /// The slot's attachment of that name in the skin being worn, else in the default skin; or null.
    SharedAttachment findAttachment(const Slot& slot, std::string_view name) const;
    /// What the slot shows in the setup pose, or null.
    SharedAttachment setupAttachment(const Slot& slot) const;

    /// Resets the bones and all slots.
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    /// Brings the bones' world transforms up to date with their local placements.
    void updateWorld();

    /// The upright box around the pictures in the slots, transparent ones too; all zero when there are none.
    Rect bounds() const;
    /// Whether the named slot shows a polygon that contains the point.
    bool polygonContains(std::string_view slotName, Vec2 point) const;

private:
    SharedAttachment lookUp(const Skin* skin, const Slot& slot, std::string_view name) const;

    std::shared_ptr<const Data> m_data;
    std::vector<Bone> m_bones;
    std::vector<Slot> m_slots;
    const Skin* m_skin = nullptr;
};

} // namespace vellora::skeleton
