#include "skeleton/SkeletonNode.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace vellora {

using namespace skeleton;

namespace {

// Takes a copy, since a listener may replace itself.
template <typename Listener, typename... Arguments>
void notify(Listener listener, const Arguments&... arguments) {
    if (listener)
        listener(arguments...);
}

Quad quadOf(const Slot& slot, Rgba color) {
    const Region& region = slot.attachment->region;
    const Vec2 page = region.texture->size().toVec2();
    const Vec2 from = region.corner / page;
    const Vec2 to = (region.corner + region.size.toVec2()) / page;
    const auto [bottomLeft, bottomRight, topRight, topLeft] = slot.attachment->corners(slot.bone->world);
    return {{Vec3(bottomLeft, 0), {from.x, to.y}, color},
            {Vec3(bottomRight, 0), to, color},
            {Vec3(topLeft, 0), from, color},
            {Vec3(topRight, 0), {to.x, from.y}, color}};
}

} // namespace

SkeletonNode* SkeletonNode::create(std::shared_ptr<const Data> data) {
    return data ? autoNew<SkeletonNode>(std::move(data)) : nullptr;
}

SkeletonNode::SkeletonNode(std::shared_ptr<const Data> data)
    : m_pose(std::move(data)), m_tracks([this](int track, TrackEvent kind, const Event* event, int loopCount) {
          const Handle<TrackEntry> entry = getCurrent(track);
          onTrackEntryEvent(track, kind, event, loopCount);
          if (getCurrent(track) == entry)
              onAnimationStateEvent(track, kind, event, loopCount);
      }) {}

bool SkeletonNode::setSkin(std::string_view name) {
    const Skin* skin = name.empty() ? nullptr : getData()->findSkin(name);
    if (!skin && !name.empty()) {
        Log::missing("skin", std::string(name) + " of " + getData()->file);
        return false;
    }
    m_pose.setSkin(skin);
    return true;
}

const Clip* SkeletonNode::requireClip(std::string_view name) const {
    const Clip* clip = getData()->findClip(name);
    if (!clip)
        Log::missing("clip", std::string(name) + " of " + getData()->file);
    return clip;
}

TrackEntry* SkeletonNode::playClip(int track, std::string_view name, bool loop) {
    const Clip* clip = requireClip(name);
    if (!clip)
        return nullptr;
    const Handle<Node> held(this);
    TrackEntry* entry = m_tracks.play(track, *clip, loop);
    // The start listener may have left ours as the last reference, and the entry goes with the node.
    return referenceCount() > 1 ? entry : nullptr;
}

TrackEntry* SkeletonNode::queueClip(int track, std::string_view name, bool loop, float delay) {
    if (!getCurrent(track))
        return playClip(track, name, loop);
    const Clip* clip = requireClip(name);
    return clip ? m_tracks.queue(track, *clip, loop, delay) : nullptr;
}

void SkeletonNode::setMix(std::string_view from, std::string_view to, float seconds) {
    const Clip* first = requireClip(from);
    const Clip* second = requireClip(to);
    if (first && second)
        m_tracks.setMix(*first, *second, seconds);
}

void SkeletonNode::onAnimationStateEvent(int track, TrackEvent kind, const Event* event, int loopCount) {
    if (kind == TrackEvent::Start)
        notify(m_onStart, track);
    else if (kind == TrackEvent::Complete)
        notify(m_onComplete, track, loopCount);
    else
        notify(m_onEvent, track, *event);
}

void SkeletonNode::onTrackEntryEvent(int track, TrackEvent kind, const Event* event, int loopCount) {
    if (const TrackEntry* entry = getCurrent(track))
        notify(entry->listener, track, kind, event, loopCount);
}

Rect SkeletonNode::getBoundingBox() const {
    const Rect bounds = m_pose.bounds();
    const Vec2 scale(getScaleX(), getScaleY());
    const Rect corner(getPosition() + bounds.origin() * scale, Size());
    const Rect opposite(getPosition() + Vec2(bounds.maxX(), bounds.maxY()) * scale, Size());
    return corner.united(opposite);
}

void SkeletonNode::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonNode::update(float seconds) {
    const Handle<Node> held(this);
    m_tracks.update(m_pose, seconds * m_timeScale);
}

void SkeletonNode::draw(Renderer& renderer, const Mat4& transform) {
    const Rgba look = withAlpha(getDisplayedColor(), getDisplayedOpacity());
    for (const Slot& slot : m_pose.slots()) {
        Texture* texture = slot.attachment ? slot.attachment->region.texture.get() : nullptr;
        const Rgba color = look * rgbaFromShares(slot.tint.r, slot.tint.g, slot.tint.b, slot.alpha);
        if (!texture || color.a == 0)
            continue;

        Material material{texture, texture->naturalBlend(), getProgram()};
        if (slot.data->additive)
            material.blend.destination = BlendFactor::One;
        renderer.addQuad(getGlobalZOrder(), material, quadOf(slot, texture->tint(color.rgb(), color.a)), transform);
    }
}

} // namespace vellora
