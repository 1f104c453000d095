#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

// The kit's own ways of moving a node. A `reverse` that gives null means that the action has no way back.

namespace vellora {

/// Takes the node once round another, which may be moving, on an ellipse: from its left, clockwise.
class FQActionOval : public TimedAction {
public:
    /// `a` is half the ellipse's width, and `b` the distance from its middle to a focus.
    static FQActionOval* creat(float seconds, float a, float b, Node* followed);
    FQActionOval(float seconds, float a, float b, Node* followed);

    FQActionOval* clone() const { return creat(getDuration(), m_a, m_b, m_followed); }
    FQActionOval* reverse() const { return creat(getDuration(), -m_a, -m_b, m_followed); }
    void update(float progress) override;

    Node* getFollow() const { return m_followed; }
    void setFollow(Node* followed) { m_followed = followed; }

private:
    Vec2 m_centre{0, 0};
    float m_a;
    float m_b;
    Handle<Node> m_followed;
};

/// Runs a move, and keeps the node's right side turned the way it goes.
class FQActionRotating : public TimedAction {
public:
    static FQActionRotating* create(TimedAction* inner);

    FQActionRotating* clone() const;
    FQActionRotating* reverse() const { return nullptr; }
    void update(float progress) override;
    void finish() override;

    /// This action takes as long as the inner one.
    void setInnerAction(TimedAction* inner);
    /// Degrees clockwise, for a picture that does not face right.
    void setOffsetRotate(float degrees) { m_offset = degrees; }
    bool isInnerDone() const { return m_innerDone; }

protected:
    void onStart() override;
    void onStop() override { m_inner->stop(); }

private:
    void faceAfter(const std::function<void()>& move);

    Handle<TimedAction> m_inner;
    float m_offset = 0;
    bool m_innerDone = false;
};

/// Chases another node's world position, without end.
class FQTrace : public Action {
public:
    /// `velocity` is in units a step.
    static FQTrace* create(float velocity, Node* chased) { return autoNew<FQTrace>(velocity, chased); }
    FQTrace(float velocity, Node* chased) : m_velocity(velocity), m_chased(chased) {}

    FQTrace* clone() const { return create(m_velocity, m_chased); }
    FQTrace* reverse() const { return nullptr; }
    void step(float seconds) override;
    bool isDone() const override { return false; }

    void setInnerTarget(Node* chased) { m_chased = chased; }

private:
    float m_velocity;
    Handle<Node> m_chased;
};

enum class shakeMode { Horizontal, Vertical, Both };

/// Makes the node tremble by whole units, and puts it back.
class FQShake : public TimedAction {
public:
    static FQShake* create(float seconds, float amplitude, shakeMode mode);
    FQShake(float seconds, float amplitude, shakeMode mode)
        : TimedAction(seconds), m_amplitude(amplitude), m_mode(mode) {}

    FQShake* clone() const { return create(getDuration(), m_amplitude, m_mode); }
    FQShake* reverse() const { return nullptr; }
    void update(float progress) override;

protected:
    void onStart() override;
    void onStop() override { getTarget()->setPosition(m_start); }

private:
    Vec2 m_start{0, 0};
    float m_amplitude;
    shakeMode m_mode;
};

} // namespace vellora
