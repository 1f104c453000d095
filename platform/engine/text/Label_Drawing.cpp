/*
 * Draws a label's laid-out lines in one of two ways. With a bitmap font, quads for the glyphs are
 * built on each draw, the shadow's before the text's. Otherwise the whole label is painted once
 * into a texture, which later draws reuse as a single tinted quad until m_letters is null again.
 * Label space has y pointing up while picture rows run down, so vertical positions are flipped on
 * the way into the picture.
 */
#include "engine/text/Label.h"

#include "engine/render/Renderer.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Coverage.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Typeface.h"

#include <algorithm>
#include <cmath>

namespace vellora {

namespace {

/// Room for what reaches outside a line's box, such as accents and the taller Chinese glyphs, in line heights.
constexpr float kOverhang = 0.125f;

int toPixels(float units) {
    // Clamping comes before the cast because converting a float outside int's range is undefined,
    // and NaN is caught first because a clamp lets it through. The limit is one past the longest
    // side, so an oversized length stays distinct from the longest allowed one.
    constexpr float kLimit = Image::kMaxSide + 1;
    return std::isnan(units) ? 0 : static_cast<int>(std::round(std::clamp(units, -kLimit, kLimit)));
}

} // namespace

void Label::draw(Renderer& renderer, const Mat4& transform) {
    if (m_lines.empty())
        return;
    if (m_bitmapFont) {
        if (m_shadowColor.a > 0)
            drawBitmapGlyphs(renderer, transform, m_shadowOffset, m_shadowColor);
        drawBitmapGlyphs(renderer, transform, {0, 0}, m_textColor);
        return;
    }

    // Text, outline and shadow are baked into the picture, so a change to them shows only once
    // m_letters is null again. The displayed colour and opacity are applied below as a tint and
    // need no repaint.
    if (!m_letters)
        paintLetters();
    const Rgba tint = m_letters->tint(getDisplayedColor(), getDisplayedOpacity());
    renderer.addQuad(getGlobalZOrder(), {m_letters, kBlendPremultiplied, getProgram()},
                     Quad::covering(Rect(m_lettersOrigin, m_letters->size()), tint), transform);
}

// Shadow, outline and letters go into one picture, so that the label fades as a whole.
void Label::paintLetters() {
    const auto boxOf = [this](const TextLine& line) {
        return Rect(line.topLeft.x, line.topLeft.y - lineHeight(), line.width, lineHeight());
    };
    Rect area = boxOf(m_lines.front());
    for (const TextLine& line : m_lines)
        area = area.united(boxOf(line));
    area = area.grown(std::ceil(lineHeight() * kOverhang) + static_cast<float>(m_outlineWidth));
    // The shadow's offset is rounded once and used both to enlarge the area and to paint, so the
    // two agree to the pixel. An offset of (3, -2) extends the area by 3 to the right and 2
    // downwards.
    const int shadowRight = toPixels(m_shadowOffset.x);
    const int shadowUp = toPixels(m_shadowOffset.y);
    area = area.united(Rect(area.origin() + Vec2(shadowRight, shadowUp), area.size()));

    Image picture(toPixels(area.width), toPixels(area.height));
    Coverage letters(picture.width(), picture.height());
    for (const TextLine& line : m_lines)
        m_typeface->paint(line.text, toPixels(line.topLeft.x - area.x), toPixels(area.maxY() - line.topLeft.y),
                          letters);
    // The shadow is cast by the widened shape, so it includes the outline. The letters themselves
    // go on last, or the outline would cover them.
    const Coverage outlined = m_outlineWidth > 0 ? letters.widened(m_outlineWidth) : letters;
    if (m_shadowColor.a > 0)
        outlined.paintOver(picture, m_shadowColor, shadowRight, -shadowUp);
    if (m_outlineWidth > 0)
        outlined.paintOver(picture, m_outlineColor);
    letters.paintOver(picture, m_textColor);

    m_lettersOrigin = area.origin();
    m_letters = Texture::create(picture);
    // Text too large for a texture stays blank instead of being painted again every frame.
    if (!m_letters)
        m_letters = Texture::create(Image(1, 1));
}

void Label::drawBitmapGlyphs(Renderer& renderer, const Mat4& transform, Vec2 shift, Rgba color) const {
    Texture* texture = m_bitmapFont->texture();
    color = color * withAlpha(getDisplayedColor(), getDisplayedOpacity());
    std::vector<Quad> quads;
    for (const TextLine& line : m_lines)
        m_bitmapFont->addQuads(line.text, line.topLeft + shift, texture->tint(color.rgb(), color.a), quads);
    renderer.addQuads(getGlobalZOrder(), {texture, texture->naturalBlend(), getProgram()}, quads, transform);
}

} // namespace vellora
