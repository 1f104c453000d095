#pragma once

#include "engine/core/Geometry.h"

#include <vector>

namespace vellora {

/// One finger on the screen; a plain value. Its points are in world space.
struct Touch {
    int id = 0; ///< The lowest number that was free when the finger came down.
    Vec2 location{0, 0};
    Vec2 previous{0, 0};
    Vec2 start{0, 0};

    /// A finger that has just come down at a world point.
    static Touch at(Vec2 world, int id = 0) { return {id, world, world, world}; }
    /// The same from view coordinates: design units from the upper left corner.
    static Touch atViewPoint(Vec2 view, int id = 0);

    Vec2 delta() const { return location - previous; }
    Vec2 locationInView() const;
};

using Touches = std::vector<Touch>;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

} // namespace vellora
