#pragma once

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace vellora {

class BitmapFont;
class Typeface;
struct TextLine;

/// Both are numbered as layouts store them.
enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

/// A TrueType font at a size.
struct FontSettings {
    std::string file;
    float size = 12; ///< the height of an em, in units
};

/// A node that shows UTF-8 text, anchored at its centre. Its content size is that of the text, or its dimensions.
///
/// It uses the kind of font that was set last. A system font, and a font file that cannot be loaded, are drawn with
/// the game's own font; characters that a font lacks come from the game's Chinese one.
class Label : public Node {
public:
    /// An empty label in the system font.
    static Label* create();
    static Label* createWithFont(const std::string& text, const std::string& fontFile, float size);
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float size);

    /// Null, with a log line, when the font cannot be loaded.
    static Label* createWithBitmapFont(const std::string& fontFile, const std::string& text,
                                       HorizontalAlignment alignment = HorizontalAlignment::Left);

    Label();
    ~Label() override;

    void setText(const std::string& text);
    const std::string& getText() const { return m_text; }

    /// Switches to a TrueType font.
    void setFont(const FontSettings& font);
    const FontSettings& getFont() const { return m_font; }

    /// Switches to the system font.
    void setSystemFontName(const std::string& name);
    const std::string& getSystemFontName() const { return m_systemFontName; }

    /// Switches to the system font.
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return m_systemFontSize; }

    /// Switches to a bitmap font whose glyphs lie `imageOffset` further into its picture; false changes nothing.
    bool setBitmapFont(const std::string& file, Vec2 imageOffset = {0, 0});

    /// A fixed box that the text wraps and is aligned in; a side of 0 follows the text.
    void setDimensions(Size dimensions);
    Size getDimensions() const { return m_dimensions; }

    /// Wraps the text of a label without a fixed width; 0 is no limit.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return m_maxLineWidth; }

    void setHorizontalAlignment(HorizontalAlignment alignment);
    HorizontalAlignment getHorizontalAlignment() const { return m_horizontal; }
    void setVerticalAlignment(VerticalAlignment alignment);
    VerticalAlignment getVerticalAlignment() const { return m_vertical; }

    /// The colour of the letters, white by default; the node colour tints it, with outline and shadow.
    void setTextColor(Rgba color);
    Rgba getTextColor() const { return m_textColor; }

    /// An outline `width` units thick; bitmap fonts have none.
    void enableOutline(Rgba color, int width);

    /// A copy of the letters behind them, moved by `offset`.
    void enableShadow(Rgba color, Vec2 offset);

    int getLineCount() const;

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    void useTypeface(const std::string& file, float size);
    float lineHeight() const;
    void layOut();
    void paintLetters();
    void drawBitmapGlyphs(Renderer& renderer, const Mat4& transform, Vec2 shift, Rgba color) const;

    std::string m_text;
    FontSettings m_font;
    std::string m_systemFontName;
    float m_systemFontSize = FontSettings().size;
    std::shared_ptr<Typeface> m_typeface;
    std::unique_ptr<BitmapFont> m_bitmapFont;

    Size m_dimensions;
    float m_maxLineWidth = 0;
    HorizontalAlignment m_horizontal = HorizontalAlignment::Left;
    VerticalAlignment m_vertical = VerticalAlignment::Top;
    Rgba m_textColor{255, 255, 255, 255};
    Rgba m_outlineColor;
    int m_outlineWidth = 0;
    Rgba m_shadowColor;
    Vec2 m_shadowOffset{0, 0};

    std::vector<TextLine> m_lines;
    Handle<Texture> m_letters; ///< the lines painted with a typeface; null until they are next drawn
    Vec2 m_lettersOrigin{0, 0};
};

} // namespace vellora
