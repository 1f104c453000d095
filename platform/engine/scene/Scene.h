#pragma once

#include "engine/scene/Layer.h"

namespace vellora {

/// The root of a tree that the director can put on the stage.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
};

} // namespace vellora
