/*
 * Measures and paints lines of text with a requested font and two fallback fonts. A line is first
 * split into runs of neighbouring characters served by the same font, and both widthOf and paint
 * go through that split, so measured and painted widths agree. Font files are opened on demand
 * while looking for a face that has a character. Typefaces are shared by path and size for as long
 * as someone holds them.
 */
#include "engine/text/Typeface.h"

#include "engine/core/Log.h"
#include "engine/render/sdl/Surface.h"
#include "engine/storage/Files.h"
#include "engine/text/Coverage.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <utility>

namespace vellora {

namespace {

constexpr const char* kOwnFonts[] = {"fonts/Quicksand-Bold.ttf", "fonts/wqy-microhei.ttc"};
constexpr float kLargestSize = 512;

// Writes the lead byte with its length marks, then six bits for each following byte. U+4E2D has
// two following bytes and becomes E4 B8 AD.
void appendUtf8(std::string& text, char32_t character) {
    constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(kLeadMarks[following] | character >> 6 * following);
    while (following-- > 0)
        text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
}

} // namespace

/// One font file, opened when it is first needed: most players never need the large Chinese one.
class Typeface::Face {
public:
    // SDL_ttf counts its initialisations, so each face pairs one TTF_Init with one TTF_Quit. The
    // font has to be closed before the library is let go.
    Face(std::string file, int size) : m_file(std::move(file)), m_size(size) { TTF_Init(); }

    ~Face() {
        TTF_CloseFont(m_font);
        TTF_Quit();
    }

    /// Null when the file cannot be loaded.
    TTF_Font* font() {
        // The flag is set before the attempt, so a file that fails is logged once and then stays
        // null without being tried again.
        if (std::exchange(m_opened, true))
            return m_font;
        const std::string path = Files::instance().fullPath(m_file);
        if (path.empty())
            Log::missing("font", m_file);
        else if (!(m_font = TTF_OpenFont(path.c_str(), m_size)))
            Log::error("Typeface", m_file + " is not a font");
        else
            TTF_SetFontHinting(m_font, TTF_HINTING_LIGHT);
        return m_font;
    }

private:
    std::string m_file;
    int m_size;
    bool m_opened = false;
    TTF_Font* m_font = nullptr;
};

/// Neighbouring characters that come from one font.
struct Typeface::Run {
    TTF_Font* font;
    std::string text;

    int width() const {
        int width = 0;
        TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
        return width;
    }
};

// The map holds weak pointers, so it keeps no font alive, and entries whose typeface is gone are
// swept out on each call. Names that resolve to no path share the empty key, and with it one
// typeface for each size.
std::shared_ptr<Typeface> Typeface::get(const std::string& file, float size) {
    static std::map<std::pair<std::string, int>, std::weak_ptr<Typeface>> inUse;
    std::erase_if(inUse, [](const auto& entry) { return entry.second.expired(); });

    // Sizes are cut to whole numbers from 1 to 512: 24.9 gives 24, 1000 gives 512, and zero,
    // negative or NaN sizes give 1.
    const std::pair key(Files::instance().fullPath(file),
                        size > 1 ? static_cast<int>(std::min(size, kLargestSize)) : 1);
    std::shared_ptr<Typeface> typeface = inUse[key].lock();
    if (!typeface)
        inUse[key] = typeface = std::make_shared<Typeface>(key.first, key.second);
    return typeface;
}

Typeface::Typeface(const std::string& path, int size) {
    if (!path.empty())
        m_faces.push_back(std::make_unique<Face>(path, size));
    for (const char* file : kOwnFonts)
        m_faces.push_back(std::make_unique<Face>(file, size));
}

// Defined here because destroying the faces needs the complete Face type, which the header only
// declares.
Typeface::~Typeface() = default;

// The first font that loads sets the height for the whole line, whichever fonts its characters
// come from. It is 0 when none loads.
int Typeface::lineHeight() {
    return primary() ? TTF_FontHeight(primary()->font()) : 0;
}

int Typeface::widthOf(std::u32string_view line) {
    int width = 0;
    for (const Run& run : runsOf(line))
        width += run.width();
    return width;
}

void Typeface::paint(std::u32string_view line, int x, int y, Coverage& coverage) {
    for (const Run& run : runsOf(line)) {
        // Puts the run on the primary font's baseline: with ascents of 30 and 26 the run starts 4
        // pixels lower. A run exists only if some font loaded, so primary() is not null here.
        const int top = y + TTF_FontAscent(primary()->font()) - TTF_FontAscent(run.font);
        // A shaded rendering has one byte a pixel, which is its coverage.
        const Surface surface(TTF_RenderUTF8_Shaded(run.font, run.text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
        for (int row = 0; surface && row < surface->h; ++row) {
            // Rows are found through the pitch, because a surface's rows can be padded beyond its
            // width.
            const uint8_t* amounts = static_cast<const uint8_t*>(surface->pixels) + row * surface->pitch;
            for (int column = 0; column < surface->w; ++column) {
                if (amounts[column] != 0)
                    coverage.cover(x + column, top + row, amounts[column]);
            }
        }
        x += run.width();
    }
}

Typeface::Face* Typeface::primary() {
    const auto face = std::ranges::find_if(m_faces, &Face::font);
    return face != m_faces.end() ? face->get() : nullptr;
}

// Faces are asked in order of preference, so a later file is opened only when the earlier ones
// lack the character. If none has it, the primary font draws whatever it shows for a missing
// glyph.
Typeface::Face* Typeface::faceFor(char32_t character) {
    for (const auto& face : m_faces) {
        if (face->font() && TTF_GlyphIsProvided32(face->font(), character))
            return face.get();
    }
    return primary();
}

std::vector<Typeface::Run> Typeface::runsOf(std::u32string_view line) {
    std::vector<Run> runs;
    for (char32_t character : line) {
        // Control characters such as tabs are drawn as spaces.
        character = std::max(character, U' ');
        Face* face = faceFor(character);
        // No face at all means that no font could be loaded, so the line has no runs and a width
        // of 0.
        if (!face)
            break;
        if (runs.empty() || runs.back().font != face->font())
            runs.push_back({face->font(), {}});
        appendUtf8(runs.back().text, character);
    }
    return runs;
}

} // namespace vellora
