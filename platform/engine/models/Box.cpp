/*
 * Grows boxes around points and tests them against rays. The ray is brought into the box's own
 * space, where the faces stay aligned with the axes however the box is turned in the world.
 */
#include "engine/models/Box.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace vellora {

void Box::merge(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Box::merge(const Box& other) {
    // An empty box has the largest float as its min and the lowest as its max; merging those as
    // points would stretch this box over the whole range.
    if (other.empty())
        return;
    merge(other.min);
    merge(other.max);
}

std::array<Vec3, 8> Box::corners() const {
    return {Vec3(min.x, max.y, max.z), Vec3(min.x, min.y, max.z), Vec3(max.x, min.y, max.z), Vec3(max.x, max.y, max.z),
            Vec3(max.x, max.y, min.z), Vec3(max.x, min.y, min.z), Vec3(min.x, min.y, min.z), Vec3(min.x, max.y, min.z)};
}

bool Box::isHitBy(const Ray& ray, const Mat4& boxToWorld) const {
    if (empty() || glm::determinant(boxToWorld) == 0)
        return false;
    const Mat4 worldToBox = glm::inverse(boxToWorld);
    const Vec3 origin(worldToBox * Vec4(ray.origin, 1));
    // The 0 keeps the translation out of a direction.
    const Vec3 direction(worldToBox * Vec4(ray.direction, 0));

    // The stretch of the ray that lies between each pair of faces.
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        // A ray parallel to two faces never crosses them, and would divide by zero below; it must
        // start between them.
        if (direction[axis] == 0) {
            if (origin[axis] < min[axis] || origin[axis] > max[axis])
                return false;
            continue;
        }
        const float toMin = (min[axis] - origin[axis]) / direction[axis];
        const float toMax = (max[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(toMin, toMax));
        leave = std::min(leave, std::max(toMin, toMax));
    }
    // Inside x from 2 to 5 and inside y from 6 to 8 gives 6 and 5: the stretches do not overlap,
    // so the ray misses. As `enter` starts at 0, a box behind the origin is missed too.
    return enter <= leave;
}

} // namespace vellora
