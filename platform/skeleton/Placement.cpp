#include "skeleton/Placement.h"

#include <cmath>

namespace vellora::skeleton {

namespace {

Vec2 alongAxes(const Affine& axes, Vec2 vector) {
    return {axes.xAxis.x * vector.x + axes.yAxis.x * vector.y, axes.xAxis.y * vector.x + axes.yAxis.y * vector.y};
}

} // namespace

Affine Affine::of(const Placement& placement) {
    const float cosine = std::cos(toRadians(placement.rotation));
    const float sine = std::sin(toRadians(placement.rotation));
    const Vec2 scale = placement.scale;
    return {{cosine * scale.x, sine * scale.x}, {-sine * scale.y, cosine * scale.y}, placement.position};
}

Vec2 Affine::apply(Vec2 point) const {
    return alongAxes(*this, point) + origin;
}

Affine Affine::operator*(const Affine& inner) const {
    return {alongAxes(*this, inner.xAxis), alongAxes(*this, inner.yAxis), apply(inner.origin)};
}

float Affine::rotation() const {
    return toDegrees(std::atan2(xAxis.y, xAxis.x));
}

Vec2 Affine::scale() const {
    const bool mirrored = xAxis.x * yAxis.y < xAxis.y * yAxis.x;
    return {lengthOf(xAxis), mirrored ? -lengthOf(yAxis) : lengthOf(yAxis)};
}

} // namespace vellora::skeleton
