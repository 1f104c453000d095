/*
 * Reads the geometry and opacity of slots and fades them over time. Callers give opacity as 0 to
 * 255 while the slot holds a 0 to 1 alpha; alphaOf and opacityOf convert between them. slotFadeTo
 * only queues a fade in m_slotFades, and updateSlotFades must then be called with the elapsed
 * seconds to move the alpha until the target is reached.
 */
#include "framework/skeleton/QVSkeletonAnimation.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace vellora {

using namespace skeleton;

namespace {

constexpr int kOpaque = 255;

float alphaOf(int opacity) {
    return static_cast<float>(std::clamp(opacity, 0, kOpaque)) / kOpaque;
}

int opacityOf(const Slot& slot) {
    // The cast truncates: alpha 0.5 makes 127.5 and is reported as 127.
    return std::clamp(static_cast<int>(slot.alpha * kOpaque), 0, kOpaque);
}

/// Where the bone's origin lies within a picture, as a share of its size.
Vec2 anchorOf(const Attachment& picture) {
    const Vec2 at = picture.placement.position;
    const float cosine = std::cos(toRadians(picture.placement.rotation));
    const float sine = std::sin(toRadians(picture.placement.rotation));
    // Turns the vector from the picture's centre to the bone back by the picture's rotation. An
    // unturned, unscaled 100 by 50 picture placed at (20, 0) gives -20 / 100 + 0.5 = 0.3 across
    // and 0.5 up.
    const Vec2 boneFromCentre(-at.x * cosine - at.y * sine, -at.y * cosine + at.x * sine);
    return boneFromCentre / (picture.size.toVec2() * picture.placement.scale) + kAnchorMiddle;
}

} // namespace

Slot* QVSkeletonAnimation::requireSlot(const std::string& name) {
    Slot* slot = findSlot(name);
    if (!slot)
        Log::missing("slot", name + " of " + getData()->file);
    return slot;
}

Vec2 QVSkeletonAnimation::getSlotPosition(const std::string& slot) {
    const Slot* found = requireSlot(slot);
    return found ? getSlotPosition(*found) : Vec2(0, 0);
}

QVSkeletonAnimation::SlotInfo QVSkeletonAnimation::getSlotInfo(const std::string& slot) {
    const Slot* found = requireSlot(slot);
    return found ? getSlotInfo(*found) : SlotInfo();
}

QVSkeletonAnimation::SlotInfo QVSkeletonAnimation::getSlotInfo(const Slot& slot) {
    // The node's own position is added to the slot's, while the rotation is the bone's local one,
    // relative to its parent bone.
    SlotInfo info{.position = getPosition() + getSlotPosition(slot), .rotation = slot.bone->local.rotation};
    if (slot.attachment && slot.attachment->isRegion()) {
        info.anchor = anchorOf(*slot.attachment);
        info.size = slot.attachment->size;
    }
    return info;
}

void QVSkeletonAnimation::setSlotOpacity(const std::string& slot, int opacity) {
    if (Slot* found = requireSlot(slot))
        found->alpha = alphaOf(opacity);
}

int QVSkeletonAnimation::getSlotOpacity(const std::string& slot) {
    const Slot* found = requireSlot(slot);
    // An unknown slot reads as opaque.
    return found ? opacityOf(*found) : kOpaque;
}

void QVSkeletonAnimation::slotFadeTo(const std::string& slot, float seconds, int opacity) {
    Slot* found = requireSlot(slot);
    if (!found || seconds <= 0 || opacity == opacityOf(*found))
        return;
    // Keeps to one fade per slot; two would both move its alpha in the same update.
    stopSlotFadeTo(found);
    const float target = alphaOf(opacity);
    // Going from alpha 1 to opacity 0 in 2 seconds gives a speed of -0.5 per second.
    m_slotFades.push_back({found, (target - found->alpha) / seconds, target});
}

void QVSkeletonAnimation::stopSlotFadeTo(const Slot* slot) {
    std::erase_if(m_slotFades, [slot](const SlotFade& fade) { return fade.slot == slot; });
}

void QVSkeletonAnimation::updateSlotFades(float seconds) {
    for (const SlotFade& fade : m_slotFades) {
        const float alpha = fade.slot->alpha + fade.speed * seconds;
        fade.slot->alpha = fade.speed > 0 ? std::min(alpha, fade.targetAlpha) : std::max(alpha, fade.targetAlpha);
    }
    // The exact comparison works because the min or max above stores targetAlpha itself once it is
    // reached or passed.
    std::erase_if(m_slotFades, [](const SlotFade& fade) { return fade.slot->alpha == fade.targetAlpha; });
}

} // namespace vellora
