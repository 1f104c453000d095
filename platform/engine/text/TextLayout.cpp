/*
 * Turns UTF-8 into code points and cuts text into measured lines. breakLines splits at line feeds,
 * then takes one line after another off each paragraph with firstLineLength, which asks the
 * caller's measuring function what fits. Trailing spaces count neither towards the fit nor towards
 * a line's width.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <bit>

namespace vellora {

namespace {

using Text = std::u32string_view;
using Measure = std::function<float(Text)>;

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr Text kNeverStartLine = U" ,.!?:;)，。！？：；、）》」』】”’…～";
constexpr Text kNeverEndLine = U"(（《「『【“‘";

// Kana and full-width forms fall into these ranges too, so a line may break beside them without a
// space.
bool isIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
           (character >= 0xFF00 && character <= 0xFFEF) || (character >= 0x20000 && character <= 0x3FFFF);
}

// A space may not start a line, so a run of spaces stays whole at the end of a line and the break
// comes after its last one.
bool mayBreakBetween(char32_t before, char32_t after) {
    if (kNeverStartLine.find(after) != Text::npos || kNeverEndLine.find(before) != Text::npos)
        return false;
    return before == U' ' || before == U'-' || isIdeographic(before) || isIdeographic(after);
}

Text withoutTrailingSpaces(Text text) {
    return text.substr(0, text.find_last_not_of(U' ') + 1);
}

/// How many characters of a paragraph go on its first line; at least one.
size_t firstLineLength(Text text, float maxWidth, const Measure& widthOf) {
    const auto fits = [&](size_t length) { return widthOf(withoutTrailingSpaces(text.substr(0, length))) <= maxWidth; };
    if (maxWidth <= 0 || fits(text.size()))
        return text.size();

    size_t length = 0;
    // With characters 10 wide and a limit of 50, "ab cde fg" fits up to the break at 3 but not at
    // 7, where "ab cde" needs 60, so 3 is returned.
    for (size_t end = 1; end < text.size(); ++end) {
        if (!mayBreakBetween(text[end - 1], text[end]))
            continue;
        if (!fits(end))
            break;
        length = end;
    }
    // No permitted break fits, so the word itself is cut. Starting at 1 keeps breakLines moving
    // forward even when a single character is wider than the limit.
    if (length == 0) {
        for (length = 1; length < text.size() && fits(length + 1);)
            ++length;
    }
    return length;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        const auto marks = static_cast<size_t>(std::countl_one(lead));
        // The lead byte's leading ones give the sequence's length, and the shift masks them off.
        // E4 B8 AD has three, leaves 4, and grows to 0x138 and then 0x4E2D.
        char32_t character = lead & (0x7FU >> marks);
        size_t length = 1;
        for (; length < std::min(marks, text.size()) && (text[length] & 0xC0) == 0x80; ++length)
            character = character << 6 | (text[length] & 0x3F);

        const bool valid = marks == 0 || (marks >= 2 && marks <= 4 && length == marks && character <= kLastCharacter);
        characters += valid ? character : kReplacement;
        // After a malformed sequence only its first byte is dropped, so E4 followed by "A" gives a
        // replacement character and then "A".
        text.remove_prefix(valid ? length : 1);
    }
    return characters;
}

std::vector<TextLine> breakLines(Text text, float maxWidth, const Measure& widthOf) {
    std::vector<TextLine> lines;
    // The test admits start == text.size(), so text that ends in a line feed gets a last, empty
    // line.
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        Text paragraph = text.substr(start, text.find(U'\n', start) - start);
        start += paragraph.size() + 1;
        if (paragraph.ends_with(U'\r'))
            paragraph.remove_suffix(1);
        // The body runs at least once, which gives an empty paragraph its own empty line.
        do {
            const size_t length = firstLineLength(paragraph, maxWidth, widthOf);
            const Text line = withoutTrailingSpaces(paragraph.substr(0, length));
            lines.push_back({std::u32string(line), widthOf(line)});
            paragraph.remove_prefix(length);
        } while (!paragraph.empty());
    }
    return lines;
}

} // namespace vellora
