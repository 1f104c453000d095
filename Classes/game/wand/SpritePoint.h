#pragma once

#include "framework/nodes/QVSprite.h"

namespace vellora {

/// One of the points that a spell's pattern is traced through. Its neighbours are its siblings.
class SpritePoint : public QVSprite {
public:
    /// Null when the picture cannot be loaded.
    static SpritePoint* create(const std::string& file) {
        auto* point = autoNew<SpritePoint>();
        return point->initWithFile(file) ? point : nullptr;
    }

    int number = 0;
    bool done = false;
    SpritePoint* previous = nullptr;
    SpritePoint* next = nullptr;
};

} // namespace vellora
