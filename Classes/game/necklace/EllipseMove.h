#pragma once

#include "engine/actions/Action.h"

namespace vellora {

class EllipseConfig;

/// Moves a `Gem` along an ellipse by an angle, and keeps the gem's own angle up to date.
class EllipseMove : public TimedAction {
public:
    /// The ellipse must outlive the run.
    static EllipseMove* create(float seconds, const EllipseConfig* ellipse, float deltaAngle) {
        return autoNew<EllipseMove>(seconds, ellipse, deltaAngle);
    }
    EllipseMove(float seconds, const EllipseConfig* ellipse, float deltaAngle)
        : TimedAction(seconds), m_ellipse(ellipse), m_deltaAngle(deltaAngle) {}

    void update(float progress) override;

private:
    void onStart() override;

    const EllipseConfig* m_ellipse;
    float m_deltaAngle;
    float m_startAngle = 0;
};

} // namespace vellora
