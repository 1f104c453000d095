#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <limits>

namespace vellora {

/// A half-line in space.
struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, -1};
};

/// An axis-aligned box in space; empty until something is merged into it.
struct Box {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool empty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }

    /// Grows to hold a point or a box.
    void merge(Vec3 point);
    void merge(const Box& other);

    /// The front face (0 to 3) anticlockwise from its top left, then the back, so that corner i faces corner 7 - i.
    std::array<Vec3, 8> corners() const;

    /// Whether the ray meets the box once `boxToWorld` has placed and turned it.
    bool isHitBy(const Ray& ray, const Mat4& boxToWorld) const;
};

} // namespace vellora
