/*
 * Keeps a label's text, fonts and colours and works out where each line goes. Setters that affect
 * measurements end in `layOut`, which breaks the text, sizes the box and places the lines. The
 * colour, outline and shadow setters only drop m_letters, the painted picture, because they move
 * no line. A bitmap font, while set, takes precedence over the typeface in measuring.
 */
#include "engine/text/Label.h"

#include "engine/text/BitmapFont.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Typeface.h"

#include <algorithm>
#include <cmath>

namespace vellora {

namespace {

constexpr int kWidestOutline = 16;

/// The part of the spare room that lies before the text: none, half or all.
template <class Alignment>
float roomBefore(Alignment alignment, float spare) {
    // Spare room of 9 gives 0, 4 or 9; flooring keeps the offset whole. Numbers outside the enum
    // are held to its ends, and a text larger than its box can give a negative offset.
    return std::floor(spare * static_cast<float>(std::clamp(static_cast<int>(alignment), 0, 2)) / 2);
}

} // namespace

Label* Label::create() {
    return make<Label>();
}

Label* Label::createWithFont(const std::string& text, const std::string& fontFile, float size) {
    Label* label = create();
    label->setFont({fontFile, size});
    // Set last, so that the text is laid out once, in its final font.
    label->setText(text);
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float size) {
    Label* label = create();
    label->setSystemFontName(fontName);
    label->setSystemFontSize(size);
    label->setText(text);
    return label;
}

Label* Label::createWithBitmapFont(const std::string& fontFile, const std::string& text,
                                   HorizontalAlignment alignment) {
    Label* label = create();
    if (!label->setBitmapFont(fontFile))
        return nullptr;
    label->setHorizontalAlignment(alignment);
    label->setText(text);
    return label;
}

// m_typeface is made from m_systemFontSize, so the size must stay declared before it. `lineHeight`
// uses the typeface unchecked, so even an empty label needs one.
Label::Label() : m_typeface(Typeface::get({}, m_systemFontSize)) {
    setAnchorPoint(kAnchorMiddle);
}

// Defined here because BitmapFont and TextLine are incomplete types in the header.
Label::~Label() = default;

void Label::setText(const std::string& text) {
    if (text == m_text)
        return;
    m_text = text;
    layOut();
}

void Label::setFont(const FontSettings& font) {
    m_font = font;
    useTypeface(m_font.file, m_font.size);
}

void Label::setSystemFontName(const std::string& name) {
    m_systemFontName = name;
    useTypeface(m_systemFontName, m_systemFontSize);
}

void Label::setSystemFontSize(float size) {
    m_systemFontSize = size;
    useTypeface(m_systemFontName, m_systemFontSize);
}

bool Label::setBitmapFont(const std::string& file, Vec2 imageOffset) {
    // Loading comes before any change, so a failure leaves the label as it was.
    std::unique_ptr<BitmapFont> font = BitmapFont::load(file, imageOffset);
    if (!font)
        return false;
    m_bitmapFont = std::move(font);
    layOut();
    return true;
}

void Label::setDimensions(Size dimensions) {
    m_dimensions = dimensions;
    layOut();
}

void Label::setMaxLineWidth(float width) {
    m_maxLineWidth = width;
    layOut();
}

void Label::setHorizontalAlignment(HorizontalAlignment alignment) {
    m_horizontal = alignment;
    layOut();
}

void Label::setVerticalAlignment(VerticalAlignment alignment) {
    m_vertical = alignment;
    layOut();
}

void Label::setTextColor(Rgba color) {
    m_textColor = color;
    m_letters = nullptr;
}

void Label::enableOutline(Rgba color, int width) {
    m_outlineColor = color;
    m_outlineWidth = std::clamp(width, 0, kWidestOutline);
    m_letters = nullptr;
}

void Label::enableShadow(Rgba color, Vec2 offset) {
    m_shadowColor = color;
    m_shadowOffset = offset;
    m_letters = nullptr;
}

int Label::getLineCount() const {
    return static_cast<int>(m_lines.size());
}

void Label::useTypeface(const std::string& file, float size) {
    m_typeface = Typeface::get(file, size);
    // Dropping the bitmap font is what makes the typeface count again.
    m_bitmapFont = nullptr;
    layOut();
}

float Label::lineHeight() const {
    return m_bitmapFont ? m_bitmapFont->lineHeight() : static_cast<float>(m_typeface->lineHeight());
}

void Label::layOut() {
    const auto widthOf = [this](std::u32string_view line) {
        return m_bitmapFont ? m_bitmapFont->widthOf(line) : static_cast<float>(m_typeface->widthOf(line));
    };
    m_letters = nullptr;
    // A fixed width wins over m_maxLineWidth.
    m_lines = breakLines(decodeUtf8(m_text), m_dimensions.width > 0 ? m_dimensions.width : m_maxLineWidth, widthOf);

    Size text;
    for (const TextLine& line : m_lines)
        text = {std::max(text.width, line.width), text.height + lineHeight()};
    // Each side is fixed or follows the text on its own, so a label can have a set width and still
    // grow in height.
    const Size box(m_dimensions.width > 0 ? m_dimensions.width : text.width,
                   m_dimensions.height > 0 ? m_dimensions.height : text.height);
    // With y pointing up, lines go from the top down: a box 100 high with 40 of centred text
    // leaves 30 above it, and lines of 20 start at 70 and 50.
    float top = box.height - roomBefore(m_vertical, box.height - text.height);
    for (TextLine& line : m_lines) {
        line.topLeft = {roomBefore(m_horizontal, box.width - line.width), top};
        top -= lineHeight();
    }
    setContentSize(box);
}

} // namespace vellora
