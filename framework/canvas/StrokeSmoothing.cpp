#include "framework/canvas/QVCanvas.h"
#include "framework/canvas/QVPen.h"
#include "framework/utils/QVUtils.h"

#include <cmath>
#include <limits>

namespace vellora {

namespace {

using Points = std::vector<Vec2>;

// A stroke has turned when it strays by more than this many degrees, after more than this much travel.
constexpr float kTurnDegrees = 5;
constexpr float kTurnTravel = 10;

// Corners up to the first angle stay sharp; from the second on they are simply bends.
constexpr float kSharpDegrees = 15;
constexpr float kGentleDegrees = 135;
constexpr float kBendTension = 1.0f / 3;

/// 180 on a straight line, 0 where it doubles back.
float cornerAngle(Vec2 before, Vec2 point, Vec2 after) {
    return QVUtils::subDegree(QVUtils::twoPointDegreeNormal(before, point),
                              QVUtils::twoPointDegreeNormal(after, point));
}

/// The sharpest corner strictly between two indices, or the point at the second when there is none between.
Vec2 sharpestCorner(const Points& points, size_t after, size_t before) {
    Vec2 corner = points[before];
    float smallest = std::numeric_limits<float>::max();
    for (size_t i = after + 1; i < before; ++i) {
        if (const float angle = cornerAngle(points[i - 1], points[i], points[i + 1]); angle < smallest) {
            smallest = angle;
            corner = points[i];
        }
    }
    return corner;
}

float tensionOfCorner(float degrees) {
    if (degrees <= kSharpDegrees)
        return 0;
    return degrees >= kGentleDegrees ? kBendTension : (degrees - kSharpDegrees) / 90 * kBendTension;
}

BezierPoint withHandles(Vec2 before, Vec2 point, Vec2 after, float tension) {
    if (tension == 0)
        tension = tensionOfCorner(cornerAngle(before, point, after));
    const float lengthBefore = distanceBetween(before, point);
    const float lengthOfBoth = lengthBefore + distanceBetween(point, after);
    const float inShare = lengthOfBoth > 0 ? tension * lengthBefore / lengthOfBoth : 0;
    const Vec2 backwards = before - after;
    return {point, point + inShare * backwards, point - (tension - inShare) * backwards};
}

bool coincide(Vec2 a, Vec2 b) {
    constexpr float kEpsilon = std::numeric_limits<float>::epsilon();
    return std::abs(a.x - b.x) < kEpsilon && std::abs(a.y - b.y) < kEpsilon;
}

} // namespace

void QVCanvas::computeBezierCurveKeyPoint(const Points& stroke, Points& keyPoints) {
    if (stroke.size() < 3) {
        keyPoints = stroke;
        return;
    }
    Points keys{stroke.front()};
    size_t anchor = 0;
    float heading = 0;
    float travel = 0;
    for (size_t i = 1; i + 1 < stroke.size(); ++i) {
        travel += distanceBetween(stroke[i - 1], stroke[i]);
        const float direction = QVUtils::twoPointDegreeNormal(stroke[i], stroke[anchor]);
        if (i == anchor + 1) {
            heading = direction;
        } else if (QVUtils::subDegree(direction, heading) > kTurnDegrees && travel > kTurnTravel) {
            keys.push_back(sharpestCorner(stroke, anchor + 1, i));
            anchor = i;
            travel = 0;
        }
    }
    keys.push_back(stroke.back());
    keyPoints = std::move(keys);
}

void QVPen::drawSmoothLine(const Points& points, float tension) {
    if (points.size() < 3) {
        if (!points.empty())
            drawLine(points.front(), points.back());
        return;
    }
    const size_t last = points.size() - 1;
    const bool closed = coincide(points.front(), points.back());
    std::vector<BezierPoint> knots;
    if (closed)
        knots.push_back(withHandles(points[last - 1], points[0], points[1], tension));
    for (size_t i = 1; i < last; ++i)
        knots.push_back(withHandles(points[i - 1], points[i], points[i + 1], tension));

    if (closed)
        knots.push_back(knots.front());
    else
        drawQuadraticBezier(points.front(), knots.front().inHandle, knots.front().anchor);
    for (size_t i = 1; i < knots.size(); ++i)
        drawBezier(knots[i - 1].anchor, knots[i - 1].outHandle, knots[i].inHandle, knots[i].anchor);
    if (!closed)
        drawQuadraticBezier(knots.back().anchor, knots.back().outHandle, points.back());
}

} // namespace vellora
