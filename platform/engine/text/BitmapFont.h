#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vellora {

/// A font whose glyphs are rectangles of one picture.
class BitmapFont {
public:
    /// Null, with a log line, when the file or its picture cannot be loaded.
    static std::unique_ptr<BitmapFont> load(const std::string& file, Vec2 imageOffset);

    Texture* texture() const { return m_texture; }
    float lineHeight() const { return m_lineHeight; }
    float widthOf(std::u32string_view line) const;

    /// Appends a quad for each glyph of a line.
    void addQuads(std::u32string_view line, Vec2 topLeft, Rgba color, std::vector<Quad>& quads) const;

private:
    struct Glyph {
        Rect rect;
        Vec2 offset; ///< from the pen, at the top of the line, to the glyph's bottom left
        float advance;
    };

    Handle<Texture> m_texture;
    float m_lineHeight = 0;
    std::unordered_map<char32_t, Glyph> m_glyphs;
};

} // namespace vellora
