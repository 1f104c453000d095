#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Vertex.h"

#include <optional>
#include <string>
#include <vector>

namespace vellora {

/// A number that each particle draws for itself, evenly from `value` ± `spread`.
struct Varied {
    float value = 0;
    float spread = 0;
};

/// What a particle file says; docs/formats.md explains each field.
struct ParticleSettings {
    std::string picture;
    bool additive = false;
    int capacity = 50;
    float duration = -1;
    float rate = 50;
    int burst = 0;
    Varied life{1, 0};
    Varied x, y, radius;
    Varied direction{90, 0};
    Varied speed;
    Vec2 gravity{0, 0};
    Varied outward, swirl;
    float drag = 0;
    Varied size{32, 0};
    std::optional<Varied> endSize;
    Varied angle, spin;
    bool alignToPath = false;
    std::vector<Rgba> colors;
    std::optional<Rgba> endColor;
    float fadeIn = 0;
    float fadeOut = 0;

    /// Reads a particle file; nothing, with a log line, when it is missing or malformed.
    static std::optional<ParticleSettings> load(const std::string& file);
};

} // namespace vellora
