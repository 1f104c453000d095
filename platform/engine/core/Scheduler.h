#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vellora {

/// Per-frame updates and timers. A target is any address; it is not retained, so it unschedules itself before it dies.
/// Callbacks may schedule and unschedule anything. What is scheduled during a tick waits for the next one.
class Scheduler {
public:
    using Target = const void*;
    /// Receives the seconds since it was scheduled or last called.
    using Callback = std::function<void(float)>;
    static constexpr int kForever = -1;

    struct Timing {
        float interval = 0;     ///< Seconds between calls; 0 is every frame.
        int repeats = kForever; ///< Calls after the first.
        float delay = 0;        ///< Seconds to the first call; 0 means one interval.
        bool paused = false;
    };

    /// Starts a timer. If the target has one under `key` already, only its interval changes.
    void schedule(Target target, const std::string& key, const Timing& timing, Callback callback);
    /// Calls once after `delay` seconds, or on the next tick.
    void scheduleOnce(Target target, const std::string& key, float delay, Callback callback);
    void unschedule(Target target, const std::string& key);
    bool isScheduled(Target target, const std::string& key) const;

    /// Calls every frame before the timers, lower priorities first. A target has at most one update.
    void scheduleUpdate(Target target, int priority, bool paused, Callback callback);
    void unscheduleUpdate(Target target);

    /// Drops the target's update and all its timers.
    void unscheduleAll(Target target);
    void setPaused(Target target, bool paused);

    void tick(float seconds);
    void clear();

private:
    struct Entry;
    using Entries = std::vector<std::shared_ptr<Entry>>;

    void tickTimer(Entry& timer, float seconds);
    static void drop(Entries& entries, const std::function<bool(const Entry&)>& matches);
    static Entry* find(const Entries& entries, Target target, const std::string& key);

    Entries m_updates;
    Entries m_timers;
};

} // namespace vellora
