/*
 * Wraps a texture in a framebuffer made at the first `bind`, and adds one renderbuffer for depth
 * and stencil when asked.
 */
#include "engine/render/gl/Framebuffer.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

namespace vellora::gl {

namespace {

void attachDepthAndStencil(GLuint renderbuffer) {
    // ES 2 has no combined attachment point, so the same renderbuffer is attached twice.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, renderbuffer);
}

} // namespace

void Framebuffer::bind() {
    // The name also reads as 0 after a context change, so the framebuffer is then made and
    // attached anew.
    const bool isNew = !m_name.get();
    if (isNew)
        m_name = Name(Name::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_name.get());
    if (isNew)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture->deviceName(), 0);

    // The texture may have been given a picture of another size.
    if (m_depthAndStencil.get() && m_depthAndStencilSize != size()) {
        // Attachments of one framebuffer must match in size in ES 2. The next
        // `requireDepthAndStencil` makes a fitting one.
        attachDepthAndStencil(0);
        m_depthAndStencil = Name();
    }
}

void Framebuffer::requireDepthAndStencil() {
    if (m_depthAndStencil.get())
        return;
    m_depthAndStencil = Name(Name::Kind::Renderbuffer);
    m_depthAndStencilSize = size();
    glBindRenderbuffer(GL_RENDERBUFFER, m_depthAndStencil.get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, m_texture->width(), m_texture->height());
    attachDepthAndStencil(m_depthAndStencil.get());
}

} // namespace vellora::gl
