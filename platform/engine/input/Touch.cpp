/*
 * Flips points between world space, where y grows upwards, and view space, where it grows
 * downwards; the same flip serves both ways.
 */
#include "engine/input/Touch.h"

#include "engine/scene/Director.h"

namespace vellora {
namespace {

Vec2 upsideDown(Vec2 point) {
    return {point.x, Director::instance().winSize().height - point.y};
}

} // namespace

Touch Touch::atViewPoint(Vec2 view, int id) {
    return at(upsideDown(view), id);
}

Vec2 Touch::locationInView() const {
    return upsideDown(location);
}

} // namespace vellora
