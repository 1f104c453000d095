#include "skeleton/Pose.h"

#include <algorithm>
#include <utility>

namespace vellora::skeleton {

Pose::Pose(std::shared_ptr<const Data> data) : m_data(std::move(data)) {
    for (const BoneData& bone : m_data->bones)
        m_bones.push_back({&bone});
    for (const SlotData& slot : m_data->slots)
        m_slots.push_back({&slot, m_slots.size(), &m_bones[slot.bone]});
    setToSetupPose();
}

Bone* Pose::findBone(std::string_view name) {
    const auto bone = std::ranges::find(m_bones, m_data->findBone(name), &Bone::data);
    return bone == m_bones.end() ? nullptr : &*bone;
}

Slot* Pose::findSlot(std::string_view name) {
    const auto slot = std::ranges::find(m_slots, m_data->findSlot(name), &Slot::data);
    return slot == m_slots.end() ? nullptr : &*slot;
}

SharedAttachment Pose::lookUp(const Skin* skin, const Slot& slot, std::string_view name) const {
    if (SharedAttachment own = skin ? skin->find(slot.index, name) : nullptr)
        return own;
    const Skin* fallback = m_data->defaultSkin();
    return fallback ? fallback->find(slot.index, name) : nullptr;
}

SharedAttachment Pose::findAttachment(const Slot& slot, std::string_view name) const {
    return lookUp(m_skin, slot, name);
}

SharedAttachment Pose::setupAttachment(const Slot& slot) const {
    return findAttachment(slot, slot.data->setupAttachment);
}

void Pose::setSkin(const Skin* skin) {
    const Skin* old = std::exchange(m_skin, skin);
    for (Slot& slot : m_slots) {
        const std::string& setupName = slot.data->setupAttachment;
        const std::string shownName = slot.attachment ? slot.attachment->name : setupName;
        if (SharedAttachment first = skin && !old ? skin->find(slot.index, setupName) : nullptr)
            slot.attachment = std::move(first);
        // Anything else in the slot was put there from outside, and stays.
        else if (slot.attachment == lookUp(old, slot, shownName))
            slot.attachment = lookUp(skin, slot, shownName);
    }
}

void Pose::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Pose::setBonesToSetupPose() {
    for (Bone& bone : m_bones)
        bone.local = bone.data->setup;
    updateWorld();
}

void Pose::setSlotsToSetupPose() {
    for (Slot& slot : m_slots) {
        slot.attachment = setupAttachment(slot);
        slot.tint = slot.data->tint;
        slot.alpha = slot.data->alpha;
    }
}

void Pose::updateWorld() {
    for (Bone& bone : m_bones) {
        const Affine local = Affine::of(bone.local);
        bone.world = bone.data->parent ? m_bones[*bone.data->parent].world * local : local;
    }
}

Rect Pose::bounds() const {
    std::optional<Rect> box;
    for (const Slot& slot : m_slots) {
        if (!slot.attachment || !slot.attachment->isRegion())
            continue;
        for (const Vec2& corner : slot.attachment->corners(slot.bone->world)) {
            const Rect point(corner, Size());
            box = box ? box->united(point) : point;
        }
    }
    return box.value_or(Rect());
}

bool Pose::polygonContains(std::string_view slotName, Vec2 point) const {
    return std::ranges::any_of(m_slots, [&](const Slot& slot) {
        return slot.data->name == slotName && slot.attachment && slot.attachment->contains(slot.bone->world, point);
    });
}

} // namespace vellora::skeleton
