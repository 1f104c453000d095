/*
 * Keeps one GL texture filled with RGBA pixels and notes what drawing needs to know about them.
 * `init` makes the GL name, `setImage` gives it storage and a first picture, and `setPixels` then
 * overwrites parts of that storage. Uploads go through `bind`, because the GL calls after it act
 * on whichever texture is bound.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/Image.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace vellora {

Texture* Texture::create(const Image& image) {
    return make<Texture>(image);
}

bool Texture::init(const Image& image) {
    m_name = gl::Name(gl::Name::Kind::Texture);
    // Success leaves the texture bound, which the wrap modes below rely on.
    if (!setImage(image))
        return false;
    // ES 2 samples a texture whose sides are no powers of two only when it is clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

bool Texture::setImage(const Image& image) {
    if (image.empty() || !m_name.get())
        return false;
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    if (std::max(image.width(), image.height()) > maxSide) {
        Log::error("Texture", formatText("%d x %d pixels are too many for this device", image.width(), image.height()));
        return false;
    }

    // Nothing is recorded until the checks have passed, so a refused image leaves the old picture
    // and its size in force.
    m_width = image.width();
    m_height = image.height();
    m_premultiplied = image.isPremultiplied();
    m_coverage = m_drawnInto ? Coverage::Mixed : coverageOf(image);
    bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes().data());
    return true;
}

bool Texture::setPixels(int x, int y, const Image& image) {
    // Subtracting keeps the sum of offset and size from overflowing. With a texture 100 wide and
    // an image 30 wide, x may be 0 to 70; a wider image gives a negative limit and is refused.
    if (image.empty() || !m_name.get() || x < 0 || y < 0 || x > m_width - image.width() ||
        y > m_height - image.height())
        return false;
    // The untouched part is not known here, so no claim is made about the whole.
    m_coverage = Coverage::Mixed;
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    image.bytes().data());
    return true;
}

// The filter belongs to the texture, so each bind sets it again for the present use. Without
// mipmaps, GL's default minifying filter would leave the texture incomplete.
void Texture::bind(bool pixelExact) const {
    const GLint filter = m_smooth && !pixelExact ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, m_name.get());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

// The tint must have the same form as the pixels it multiplies: with premultiplied pixels, white
// at opacity 128 becomes 128 in all four channels.
Rgba Texture::tint(Color color, uint8_t opacity) const {
    const Rgba straight = withAlpha(color, opacity);
    return m_premultiplied ? premultiplied(straight) : straight;
}

int Texture::liveCount() {
    return gl::Name::count(gl::Name::Kind::Texture);
}

// An empty span would count as opaque, but `setImage` turns empty images away first. Blank asks
// for default pixels, so one with no alpha but some colour makes the image mixed.
Texture::Coverage Texture::coverageOf(const Image& image) {
    const std::span<const Rgba> pixels = image.pixels();
    if (std::ranges::all_of(pixels, [](Rgba pixel) { return pixel.a == 255; }))
        return Coverage::Opaque;
    return std::ranges::all_of(pixels, [](Rgba pixel) { return pixel == Rgba{}; }) ? Coverage::Blank : Coverage::Mixed;
}

} // namespace vellora
