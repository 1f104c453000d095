/*
 * Moves one track of keys through time and blends between neighbouring keys. A jump or a step
 * first brings m_reached up to date, enters keys through onEnter, and then lets tweenTo blend the
 * last key reached towards the next. The search and the steps rely on keys being added in
 * ascending order of frame, since addFrame only appends.
 */
#include "engine/actions/timeline/Timeline.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace vellora {

Timeline::~Timeline() {
    // A key can be held elsewhere and outlive the track, so its back pointer must not dangle.
    for (Frame* frame : m_frames)
        frame->m_timeline = nullptr;
}

Timeline* Timeline::clone() const {
    auto* copy = autoNew<Timeline>(m_actionTag);
    for (const Frame* frame : m_frames)
        copy->addFrame(frame->clone());
    return copy;
}

void Timeline::setNode(Node* node) {
    m_node = node;
}

void Timeline::addFrame(Frame* frame) {
    frame->m_timeline = this;
    m_frames.emplace_back(frame);
}

void Timeline::keepFrames(int first, int last) {
    for (Frame* frame : std::exchange(m_frames, {})) {
        frame->m_timeline = nullptr;
        if (frame->frameIndex >= first && frame->frameIndex <= last)
            addFrame(frame);
    }
    // The old count refers to positions in the previous list, so the next step starts again from
    // the first key kept.
    m_reached = 0;
}

Frame* Timeline::keyAfter(size_t index) const {
    return index + 1 < m_frames.size() ? m_frames[index + 1].get() : nullptr;
}

void Timeline::gotoFrame(int frameIndex) {
    if (m_frames.empty())
        return;
    const auto later = std::ranges::find_if(m_frames, [=](const Frame* key) { return key->frameIndex > frameIndex; });
    m_reached = static_cast<size_t>(later - m_frames.begin());
    // With keys at 0, 10 and 20, a jump to 12 makes m_reached 2 and enters key 1.
    const size_t inForce = m_reached > 0 ? m_reached - 1 : 0;
    m_frames[inForce]->onEnter(keyAfter(inForce), frameIndex);
    tweenTo(static_cast<float>(frameIndex));
}

void Timeline::stepToFrame(float frame) {
    // A key's listener may send the play elsewhere, and then this step is over.
    for (size_t key = m_reached; key == m_reached && key < m_frames.size(); ++key) {
        if (static_cast<float>(m_frames[key]->frameIndex) > frame)
            return tweenTo(frame);
        // Counted before onEnter, so that a jump made by a listener sets m_reached last and the
        // loop notices the difference.
        ++m_reached;
        m_frames[key]->onEnter(keyAfter(key), m_frames[key]->frameIndex);
    }
}

void Timeline::tweenTo(float frame) {
    if (m_reached == 0 || m_reached >= m_frames.size())
        return;
    Frame& from = *m_frames[m_reached - 1];
    const Frame& to = *m_frames[m_reached];
    const auto start = static_cast<float>(from.frameIndex);
    const auto end = static_cast<float>(to.frameIndex);
    // Two keys on one frame would divide by zero. From 10 to 20, frame 15 eases 0.5.
    if (from.tween && end > start)
        from.apply(to, from.ease((frame - start) / (end - start)));
}

} // namespace vellora
