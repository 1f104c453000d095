#pragma once

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Name.h"

namespace vellora::gl {

/// Lets the device draw into a texture.
class Framebuffer {
public:
    explicit Framebuffer(Texture* texture) : m_texture(texture) {}

    Size size() const { return m_texture->size(); }

    void bind();

    /// Gives the bound framebuffer depth and stencil, which most never need.
    void requireDepthAndStencil();

private:
    Handle<Texture> m_texture;
    Name m_name;
    Name m_depthAndStencil;
    Size m_depthAndStencilSize;
};

} // namespace vellora::gl
