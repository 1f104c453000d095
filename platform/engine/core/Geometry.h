#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>

namespace vellora {

// The build makes GLM's vectors start as zero and its matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

constexpr float kPi = 3.14159265358979f;
constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / kPi);
}

constexpr Vec2 kAnchorMiddle{0.5f, 0.5f};

struct Size {
    float width = 0;
    float height = 0;

    Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    Vec2 toVec2() const { return {width, height}; }
    Vec2 center() const { return {width / 2, height / 2}; }
    Size operator*(float factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;
};

/// An upright rectangle from its lower left corner. It contains its edges.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Rect() = default;
    constexpr Rect(float left, float bottom, float w, float h) : x(left), y(bottom), width(w), height(h) {}
    Rect(Vec2 origin, Size size) : Rect(origin.x, origin.y, size.width, size.height) {}

    Vec2 origin() const { return {x, y}; }
    Size size() const { return {width, height}; }
    Vec2 center() const { return {midX(), midY()}; }
    float minX() const { return x; }
    float midX() const { return x + width / 2; }
    float maxX() const { return x + width; }
    float minY() const { return y; }
    float midY() const { return y + height / 2; }
    float maxY() const { return y + height; }

    bool contains(Vec2 point) const;
    bool intersects(const Rect& other) const;
    /// The common part; all zero when there is none.
    Rect intersection(const Rect& other) const;
    /// The smallest rectangle that holds both.
    Rect united(const Rect& other) const;
    /// Wider by `margin` on every side.
    Rect grown(float margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    bool operator==(const Rect&) const = default;
};

float lengthOf(Vec2 vector);
float distanceBetween(Vec2 a, Vec2 b);

Vec2 transformPoint(const Mat4& transform, Vec2 point);
/// The upright box around the transformed rectangle.
Rect transformRect(const Mat4& transform, const Rect& rect);
/// The inverse. A transform that flattens the plane has none, and gives one that sends every point far away.
Mat4 inverted(const Mat4& transform);

} // namespace vellora
