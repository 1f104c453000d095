#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Blend.h"
#include "engine/render/Vertex.h"
#include "engine/render/gl/Name.h"

namespace vellora {

class Image;

/// A picture on the graphics device, one pixel to one unit. Made and changed on the game thread only.
class Texture : public Object {
public:
    /// A texture of the image's pixels; null when the image is empty or too large for the device.
    static Texture* create(const Image& image);
    bool init(const Image& image);

    /// Replaces size and pixels; false, changing nothing, when `create` would refuse the image.
    bool setImage(const Image& image);

    /// Overwrites the pixels whose top left is (x, y); false, changing nothing, when the image would stick out.
    bool setPixels(int x, int y, const Image& image);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Size size() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }

    /// Chooses linear sampling (the default) or the nearest pixel.
    void setSmooth(bool smooth) { m_smooth = smooth; }
    bool isSmooth() const { return m_smooth; }

    bool isPremultiplied() const { return m_premultiplied; }

    /// The blend function that lays this texture over what is behind it.
    BlendFunc naturalBlend() const { return m_premultiplied ? kBlendPremultiplied : kBlendStraight; }

    /// The vertex colour that shows this texture with a tint and an opacity.
    Rgba tint(Color color, uint8_t opacity) const;

    /// Whether every pixel is known to be opaque, so that drawing it needs no blending.
    bool isOpaque() const { return m_coverage == Coverage::Opaque; }

    /// Whether every pixel is known to be transparent black, so that it need not be drawn.
    bool isBlank() const { return m_coverage == Coverage::Blank; }

    /// How many textures exist; for finding leaks.
    static int liveCount();

    /// For the back end: makes it the device's texture, unsmoothed when drawn pixel for pixel, and gives its name.
    void bind(bool pixelExact = false) const;
    unsigned deviceName() const { return m_name.get(); }

private:
    friend class RenderTarget;
    enum class Coverage { Mixed, Opaque, Blank };

    static Coverage coverageOf(const Image& image);

    gl::Name m_name;
    int m_width = 0;
    int m_height = 0;
    bool m_smooth = true;
    bool m_premultiplied = true;
    bool m_drawnInto = false; ///< a render target changes its pixels, so its coverage is never known
    Coverage m_coverage = Coverage::Mixed;
};

} // namespace vellora
