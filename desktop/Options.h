#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <span>
#include <string>

namespace vellora {

/// The command line.
struct Options {
    static const char* const kUsage;

    std::optional<Size> size;
    bool fullscreen = false;
    bool help = false;
    std::string error; ///< Empty when all was understood.

    static Options parse(std::span<char* const> arguments);
};

} // namespace vellora
