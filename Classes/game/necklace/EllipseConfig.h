#pragma once

#include "engine/core/Geometry.h"

#include <cmath>

namespace vellora {

/// The arc of an upright ellipse on which a strand hangs. Angle 0 is its lowest point, and the begin side is the left.
/// The arc's two ends are in degrees; every other angle of a necklace is in radians.
class EllipseConfig {
public:
    EllipseConfig() : EllipseConfig(5, 4, 45) {}
    /// `major` is the vertical semi-axis and `minor` the horizontal one.
    EllipseConfig(float major, float minor, float halfArc)
        : m_major(major), m_minor(minor), m_focus(std::sqrt(major * major - minor * minor)), m_beginAngle(-halfArc),
          m_endAngle(halfArc) {}
    EllipseConfig(const EllipseConfig&) = default;
    EllipseConfig& operator=(const EllipseConfig&) = default;
    virtual ~EllipseConfig() = default;

    virtual float getMajor() const { return m_major; }
    virtual void setMajor(float major) { m_major = major; }
    virtual float getMinor() const { return m_minor; }
    virtual void setMinor(float minor) { m_minor = minor; }
    /// The distance of each focus from the centre.
    virtual float getFocus() const { return m_focus; }
    virtual void setFocus(float focus) { m_focus = focus; }
    virtual float getBeginAngle() const { return m_beginAngle; }
    virtual void setBeginAngle(float degrees) { m_beginAngle = degrees; }
    virtual float getEndAngle() const { return m_endAngle; }
    virtual void setEndAngle(float degrees) { m_endAngle = degrees; }

    /// The point at an angle, from the lower left corner of the whole ellipse's box.
    Vec2 pointAt(float angle) const { return {m_minor * (1 + std::sin(angle)), m_major * (1 - std::cos(angle))}; }

private:
    float m_major;
    float m_minor;
    float m_focus;
    float m_beginAngle;
    float m_endAngle;
};

} // namespace vellora
