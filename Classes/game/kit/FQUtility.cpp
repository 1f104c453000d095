/*
 * Finds nodes by tag or distance, and turns what QVUtils reads or creates into timed effects and
 * paths. Distances are taken in world space, so nodes under different parents can be compared. No
 * state is kept between calls.
 */
#include "game/kit/FQUtility.h"

#include "common/Common.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/utils/QVUtils.h"
#include "game/kit/FQBase.h"

#include <algorithm>

namespace vellora {

Vec2 FQUtility::WorldPosition(const Node* node) {
    // A position is given in the parent's space; a node without a parent counts as already in
    // world space.
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

Node* FQUtility::ChildrenByTag(Node* node, int tag) {
    if (node->getTag() == tag)
        return node;
    for (Node* child : node->getChildren()) {
        if (Node* found = ChildrenByTag(child, tag))
            return found;
    }
    return nullptr;
}

Node* FQUtility::DistanceShortest(const Node* node, const std::vector<Node*>& candidates, float maxDistance) {
    const Vec2 point = WorldPosition(node);
    Node* nearest = nullptr;
    for (Node* candidate : candidates) {
        const float distance = distanceBetween(point, WorldPosition(candidate));
        // The limit shrinks to each new best. With a limit of 100 and distances of 80, 50 and 50
        // the second candidate wins, and one at exactly 100 is not taken.
        if (distance < maxDistance) {
            maxDistance = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

std::vector<std::string> FQUtility::CreateFileList(const std::string& prefix, int count, int first, int digits) {
    return QVUtils::createFileList(prefix, count, first, digits);
}

std::vector<std::string> FQUtility::ToVector(std::initializer_list<const char*> texts) {
    // A std::string must not be built from a null pointer, hence the end before the first one.
    return {texts.begin(), std::ranges::find(texts, nullptr)};
}

void FQUtility::playParticle(Node* parent, const std::string& file, Vec2 world, float lifetime) {
    Common::sound.play("Common:0041");
    ParticleSystem* particles =
        QVUtils::playParticle(file, parent, FQBase::kFrontZ, false, false, parent->convertToNodeSpace(world));
    if (particles && lifetime != 0)
        particles->runAction(sequence(delay(lifetime), removeSelf()));
}

std::vector<std::vector<Handle<TimedAction>>> FQUtility::readBezierActionPlist(const std::string& file, float seconds,
                                                                               Vec2 offset, bool closePath) {
    std::vector<std::vector<Handle<TimedAction>>> paths;
    for (const std::vector<BezierPoint>& points : QVUtils::preReadBezierPlist(file)) {
        // An empty path still adds an empty list, so the results match the paths read one to one.
        std::vector<Handle<TimedAction>>& moves = paths.emplace_back();
        if (!points.empty())
            moves.emplace_back(placeAt(points.front().anchor + offset));
        for (size_t step = 1; step < points.size(); ++step) {
            // Closing a path replaces its last point by the first: four points give the moves 0 to
            // 1, 1 to 2 and 2 to 0, each lasting `seconds`.
            const BezierPoint& to = closePath && step + 1 == points.size() ? points.front() : points[step];
            moves.emplace_back(
                bezierTo(seconds, points[step - 1].outHandle + offset, to.inHandle + offset, to.anchor + offset));
        }
    }
    return paths;
}

} // namespace vellora
