#pragma once

#include "engine/scene/Node.h"

namespace vellora {

/// A node of the window's size, placed by its corner but scaled and turned about its middle.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
    /// Takes the window's size.
    bool init() override;
};

} // namespace vellora
