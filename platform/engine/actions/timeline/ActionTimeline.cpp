/*
 * Moves a play position, counted in frames, through a range and has each track show it. Showing a
 * frame can reach an event key, whose listener may pause, jump or stop the action in the middle of
 * the work. The jump count and the run number reveal this, and the interrupted call then gives up.
 */
#include "engine/actions/timeline/ActionTimeline.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace vellora {

ActionTimeline::~ActionTimeline() {
    // Others may still hold a track, and its plain pointer back would dangle.
    for (Timeline* timeline : m_timelines)
        timeline->m_action = nullptr;
}

void ActionTimeline::addTimeline(Timeline* timeline) {
    timeline->m_action = this;
    m_timelines.emplace_back(timeline);
}

void ActionTimeline::removeTimeline(Timeline* timeline) {
    if (timeline->m_action != this)
        return;
    // Erasing may drop the last handle, so the track is not touched after it.
    timeline->m_action = nullptr;
    std::erase(m_timelines, timeline);
}

const ActionTimeline::Range* ActionTimeline::findRange(const std::string& name) const {
    const auto entry = m_ranges.find(name);
    return entry == m_ranges.end() ? nullptr : &entry->second;
}

void ActionTimeline::copyInto(ActionTimeline& copy) const {
    copy.m_duration = m_duration;
    copy.m_timeSpeed = m_timeSpeed;
    copy.m_ranges = m_ranges;
    for (const Timeline* timeline : m_timelines)
        copy.addTimeline(timeline->clone());
}

void ActionTimeline::gotoFrameAndPlay(int start, int end, bool loop) {
    // The state is set before the jump, because a listener called during the jump may change it
    // and must have the last word. An end before the start is raised to it: 30 to 10 becomes 30 to
    // 30.
    m_range = {start, std::max(start, end)};
    m_loop = loop;
    m_playing = true;
    jumpTo(start);
}

void ActionTimeline::gotoFrameAndPause(int frameIndex) {
    m_playing = false;
    jumpTo(frameIndex);
}

void ActionTimeline::play(const std::string& name, bool loop) {
    if (const Range* range = findRange(name))
        gotoFrameAndPlay(range->start, range->end, loop);
    else
        Log::missing("animation", name);
}

void ActionTimeline::announce(const EventFrame& frame) const {
    // The copy stays alive if the listener replaces itself while it runs.
    if (const EventListener listener = m_onEvent)
        listener(frame);
}

void ActionTimeline::step(float seconds) {
    // Sixty steps of 1/60 s must count as sixty frames, however the floats round.
    constexpr double kTolerance = 1e-3;
    if (!m_playing)
        return;
    const Handle<ActionTimeline> held = this;
    double frame = m_frame + std::max(seconds * m_timeSpeed, 0.0f) * double{kFramesPerSecond};
    if (std::abs(frame - std::round(frame)) < kTolerance)
        frame = std::round(frame);

    // The end is shown before wrapping, so keys there are still reached. In a range from 0 to 60,
    // a step from 58 to 63 shows 60, jumps to 0 and goes on to 3. Landing exactly on the end
    // counts as reaching it.
    const double beyondEnd = frame - m_range.end;
    if (!advanceTo(std::min<double>(frame, m_range.end)) || beyondEnd < 0)
        return;
    if (!m_loop) {
        m_playing = false;
    } else if (m_range.end > m_range.start) {
        // jumpTo raises the count by one itself; a higher count means that a listener has jumped
        // too.
        const unsigned ownJump = m_jumps + 1;
        jumpTo(m_range.start);
        if (m_jumps == ownJump)
            advanceTo(m_frame + std::fmod(beyondEnd, static_cast<double>(m_range.end) - m_range.start));
    }
}

void ActionTimeline::jumpTo(int frameIndex) {
    ++m_jumps;
    m_frame = frameIndex;
    forEachTrack([frameIndex](Timeline& timeline) { timeline.gotoFrame(frameIndex); });
}

bool ActionTimeline::advanceTo(double frame) {
    m_frame = frame;
    return forEachTrack([frame](Timeline& timeline) { timeline.stepToFrame(static_cast<float>(frame)); });
}

bool ActionTimeline::forEachTrack(const std::function<void(Timeline&)>& work) {
    const Handle<ActionTimeline> held = this;
    const auto before = std::pair(m_jumps, runNumber());
    // The copied list keeps its tracks alive and the loop valid while a listener adds or removes
    // some.
    for (Timeline* timeline : std::vector(m_timelines)) {
        work(*timeline);
        if (before != std::pair(m_jumps, runNumber()))
            return false;
    }
    return true;
}

} // namespace vellora
