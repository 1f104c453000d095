#include "framework/utils/QVUtils.h"

#include "engine/scene/Director.h"
#include "engine/scene/View.h"

#include <algorithm>
#include <cmath>

namespace vellora {

namespace {

const View& view() {
    return Director::instance().view();
}

int toAlignedPixel(int design, float scale, float origin, QVAlignment alignment) {
    float pixel = std::fma(scale, static_cast<float>(design), origin);
    if (alignment == QVAlignment::Start)
        pixel -= origin;
    else if (alignment == QVAlignment::End)
        pixel += origin;
    return static_cast<int>(pixel);
}

} // namespace

int QVUtils::design2RuntimeX(int x, QVAlignment alignment) {
    return toAlignedPixel(x, view().scaleX(), view().viewport().x, alignment);
}

int QVUtils::design2RuntimeY(int y, QVAlignment alignment) {
    return toAlignedPixel(y, view().scaleY(), view().viewport().y, alignment);
}

int QVUtils::design2RuntimeW(int width) {
    return static_cast<int>(view().scaleX() * static_cast<float>(width));
}

int QVUtils::design2RuntimeH(int height) {
    return static_cast<int>(view().scaleY() * static_cast<float>(height));
}

float QVUtils::runtime2DesignW(int width) {
    return static_cast<float>(width) / view().scaleX();
}

float QVUtils::runtime2DesignH(int height) {
    return static_cast<float>(height) / view().scaleY();
}

float QVUtils::twoPointRadian(Vec2 a, Vec2 b) {
    const Vec2 step = a - b;
    if (step.y == 0)
        return 0;
    return step.x == 0 ? kPi / 2 : std::atan(step.y / step.x);
}

float QVUtils::twoPointRadianNormal(Vec2 a, Vec2 b) {
    const float slope = twoPointRadian(a, b);
    const bool right = a.x > b.x;
    const bool up = a.y > b.y;
    if (right)
        return slope < 0 ? slope + 2 * kPi : slope;
    return !up || slope < 0 ? slope + kPi : slope;
}

float QVUtils::twoPointDegreeNormal(Vec2 a, Vec2 b) {
    return radianToDegree(twoPointRadianNormal(a, b));
}

float QVUtils::subDegree(float a, float b) {
    const float difference = std::abs(a - b);
    return difference > 180 ? 360 - difference : difference;
}

Rect& QVUtils::zoomRect(Rect& rect, float factor) {
    rect = {rect.origin() - rect.size().center() * (factor - 1), rect.size() * factor};
    return rect;
}

Vec2 QVUtils::getBezierPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

void QVUtils::getPointVector(Points& points, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int spacing, int samples) {
    const auto pointAt = [&](int step, int steps) {
        return getBezierPoint(p0, p1, p2, p3, static_cast<float>(step) / static_cast<float>(steps));
    };
    samples = std::max(samples, 2);
    float length = 0;
    for (int i = 1; i < samples; ++i)
        length += distanceBetween(pointAt(i - 1, samples), pointAt(i, samples));

    // A damaged path file may place a point as far as a float reaches.
    const float wanted = length / static_cast<float>(std::max(spacing, 1));
    const int count = std::isfinite(wanted) ? static_cast<int>(std::clamp(wanted, 0.0f, kMostCurvePoints)) : 0;
    for (int i = 0; i < count; ++i)
        points.push_back(pointAt(i, count));
}

} // namespace vellora
