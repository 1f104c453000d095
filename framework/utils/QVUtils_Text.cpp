/*
 * Builds, splits, replaces and parses short texts. The parsers share leadingNumber, which reads a
 * number at the front and ignores what follows, so they can hand it the rest of a text without
 * cutting it exactly. Malformed input gives 0, black or unchanged outputs instead of an error.
 */
#include "framework/utils/QVUtils.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>

namespace vellora {

namespace {

constexpr size_t kNotFound = std::string_view::npos;
constexpr int kMostZeroPaddedDigits = 9;

/// The number that the text begins with, or 0, whatever the locale.
template <class Number>
Number leadingNumber(std::string_view text) {
    // A text of nothing but blanks gives npos, which is cut to the size because remove_prefix must
    // not go past the end.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    Number number = 0;
    // from_chars leaves the number untouched when there are no digits or the value does not fit,
    // so both cases return 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

std::string QVUtils::stringAddInt(std::string_view text, int n, int digits) {
    std::string result(text);
    stringAddInt(&result, n, digits);
    return result;
}

// Appends at least `digits` characters: 7 with three digits adds "007". A longer number is not
// cut, and widths above nine are filled with spaces.
void QVUtils::stringAddInt(std::string* text, int n, int digits) {
    *text += formatText(digits <= kMostZeroPaddedDigits ? "%0*d" : "%*d", digits, n);
}

// Each character of `separators` separates by itself, and a run of them counts as one. "a||b|"
// gives "a" and "b", a leading separator gives an empty first piece, and an empty text gives one
// empty piece. Pieces are appended to what the vector holds.
void QVUtils::split(std::string_view text, std::string_view separators, std::vector<std::string>& pieces) {
    for (size_t start = 0; start != kNotFound;) {
        const size_t end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
}

bool QVUtils::replace(std::string& text, std::string_view from, std::string_view to) {
    const size_t at = text.find(from);
    if (at == kNotFound)
        return false;
    text.replace(at, from.size(), to);
    return true;
}

std::string QVUtils::replace(const char* text, std::string_view from, std::string_view to) {
    std::string copy = text;
    replace(copy, from, to);
    return copy;
}

bool QVUtils::replaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty())
        return true;
    // Searching from the start again would never end if each replacement brought a new occurrence.
    const bool searchOnwards = to.find(from) != kNotFound;
    // Starting over also catches occurrences that a replacement creates: "--" to "-" turns "a---b"
    // into "a--b" and then "a-b".
    for (size_t at = text.find(from); at != kNotFound; at = text.find(from, searchOnwards ? at + to.size() : 0))
        text.replace(at, from.size(), to);
    return true;
}

std::string QVUtils::replaceAll(const char* text, std::string_view from, std::string_view to) {
    std::string copy = text;
    replaceAll(copy, from, to);
    return copy;
}

int QVUtils::parseInt(std::string_view text) {
    return leadingNumber<int>(text);
}

void QVUtils::parseIntString(std::string_view text, std::vector<int>& numbers) {
    for (size_t start = 0; start < text.size();) {
        // A piece is at least one character long, even if that is a comma.
        const size_t end = std::min(text.find(',', start + 1), text.size());
        numbers.push_back(parseInt(text.substr(start, end - start)));
        start = end + 1;
    }
}

// For "{12,34}" the comma is at 3, x is read from after the bracket and y from between the comma
// and the last character. Without a comma, x and y keep their values.
void QVUtils::parsePositionString(std::string_view text, float& x, float& y) {
    const size_t comma = text.find(',');
    if (comma == kNotFound)
        return;
    const std::string_view afterComma = text.substr(comma + 1);
    x = leadingNumber<float>(text.substr(1));
    y = leadingNumber<float>(afterComma.substr(0, afterComma.size() - 1));
}

// In "255|128|0" the bars are at 3 and 7, so the channels are read from 0, 4 and 8. Fewer than two
// bars give black.
Color QVUtils::parseColorString(std::string_view text) {
    const size_t firstBar = text.find('|');
    const size_t secondBar = firstBar == kNotFound ? kNotFound : text.find('|', firstBar + 1);
    if (secondBar == kNotFound)
        return kBlack;
    const auto channelAt = [text](size_t start) { return static_cast<uint8_t>(parseInt(text.substr(start))); };
    return {channelAt(0), channelAt(firstBar + 1), channelAt(secondBar + 1)};
}

} // namespace vellora
