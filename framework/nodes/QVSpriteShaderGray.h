#pragma once

#include "framework/nodes/QVSprite.h"

namespace vellora {

class Program;

/// A sprite that `onInit` turns grey, with its children.
class QVSpriteShaderGray : public QVSprite {
public:
    /// The program that greyed nodes draw with.
    static Program* getShader();

    virtual void onInit() { setGrayEnabled(true, true); }
};

} // namespace vellora
