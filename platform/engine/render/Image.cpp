/*
 * Loads, saves and examines pictures held as rows of pixels. Loading premultiplies the colours
 * unless a StraightAlphaScope is active on the calling thread; the scopes share one flag per
 * thread, and each puts back the value it found. Failures to read or decode give an empty image,
 * which callers can test for.
 */
#include "engine/render/Image.h"

#include "engine/core/Log.h"
#include "engine/render/sdl/ImageCodec.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

namespace vellora {

namespace {

constexpr const char* kTag = "Image";

// One for each thread, so that a scope on the game thread never reaches a picture decoded in the background.
thread_local bool s_keepStraightAlpha = false;

bool namesJpeg(std::string path) {
    // Taken as unsigned because tolower is undefined for negative values, which bytes beyond ASCII
    // can be in a plain char.
    std::ranges::transform(path, path.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return path.ends_with(".jpg") || path.ends_with(".jpeg");
}

} // namespace

Image::StraightAlphaScope::StraightAlphaScope(bool active)
    : m_wasActive(std::exchange(s_keepStraightAlpha, s_keepStraightAlpha || active)) {}

Image::StraightAlphaScope::~StraightAlphaScope() {
    s_keepStraightAlpha = m_wasActive;
}

bool Image::keepsStraightAlpha() {
    return s_keepStraightAlpha;
}

Image::Image(int width, int height, Rgba fill) {
    // Returning early leaves both sides 0 and no pixels.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        return;
    m_width = width;
    m_height = height;
    m_pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
}

Image Image::load(const std::string& file) {
    const std::optional<std::string> bytes = Files::instance().read(file);
    if (!bytes) {
        Log::missing("file", file);
        return {};
    }
    Image image = decodeImage(*bytes, !s_keepStraightAlpha);
    if (image.empty())
        Log::error(kTag, file + " is not a whole PNG or JPEG picture");
    return image;
}

bool Image::save(const std::string& path, bool keepAlpha) const {
    const std::string bytes = namesJpeg(path) ? encodeJpeg(*this) : encodePng(*this, keepAlpha);
    // No bytes means that encoding failed, so the write is skipped and an existing file is left
    // alone.
    if (bytes.empty()) {
        Log::error(kTag, "cannot encode a picture for " + path);
        return false;
    }
    return Files::instance().write(path, bytes);
}

void Image::flipRows() {
    std::vector<Rgba> spare(static_cast<size_t>(m_width));
    const size_t rowBytes = spare.size() * kBytesPerPixel;
    // The middle row of an odd height stays in place, and an empty picture never enters the loop.
    for (int top = 0, bottom = m_height - 1; top < bottom; ++top, --bottom) {
        std::memcpy(spare.data(), &at(0, top), rowBytes);
        std::memcpy(&at(0, top), &at(0, bottom), rowBytes);
        std::memcpy(&at(0, bottom), spare.data(), rowBytes);
    }
}

Rect Image::paintedPart() const {
    // The last of a soft edge is not seen.
    constexpr uint8_t kFaint = 8;
    // The limits start inside out, so the first painted pixel sets all four, and right stays -1 if
    // there is none.
    int left = m_width, right = -1, top = m_height, bottom = -1;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (at(x, y).a > kFaint) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return {};
    // Both limits are inclusive, hence the 1: columns 3 to 5 are 3 wide.
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left + 1),
            static_cast<float>(bottom - top + 1)};
}

} // namespace vellora
