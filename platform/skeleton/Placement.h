#pragma once

#include "engine/core/Geometry.h"

namespace vellora::skeleton {

/// Where something lies in its parent's space: scaled, then turned, then moved.
struct Placement {
    Vec2 position{0, 0};
    float rotation = 0; ///< Degrees anticlockwise, the opposite of a node's.
    Vec2 scale{1, 1};
};

/// A transform of the plane, given by where it sends the two axes and the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    static Affine of(const Placement& placement);

    Vec2 apply(Vec2 point) const;
    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const;
    /// The direction of the x axis, in degrees anticlockwise.
    float rotation() const;
    /// The lengths of the axes; a mirror image has a negative y.
    Vec2 scale() const;
};

} // namespace vellora::skeleton
