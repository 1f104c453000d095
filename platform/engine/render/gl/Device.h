#pragma once

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

#include <optional>
#include <span>

namespace vellora {
class Program;
}

namespace vellora::gl {

constexpr unsigned kPositionAttribute = 0;
constexpr unsigned kTintAttribute = 1;
constexpr unsigned kUvAttribute = 2;

enum class Primitive { Triangles, Lines };

/// One draw call's worth of settings.
struct Style {
    Material material;
    Primitive primitive = Primitive::Triangles;
    bool pixelExact = false; ///< each pixel shows one pixel of the texture, so there is nothing to smooth
};

/// What the stencil buffer does to drawing. Each level of clipping has one bit of it.
struct Stencil {
    unsigned requiredBits = 0; ///< a pixel is drawn only where all of these are set
    unsigned writtenBit = 0;   ///< when not 0, drawing changes this bit and no colour
    bool erases = false;       ///< the written bit is cleared instead of set
    float alphaThreshold = 1;  ///< below 1, only pixels with more alpha write the bit
};

/// Where and how the device draws.
struct Target {
    Framebuffer* framebuffer = nullptr; ///< null is the window
    Rect viewport;
    Mat4 projection;
    std::optional<Rect> scissor;
    BlendEquation equation = BlendEquation::Add;
    Stencil stencil;
};

/// The renderer's OpenGL ES 2. Every call names its target, so that no state lingers from one to the next.
class Device {
public:
    Device();
    ~Device();

    void draw(const Target& target, const Style& style, std::span<const Vertex> vertices);

    /// These three ignore viewport and scissor.
    void clearColor(const Target& target, Rgba color);
    void clearDepth(const Target& target);
    void clearStencil(const Target& target, unsigned bits, bool set);

    /// Fills the image from the viewport's corner, bottom row first.
    void read(const Target& target, Image& image);

private:
    void bind(const Target& target) const;
    void clearDepthOrStencil(const Target& target, unsigned buffer);
    void useProgram(const Target& target, const Material& material);

    unsigned m_windowFramebuffer = 0;
    Handle<Texture> m_white;
    Handle<Program> m_untextured;
    Handle<ProgramState> m_alphaTest;
};

} // namespace vellora::gl
