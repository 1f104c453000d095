/*
 * Loads bezier paths from a property list and turns each curve into points, evenly handled samples
 * or timed moves, and also starts particle effects. The path readers go through readPaths, which
 * parses the points first and then the curves as index lists into them. Indices outside the point
 * list are dropped there, so later code indexes without checking. Results keep one entry per
 * curve, even an empty one, so positions in a result match those in the file.
 */
#include "framework/utils/QVUtils.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/storage/PropertyList.h"
#include "framework/touch/QVBase.h"

namespace vellora {
namespace {

/// The contents of a path file.
struct Paths {
    std::vector<BezierPoint> points;
    std::vector<std::vector<int>> curves; ///< Each a list of indices into the points, all of them valid.
};

/// Reads "{anchor}|{in}|{out}".
BezierPoint parsePoint(const std::string& text) {
    std::vector<std::string> pieces;
    QVUtils::split(text, "|", pieces);
    // A text with fewer than three pieces is filled up with empty strings, which the lambda below
    // turns into (0, 0).
    pieces.resize(3);
    const auto position = [](const std::string& piece) {
        // parsePositionString leaves its outputs alone when there is no comma, so the zero start
        // is what a malformed piece yields.
        Vec2 point(0, 0);
        QVUtils::parsePositionString(piece, point.x, point.y);
        return point;
    };
    return {position(pieces[0]), position(pieces[1]), position(pieces[2])};
}

// Points have to be read before curves, because each index is checked against the number of
// points. With four points, a curve "0,2,7" becomes 0, 2 and one warning is logged, however many
// indices were dropped.
Paths readPaths(const std::string& file) {
    const Value root = PropertyList::load(file);
    Paths paths;
    for (const Value& point : root["points"].asArray())
        paths.points.push_back(parsePoint(point.asString()));
    for (const Value& curve : root["curves"].asArray()) {
        std::vector<int>& indices = paths.curves.emplace_back();
        QVUtils::parseIntString(curve.asString(), indices);
        if (std::erase_if(indices, [&](int index) { return index < 0 || index >= std::ssize(paths.points); }))
            Log::warning(QVUtils::kLogTag, file + ": a curve names a point that is not there");
    }
    return paths;
}

// Builds at most one action per index: the first places the node at once and later ones take
// `duration` each, so "0,1,2" with a duration of 1 moves for two seconds. With `closePath`, the
// last index is not looked at; that step runs from the last stored point to the first. A curve
// with entries implies that `points` is not empty.
std::vector<Handle<TimedAction>> movesAlong(const std::vector<int>& curve, const std::vector<BezierPoint>& points,
                                            float duration, bool closePath) {
    std::vector<Handle<TimedAction>> moves;
    const auto addMove = [&](const BezierPoint& from, const BezierPoint& to) {
        moves.emplace_back(bezierTo(duration, from.outHandle, to.inHandle, to.anchor));
    };
    // Index 0 after the first step adds no move, as no point is stored before it.
    for (size_t step = 0; step < curve.size(); ++step) {
        const int index = curve[step];
        // A move leaves along the handle of the point stored before its end, whichever point it comes from.
        if (step == 0)
            moves.emplace_back(placeAt(points[index].anchor));
        else if (closePath && step + 1 == curve.size())
            addMove(points.back(), points.front());
        else if (index > 0)
            addMove(points[index - 1], points[index]);
    }
    return moves;
}

Vec2 centreOf(Node& node) {
    QVBase* base = QVBase::convertToQVBase(&node);
    return base ? base->getContentRectInNode().center() : node.getContentSize().center();
}

} // namespace

std::vector<std::vector<BezierPoint>> QVUtils::preReadBezierPlist(Text file) {
    const Paths paths = readPaths(file);
    std::vector<std::vector<BezierPoint>> result;
    for (const std::vector<int>& curve : paths.curves) {
        result.emplace_back();
        for (int index : curve)
            result.back().push_back(paths.points[index]);
    }
    return result;
}

// Samples each stretch between neighbours on the curve, so a curve "0,2" leaves along the handle
// of point 0, whereas movesAlong would use that of point 1.
std::vector<QVUtils::Points> QVUtils::readBezierPonitsFromPlist(Text file, int spacing, int steps) {
    std::vector<Points> result;
    for (const std::vector<BezierPoint>& path : preReadBezierPlist(file)) {
        Points& samples = result.emplace_back();
        for (size_t i = 1; i < path.size(); ++i) {
            const BezierPoint& from = path[i - 1];
            getPointVector(samples, from.anchor, from.outHandle, path[i].inHandle, path[i].anchor, spacing, steps);
        }
        // A curve of one point has no stretch and gives an empty list, not a lone anchor.
        if (path.size() > 1)
            samples.push_back(path.back().anchor);
    }
    return result;
}

std::vector<std::vector<Handle<TimedAction>>> QVUtils::readBezierActionPlist(Text file, float duration,
                                                                             bool closePath) {
    const Paths paths = readPaths(file);
    std::vector<std::vector<Handle<TimedAction>>> result;
    for (const std::vector<int>& curve : paths.curves)
        result.push_back(movesAlong(curve, paths.points, duration, closePath));
    return result;
}

// Returns null and adds nothing if the effect cannot be created. `parent` must not be null, and
// `position` is ignored when `centre` is set. The file name becomes the node's name, so the effect
// can be looked up by it.
ParticleSystem* QVUtils::playParticle(Text file, Node* parent, int z, bool autoRemove, bool centre, Vec2 position,
                                      float scale, float rotation) {
    ParticleSystem* particles = ParticleSystem::create(file);
    if (!particles)
        return nullptr;
    particles->setAutoRemoveOnFinish(autoRemove);
    particles->setPosition(centre ? centreOf(*parent) : position);
    particles->setScale(scale);
    particles->setRotation(rotation);
    particles->setName(file);
    parent->addChild(particles, z);
    return particles;
}

} // namespace vellora
