/*
 * Reads a font description in JSON and turns lines of text into textured quads. `load` gives a
 * font only when both the description and the picture could be loaded. `widthOf` and `addQuads`
 * move the same pen and both skip characters without a glyph, so a change to one has to be made in
 * the other or measured and drawn text drift apart.
 */
#include "engine/text/BitmapFont.h"

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TextureRegion.h"
#include "engine/scene/Director.h"
#include "engine/storage/Json.h"
#include "engine/text/TextLayout.h"

namespace vellora {

std::unique_ptr<BitmapFont> BitmapFont::load(const std::string& file, Vec2 imageOffset) {
    const std::unique_ptr<Json> document = Json::load(file);
    if (!document)
        return nullptr;
    const Json& glyphs = (*document)["glyphs"];
    auto font = std::make_unique<BitmapFont>();
    font->m_lineHeight = (*document)["lineHeight"].asFloat();
    if (!glyphs.isObject() || font->m_lineHeight <= 0) {
        Log::error("BitmapFont", file + " is not a bitmap font");
        return nullptr;
    }

    for (const Json& glyph : glyphs) {
        const std::u32string character = decodeUtf8(glyph.key());
        // A key that is not exactly one character is skipped, and the rest of the font still
        // loads.
        if (character.size() != 1)
            continue;
        const Size size(glyph["width"].asFloat(), glyph["height"].asFloat());
        // With y pointing up, a glyph 3 below the line's top and 10 high has its bottom edge at -3
        // - 10 = -13.
        font->m_glyphs[character.front()] = {Rect(imageOffset + Vec2(glyph["x"].asFloat(), glyph["y"].asFloat()), size),
                                             {glyph["left"].asFloat(), -glyph["top"].asFloat() - size.height},
                                             glyph["advance"].asFloat(size.width)};
    }
    // `fonts/a.json` takes its picture from `fonts/a.png`.
    font->m_texture = Director::instance().textures().load(file.substr(0, file.rfind('.')) + ".png");
    return font->m_texture ? std::move(font) : nullptr;
}

float BitmapFont::widthOf(std::u32string_view line) const {
    float pen = 0;
    float right = 0;
    // Two glyphs with advance 8, offset 1 and width 10 give 11, then 8 + 11 = 19, though the pen
    // ends at 16.
    for (const char32_t character : line) {
        if (const auto entry = m_glyphs.find(character); entry != m_glyphs.end()) {
            const Glyph& glyph = entry->second;
            // Glyphs that overlap reach past the pen.
            right = pen + std::max(glyph.advance, glyph.offset.x + glyph.rect.width);
            pen += glyph.advance;
        }
    }
    return right;
}

void BitmapFont::addQuads(std::u32string_view line, Vec2 topLeft, Rgba color, std::vector<Quad>& quads) const {
    Vec2 pen = topLeft;
    for (const char32_t character : line) {
        if (const auto entry = m_glyphs.find(character); entry != m_glyphs.end()) {
            const Glyph& glyph = entry->second;
            const TextureRegion region{m_texture, glyph.rect};
            quads.push_back(region.quad(Rect(pen + glyph.offset, glyph.rect.size()), color));
            pen.x += glyph.advance;
        }
    }
}

} // namespace vellora
