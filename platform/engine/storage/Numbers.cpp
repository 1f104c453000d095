/*
 * Reads decimal numbers from text without regard to the locale, and narrows doubles to int or
 * float without overflow.
 */
#include "engine/storage/Numbers.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>

namespace vellora {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::optional<double> parseNumber(std::string_view text) {
    text = trimmed(text);
    // from_chars accepts a minus sign but not a plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Text left over, as in "12px", is refused, and so are "inf" and "nan", which from_chars would
    // accept.
    if (error != std::errc() || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

int saturatedInt(double number) {
    // NaN would pass through clamp and has no int value, hence the 0. Otherwise -2.7 gives -2, and
    // 3e9 gives INT_MAX.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

float saturatedFloat(double number) {
    return static_cast<float>(std::clamp<double>(number, -FLT_MAX, FLT_MAX));
}

} // namespace vellora
