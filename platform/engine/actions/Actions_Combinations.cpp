/*
 * Runs several actions as one: in turn, side by side or over and over. Each combination holds its
 * children by handle, starts them on its own target and passes its progress or time on to them. A
 * child is finished first and stopped afterwards, and between the two the run number is compared
 * with the one noted before. If it differs, the state already belongs to another run and is left
 * alone.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <limits>

// Any step may run a callback that stops or restarts the whole action, so after each one the combinations here check
// that their run is still the same.

namespace vellora {
namespace {

using Steps = std::vector<Handle<TimedAction>>;

Steps withoutNulls(const std::vector<TimedAction*>& actions) {
    Steps steps;
    std::copy_if(actions.begin(), actions.end(), std::back_inserter(steps), [](auto* step) { return step != nullptr; });
    return steps;
}

/// Runs its steps in turn, `laps` times over.
class Sequence : public TimedAction {
public:
    // The base is initialised first, so the length is read before `steps` is moved away; m_count
    // must then ask m_steps. Steps of 1 s and 2 s with three laps give 9 s and a count of 6.
    Sequence(Steps steps, int laps)
        : TimedAction(lengthOf(steps) * static_cast<float>(laps)), m_steps(std::move(steps)),
          m_count(m_steps.size() * laps) {}

    void update(float progress) override {
        // Only the time for advancing is capped, not the one passed to the step. With two steps of
        // 1 s, progress 1.1 gives 2.2 s: the second step stays current and gets progress 1.2. An
        // easing that falls back gives the current step a lower, even negative progress; finished
        // steps are not reopened.
        const float time = progress * getDuration();
        // An overshooting easing stretches the last step; it does not end the sequence early.
        if (advanceTo(std::min(time, getDuration() * kAlmostAll)) && current().getDuration() > 0)
            current().update((time - m_stepStart) / current().getDuration());
    }

    void finish() override { advanceTo(std::numeric_limits<float>::infinity()); }

private:
    static constexpr float kAlmostAll = 0.99999f;

    static float lengthOf(const Steps& steps) {
        float seconds = 0;
        for (const TimedAction* step : steps)
            seconds += step->getDuration();
        return seconds;
    }

    // Laps reuse the same steps. Without steps m_count is 0, so neither the loop nor onStop gets
    // here to divide by zero.
    TimedAction& current() const { return *m_steps[m_index % m_steps.size()]; }

    void onStart() override {
        m_index = 0;
        m_stepStart = 0;
        m_stepStarted = false;
    }

    void onStop() override {
        // The flag is cleared before the call, so a nested stop does not stop the step twice.
        if (std::exchange(m_stepStarted, false))
            current().stop();
    }

    /// Finishes the steps that end by `time`; true if that leaves one under way.
    bool advanceTo(float time) {
        const unsigned run = runNumber();
        for (; m_index < m_count; ++m_index) {
            TimedAction& step = current();
            if (!std::exchange(m_stepStarted, true))
                step.start(*getTarget());
            // A step ends exactly at its end time, so one of zero length is started and finished
            // within a single call.
            if (std::max(time, 0.0f) < m_stepStart + step.getDuration())
                return true;
            step.finish();
            if (runNumber() != run)
                return false;
            // The step must be stopped before m_index moves on, because current() depends on it.
            onStop();
            m_stepStart += step.getDuration();
        }
        return false;
    }

    Steps m_steps;
    size_t m_count;
    size_t m_index = 0;
    // Seconds from the start of the sequence to the start of the current step, over all laps.
    float m_stepStart = 0;
    bool m_stepStarted = false;
};

class Spawn : public TimedAction {
public:
    explicit Spawn(Steps parts) : TimedAction(longestOf(parts)), m_parts(std::move(parts)) {}

    void update(float progress) override {
        const float time = progress * getDuration();
        forEachRunning([&](TimedAction& part) {
            const float length = part.getDuration();
            // Parts as long as the whole take its progress unchanged, overshoot included. With
            // parts of 1 s and 2 s, progress 0.25 is 0.5 s and gives them 0.5 and 0.25; from
            // progress 0.5 on the short one is finished.
            if (length == getDuration())
                part.update(progress);
            else if (length > 0 && time < length)
                part.update(time / length);
            else
                finishPart(part);
        });
    }

    void finish() override {
        forEachRunning([&](TimedAction& part) { finishPart(part); });
    }

private:
    static float longestOf(const Steps& parts) {
        float seconds = 0;
        for (const TimedAction* part : parts)
            seconds = std::max(seconds, part->getDuration());
        return seconds;
    }

    void onStart() override {
        for (TimedAction* part : m_parts)
            part->start(*getTarget());
    }

    void onStop() override {
        for (TimedAction* part : m_parts)
            part->stop();
    }

    void finishPart(TimedAction& part) {
        const unsigned run = runNumber();
        part.finish();
        if (runNumber() == run)
            part.stop();
    }

    template <class Work>
    void forEachRunning(Work work) {
        const unsigned run = runNumber();
        for (TimedAction* part : m_parts) {
            // A part without a target has already been stopped and must not be finished again.
            if (runNumber() == run && part->getTarget())
                work(*part);
        }
    }

    Steps m_parts;
};

class Forever : public Action {
public:
    explicit Forever(TimedAction* lap) : m_lap(lap) {}

    void step(float seconds) override {
        // A lap shorter than this would make a frame spin; it runs once a frame.
        constexpr float kShortestLap = 0.001f;
        const float length = m_lap->getDuration();
        if (length < kShortestLap) {
            nextLap();
            return;
        }
        // With laps of 1 s, 0.75 s elapsed and a step of 1.5 s, the sum 2.25 completes two laps
        // and leaves 0.25 for the update. When nextLap fails, m_elapsed is not touched again, as
        // it may belong to a new run.
        for (m_elapsed += seconds; m_elapsed >= length; m_elapsed -= length) {
            if (!nextLap())
                return;
        }
        m_lap->update(m_elapsed / length);
    }

    bool isDone() const override { return false; }

private:
    void onStart() override {
        m_elapsed = 0;
        m_lap->start(*getTarget());
    }

    void onStop() override { m_lap->stop(); }

    bool nextLap() {
        const unsigned run = runNumber();
        m_lap->finish();
        if (runNumber() != run)
            return false;
        m_lap->stop();
        m_lap->start(*getTarget());
        return true;
    }

    Handle<TimedAction> m_lap;
    float m_elapsed = 0;
};

} // namespace

TimedAction* sequence(const std::vector<TimedAction*>& steps) {
    return autoNew<Sequence>(withoutNulls(steps), 1);
}

TimedAction* spawn(const std::vector<TimedAction*>& parts) {
    return autoNew<Spawn>(withoutNulls(parts));
}

TimedAction* repeat(TimedAction* action, int times) {
    // A null action or a count below 1 gives a sequence of zero length that runs nothing.
    return autoNew<Sequence>(withoutNulls({action}), std::max(times, 0));
}

Action* repeatForever(TimedAction* action) {
    return autoNew<Forever>(action);
}

} // namespace vellora
