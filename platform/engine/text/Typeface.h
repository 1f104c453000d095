#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vellora {

class Coverage;

/// A TrueType font at one size, backed by the game's own fonts for the characters it lacks. Game thread only.
class Typeface {
public:
    /// Shared while in use. A name that is no loadable font file gives the game's own font.
    static std::shared_ptr<Typeface> get(const std::string& file, float size);

    Typeface(const std::string& path, int size);
    ~Typeface();

    int lineHeight();
    int widthOf(std::u32string_view line);

    /// Adds a line of text whose top left is (x, y).
    void paint(std::u32string_view line, int x, int y, Coverage& coverage);

private:
    class Face;
    struct Run;

    Face* primary();
    Face* faceFor(char32_t character);
    std::vector<Run> runsOf(std::u32string_view line);

    std::vector<std::unique_ptr<Face>> m_faces; ///< in order of preference
};

} // namespace vellora
