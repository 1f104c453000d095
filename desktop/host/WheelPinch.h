#pragma once

#include "engine/core/Geometry.h"

namespace vellora {

/// Plays the mouse wheel as two fingers that spread or close about the pointer.
class WheelPinch {
public:
    /// Positive notches spread the fingers. Ignored while a real finger is down.
    void turn(float notches, Vec2 pointer);
    /// Moves the fingers on; once a frame.
    void update();
    /// Lifts the fingers now.
    void finish();

private:
    void place();

    bool m_active = false;
    Vec2 m_center;
    float m_span = 0;
    float m_goal = 0;
    int m_restingFrames = 0;
};

} // namespace vellora
