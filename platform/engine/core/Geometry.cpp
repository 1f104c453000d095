/*
 * Does the arithmetic of upright rectangles and of flat points under 4x4 transforms. Rectangles
 * are combined by their edges and turned back into corner and size by between.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>

namespace vellora {
namespace {

Rect between(float left, float bottom, float right, float top) {
    return {left, bottom, right - left, top - bottom};
}

} // namespace

bool Rect::contains(Vec2 point) const {
    return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
}

bool Rect::intersects(const Rect& other) const {
    // Edges count as shared, so rectangles that merely touch intersect, and their intersection has
    // zero width or height.
    return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
}

Rect Rect::intersection(const Rect& other) const {
    if (!intersects(other))
        return {};
    return between(std::max(minX(), other.minX()), std::max(minY(), other.minY()), std::min(maxX(), other.maxX()),
                   std::min(maxY(), other.maxY()));
}

Rect Rect::united(const Rect& other) const {
    // An empty rectangle is not skipped: uniting with a default one stretches the result to the
    // origin.
    return between(std::min(minX(), other.minX()), std::min(minY(), other.minY()), std::max(maxX(), other.maxX()),
                   std::max(maxY(), other.maxY()));
}

float lengthOf(Vec2 vector) {
    return std::hypot(vector.x, vector.y);
}

float distanceBetween(Vec2 a, Vec2 b) {
    return lengthOf(b - a);
}

Vec2 transformPoint(const Mat4& m, Vec2 point) {
    // GLM stores columns, so m[3] is the translation. The point is taken at z = 0, and there is no
    // perspective division.
    return {m[0].x * point.x + m[1].x * point.y + m[3].x, m[0].y * point.x + m[1].y * point.y + m[3].y};
}

Rect transformRect(const Mat4& transform, const Rect& rect) {
    // Under rotation any corner can become the outermost, so all four are needed: a 4 by 2
    // rectangle turned by 90 degrees gets a box of 2 by 4.
    const Vec2 corners[] = {
        transformPoint(transform, {rect.minX(), rect.minY()}), transformPoint(transform, {rect.maxX(), rect.minY()}),
        transformPoint(transform, {rect.minX(), rect.maxY()}), transformPoint(transform, {rect.maxX(), rect.maxY()})};
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    for (const Vec2 corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return between(low.x, low.y, high.x, high.y);
}

Mat4 inverted(const Mat4& transform) {
    constexpr float kFlat = 1e-20f;
    constexpr float kFarAway = 1e9f;
    // A scale of 0 on one axis makes the determinant 0, and dividing by it would give infinities
    // or NaN. The replacement keeps coordinates finite and moves them by 1e9 on both axes.
    if (std::abs(glm::determinant(transform)) > kFlat)
        return glm::inverse(transform);
    Mat4 away(1);
    away[3] = {kFarAway, kFarAway, 0, 1};
    return away;
}

} // namespace vellora
