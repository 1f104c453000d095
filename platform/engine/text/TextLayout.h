#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vellora {

/// One line of a label.
struct TextLine {
    std::u32string text;
    float width = 0;
    Vec2 topLeft{0, 0}; ///< in the label's space
};

/// The characters of UTF-8 text; each malformed byte becomes the replacement character.
std::u32string decodeUtf8(std::string_view text);

/// Cuts text at its line feeds and wherever a line would exceed `maxWidth` (0 is no limit): at spaces, between Chinese
/// characters, and inside a word only when that alone is too long. Empty text has no lines.
std::vector<TextLine> breakLines(std::u32string_view text, float maxWidth,
                                 const std::function<float(std::u32string_view)>& widthOf);

} // namespace vellora
