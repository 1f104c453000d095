#pragma once

#include "engine/core/Geometry.h"

namespace vellora {

/// How design units map to the window. The frame is the device's screen: its shape is fixed at launch, and it is
/// scaled to fit the window, between bars if need be.
class View {
public:
    /// Fixes the frame's shape, and takes it as the window's and the design's size until those are set.
    void setFrameShape(Size pixels);
    void setWindowSize(Size pixels);
    /// Keeps the height, and takes the width that fills the frame, rounded up.
    void setDesignResolution(Size design);

    Size designSize() const { return m_design; }
    /// The frame within the window, in whole pixels from the lower left corner.
    Rect viewport() const;
    /// The frame's present size in pixels.
    Size frameSize() const { return viewport().size(); }
    /// Pixels a design unit.
    float scaleX() const { return viewport().width / m_design.width; }
    float scaleY() const { return viewport().height / m_design.height; }

    /// Turns window pixels, counted from the upper left corner, into world space.
    Vec2 windowToWorld(Vec2 pixels) const;

private:
    Size m_shape{1366, 768};
    Size m_window{1366, 768};
    Size m_design{1366, 768};
};

} // namespace vellora
