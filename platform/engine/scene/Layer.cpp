/*
 * Sets a middle anchor that positioning ignores, then reads the window's size once in `init`.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace vellora {

Layer::Layer() {
    setAnchorPoint(kAnchorMiddle);
    setAnchorIgnoredForPosition(true);
}

bool Layer::init() {
    setContentSize(Director::instance().winSize());
    return true;
}

} // namespace vellora
