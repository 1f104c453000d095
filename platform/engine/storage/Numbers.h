#pragma once

#include <optional>
#include <string_view>

namespace vellora {

/// A text without the white space at its ends.
std::string_view trimmed(std::string_view text);
/// The finite decimal number that a whole text spells, in any locale; white space around it is allowed.
std::optional<double> parseNumber(std::string_view text);
/// A number truncated toward zero and held within the range of int.
int saturatedInt(double number);
/// A number held within the range of float.
float saturatedFloat(double number);

} // namespace vellora
