/*
 * Works out places from the window's size or from another node, and can move a node there.
 */
#include "game/kit/UTLocation.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "game/kit/FQUtility.h"
#include "game/kit/UTValues.h"

namespace vellora {

Vec2 UTLocation::CenterToWin() {
    return Director::instance().winSize().center();
}

Vec2 UTLocation::RandomPositionOutWin(float dx, float dy, RPOW side) {
    // The draw spans the enum values from Above to Right, so these four have to stay next to each
    // other.
    if (side == RPOW::Any)
        side = static_cast<RPOW>(UTRandom::RandomInt(static_cast<int>(RPOW::Above), static_cast<int>(RPOW::Right)));
    const Size window = Director::instance().winSize();
    // One random share scales both sides, and each case uses just one of them.
    const Vec2 along = window.toVec2() * Random::unit();
    switch (side) {
    case RPOW::Above:
        return {along.x, window.height + dy};
    case RPOW::Below:
        return {along.x, -dy};
    case RPOW::Left:
        return {-dx, along.y};
    case RPOW::Right:
        return {window.width + dx, along.y};
    default:
        return {0, 0};
    }
}

void UTLocation::SetNodePositionDependOnAnoterOne(Node* node, const Node* other, Vec2 offset, float seconds) {
    // The node's present position is part of the sum, so a second call moves it on again.
    const Vec2 position = FQUtility::WorldPosition(other) + node->getPosition() + offset;
    if (seconds > 0)
        node->runAction(moveTo(seconds, position));
    else
        node->setPosition(position);
}

} // namespace vellora
