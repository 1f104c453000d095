#include "skeleton/Clip.h"

#include "skeleton/Pose.h"

#include <algorithm>
#include <cmath>

namespace vellora::skeleton {

namespace {

constexpr int kCurveHalvings = 16;

float cubic(float first, float second, float along) {
    const float rest = 1 - along;
    return 3 * rest * along * (rest * first + along * second) + along * along * along;
}

template <typename T>
T blended(T from, T to, float weight) {
    return weight == 1 ? to : from + (to - from) * weight;
}

float blendedAngle(float from, float to, float weight) {
    return weight == 1 ? to : from + std::remainder(to - from, 360.0f) * weight;
}

void applyToBone(Channel::Drives drives, Bone& bone, Vec3 value, float weight) {
    const Placement& setup = bone.data->setup;
    Placement& local = bone.local;
    if (drives == Channel::Drives::Move)
        local.position = blended(local.position, setup.position + Vec2(value), weight);
    else if (drives == Channel::Drives::Turn)
        local.rotation = blendedAngle(local.rotation, setup.rotation + value.x, weight);
    else
        local.scale = blended(local.scale, setup.scale * Vec2(value), weight);
}

void applyChannel(const Channel& channel, Pose& pose, float time, float weight) {
    const auto next = std::ranges::upper_bound(channel.keys, time, {}, &Key::time);
    if (next == channel.keys.begin())
        return;

    const Key& key = *std::prev(next);
    Vec3 value = key.value;
    if (next != channel.keys.end())
        value = blended(value, next->value, key.ease.progress((time - key.time) / (next->time - key.time)));

    switch (channel.drives) {
    case Channel::Drives::Alpha: {
        Slot& slot = pose.slot(channel.target);
        slot.alpha = std::clamp(blended(slot.alpha, value.x, weight), 0.0f, 1.0f);
        break;
    }
    case Channel::Drives::Tint: {
        Slot& slot = pose.slot(channel.target);
        slot.tint = blended(slot.tint, value, weight);
        break;
    }
    case Channel::Drives::Shows: {
        Slot& slot = pose.slot(channel.target);
        slot.attachment = pose.findAttachment(slot, key.attachment);
        break;
    }
    default:
        applyToBone(channel.drives, pose.bone(channel.target), value, weight);
    }
}

} // namespace

float Ease::progress(float time) const {
    if (kind == Kind::Hold)
        return 0;
    if (kind == Kind::Linear || time <= 0)
        return time;

    float low = 0;
    float high = 1;
    for (int i = 0; i < kCurveHalvings; ++i) {
        const float middle = (low + high) / 2;
        (cubic(first.x, second.x, middle) < time ? low : high) = middle;
    }
    return cubic(first.y, second.y, (low + high) / 2);
}

void Clip::apply(Pose& pose, float time, float weight) const {
    for (const Channel& channel : channels)
        applyChannel(channel, pose, time, weight);
}

} // namespace vellora::skeleton
