#pragma once

#include "engine/render/Vertex.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vellora {

/// A picture in memory: rows of RGBA bytes, top row first. A plain value, usable on any thread.
class Image {
public:
    static constexpr int kBytesPerPixel = 4;
    static constexpr int kMaxSide = 16384;

    /// While one of these lives, pictures loaded on its thread keep their straight alpha (if `active`).
    class StraightAlphaScope {
    public:
        explicit StraightAlphaScope(bool active = true);
        ~StraightAlphaScope();
        StraightAlphaScope(const StraightAlphaScope&) = delete;
        StraightAlphaScope& operator=(const StraightAlphaScope&) = delete;

    private:
        bool m_wasActive;
    };

    /// Whether pictures loaded on this thread now keep their straight alpha.
    static bool keepsStraightAlpha();

    Image() = default;
    /// A picture of one colour; empty when a side is below 1 or above `kMaxSide`.
    Image(int width, int height, Rgba fill = {});

    /// Reads a PNG or JPEG file, whatever its extension, and premultiplies it; empty, with a log line, on failure.
    static Image load(const std::string& file);

    /// Writes the bytes as they are: JPEG for ".jpg" and ".jpeg", else PNG. On failure an older file stays intact.
    bool save(const std::string& path, bool keepAlpha = true) const;

    bool empty() const { return m_pixels.empty(); }
    int width() const { return m_width; }
    int height() const { return m_height; }

    /// All bytes; pixel (x, y) starts at `(x + y * width()) * 4`.
    std::span<uint8_t> bytes() { return {reinterpret_cast<uint8_t*>(m_pixels.data()), byteCount()}; }
    std::span<const uint8_t> bytes() const { return {reinterpret_cast<const uint8_t*>(m_pixels.data()), byteCount()}; }

    /// All pixels, row after row.
    std::span<Rgba> pixels() { return m_pixels; }
    std::span<const Rgba> pixels() const { return m_pixels; }

    /// The pixel in column x of row y, counted from the top left; both must lie inside.
    Rgba& at(int x, int y) { return m_pixels[static_cast<size_t>(y * m_width + x)]; }
    Rgba at(int x, int y) const { return m_pixels[static_cast<size_t>(y * m_width + x)]; }

    /// Whether the colours are scaled by their alpha, which decides how a texture of this picture blends.
    bool isPremultiplied() const { return m_premultiplied; }
    void setPremultiplied(bool premultiplied) { m_premultiplied = premultiplied; }

    /// Turns the picture upside down.
    void flipRows();

    /// The smallest rectangle that holds every pixel more than faintly painted, in pixels from the top left; all zero
    /// when none is.
    Rect paintedPart() const;

private:
    size_t byteCount() const { return m_pixels.size() * kBytesPerPixel; }

    int m_width = 0;
    int m_height = 0;
    bool m_premultiplied = true;
    std::vector<Rgba> m_pixels;
};

} // namespace vellora
