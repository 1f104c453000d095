/*
 * Runs callbacks from two lists: updates, kept sorted by priority, and then timers, in the order
 * they were added. `tick` walks copies of both lists, so callbacks may change the originals
 * freely. The copies share their entries with the originals, and a removal marks the entry as
 * dropped, which keeps `tick` from calling it later in the same pass.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <utility>

namespace vellora {
namespace {

// Sixty steps of 1/60 s must count as a second, however the floats round.
constexpr float kTolerance = 1e-4f;

} // namespace

struct Scheduler::Entry {
    Target target;
    std::string key;
    // Changes as the timer runs: `repeats` counts down, and `delay` falls to 0 with the first
    // call.
    Timing timing;
    Callback callback;
    int priority = 0;
    float sinceLastCall = 0;
    float overdue = 0; ///< How late the last call was; the next comes that much sooner.
    bool dropped = false;
};

void Scheduler::schedule(Target target, const std::string& key, const Timing& timing, Callback callback) {
    // A running timer keeps its elapsed time, remaining repeats and old callback; the new callback
    // is discarded.
    if (Entry* timer = find(m_timers, target, key))
        timer->timing.interval = timing.interval;
    else
        m_timers.push_back(std::make_shared<Entry>(Entry{target, key, timing, std::move(callback)}));
}

void Scheduler::scheduleOnce(Target target, const std::string& key, float delay, Callback callback) {
    schedule(target, key, {.repeats = 0, .delay = delay}, std::move(callback));
}

void Scheduler::unschedule(Target target, const std::string& key) {
    drop(m_timers, [&](const Entry& timer) { return timer.target == target && timer.key == key; });
}

bool Scheduler::isScheduled(Target target, const std::string& key) const {
    return find(m_timers, target, key) != nullptr;
}

void Scheduler::scheduleUpdate(Target target, int priority, bool paused, Callback callback) {
    // Updates are stored under an empty key. With the same priority the old callback and pause
    // state stay; another priority replaces the entry.
    if (const Entry* update = find(m_updates, target, {}); update && update->priority == priority)
        return;
    unscheduleUpdate(target);
    // Goes before the first greater priority, so equal ones run in the order they came: a new 0
    // among 0, 0, 5 lands third.
    const auto place = std::ranges::find_if(m_updates, [&](const auto& other) { return other->priority > priority; });
    m_updates.insert(place,
                     std::make_shared<Entry>(Entry{target, {}, {.paused = paused}, std::move(callback), priority}));
}

void Scheduler::unscheduleUpdate(Target target) {
    drop(m_updates, [&](const Entry& update) { return update.target == target; });
}

void Scheduler::unscheduleAll(Target target) {
    unscheduleUpdate(target);
    drop(m_timers, [&](const Entry& timer) { return timer.target == target; });
}

void Scheduler::setPaused(Target target, bool paused) {
    // Reaches only entries that exist now; one scheduled later goes by its own `paused`.
    for (const Entries* entries : {&m_updates, &m_timers}) {
        for (const auto& entry : *entries) {
            if (entry->target == target)
                entry->timing.paused = paused;
        }
    }
}

void Scheduler::tick(float seconds) {
    const Entries updates = m_updates;
    const Entries timers = m_timers;
    for (const auto& update : updates) {
        if (!update->dropped && !update->timing.paused)
            update->callback(seconds);
    }
    for (const auto& timer : timers) {
        if (!timer->dropped && !timer->timing.paused)
            tickTimer(*timer, seconds);
    }
}

void Scheduler::tickTimer(Entry& timer, float seconds) {
    Timing& timing = timer.timing;
    timer.sinceLastCall += seconds;
    // With an interval of 0.5 and ticks of 0.2, the third tick is 0.1 late and calls with 0.6.
    // That 0.1 brings the next call after two ticks, with 0.4.
    const float late = timer.sinceLastCall + timer.overdue - (timing.delay > 0 ? timing.delay : timing.interval);
    if (late < -kTolerance)
        return;
    timing.delay = 0;
    // Carries over one interval at most: after a tick of 2 s, an interval of 0.5 is 1.5 late but
    // keeps only 0.5, so the next tick calls again and the rest is forgotten.
    timer.overdue = std::min(late, timing.interval);
    // The last call finds its key free, so that it can schedule itself anew.
    if (timing.repeats == 0)
        unschedule(timer.target, timer.key);
    else if (timing.repeats > 0)
        --timing.repeats;
    // The entry outlives its own `unschedule` because the copy in `tick` still holds it.
    timer.callback(std::exchange(timer.sinceLastCall, 0));
}

void Scheduler::clear() {
    for (Entries* entries : {&m_updates, &m_timers})
        drop(*entries, [](const Entry&) { return true; });
}

void Scheduler::drop(Entries& entries, const std::function<bool(const Entry&)>& matches) {
    // A callback's captures may unschedule as they die, so they die only once the list is in order again.
    Entries dropped;
    for (const auto& entry : entries) {
        if (matches(*entry)) {
            entry->dropped = true;
            dropped.push_back(entry);
        }
    }
    if (!dropped.empty())
        std::erase_if(entries, [](const auto& entry) { return entry->dropped; });
}

Scheduler::Entry* Scheduler::find(const Entries& entries, Target target, const std::string& key) {
    const auto found =
        std::ranges::find_if(entries, [&](const auto& entry) { return entry->target == target && entry->key == key; });
    return found == entries.end() ? nullptr : found->get();
}

} // namespace vellora
