#pragma once

#include "engine/core/Object.h"

namespace vellora {

class Node;

/// Something that a node does over time. One action serves one node at a time, and can be run again and again.
class Action : public Object {
public:
    static constexpr int kNoTag = -1;

    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    /// The node that runs the action; null unless it is running.
    Node* getTarget() const { return m_target; }

    /// Begins afresh on `target`.
    void start(Node& target);
    /// Ends the run, finished or not.
    void stop();
    virtual void step(float seconds) = 0;
    virtual bool isDone() const = 0;

protected:
    /// The place to read start values from the target.
    virtual void onStart() {}
    virtual void onStop() {}
    /// Changes at every start and stop, so that a step can tell that a callback has interrupted it.
    unsigned runNumber() const { return m_runNumber; }

private:
    Node* m_target = nullptr;
    int m_tag = kNoTag;
    unsigned m_runNumber = 0;
};

/// An action of known length, which can be eased and combined. A subclass implements `update`.
class TimedAction : public Action {
public:
    explicit TimedAction(float seconds = 0) : m_duration(seconds > 0 ? seconds : 0) {}

    float getDuration() const { return m_duration; }
    /// Shows the state at `progress`: 0 to 1, or beyond either under an overshooting easing.
    virtual void update(float progress) = 0;
    /// Shows the final state; called once a run.
    virtual void finish() { update(1); }

    void step(float seconds) final;
    bool isDone() const final { return m_finishedRun == runNumber(); }

protected:
    /// For an action that chooses its length when it starts.
    void setDuration(float seconds) { m_duration = seconds > 0 ? seconds : 0; }

private:
    float m_duration;
    float m_elapsed = 0;
    unsigned m_steppedRun = 0;
    unsigned m_finishedRun = ~0U;
};

/// An action without length. A subclass implements `perform`.
class InstantAction : public TimedAction {
public:
    void update(float) final {}
    void finish() final { perform(*getTarget()); }

protected:
    virtual void perform(Node& target) = 0;
};

} // namespace vellora
