/*
 * Lets nodes be drawn into a texture by opening a pass on the renderer, and shows that texture
 * through a child sprite. `begin` pushes the pass and `end` flushes and pops it, so the calls must
 * pair up; clearing and reading wrap themselves in such a pair.
 */
#include "engine/render/RenderTarget.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/scene/Director.h"

namespace vellora {

namespace {

Renderer& renderer() {
    return Director::instance().renderer();
}

} // namespace

RenderTarget* RenderTarget::create(int width, int height) {
    return make<RenderTarget>(width, height);
}

RenderTarget::RenderTarget() = default;

RenderTarget::~RenderTarget() {
    // An open pass still refers to `m_framebuffer`, so it is popped before the members are
    // destroyed.
    while (m_openCount > 0)
        end();
}

bool RenderTarget::init(int width, int height) {
    m_texture = autoNew<Texture>();
    m_texture->m_drawnInto = true;
    if (!m_texture->init(Image(width, height)))
        return false;
    m_framebuffer = std::make_unique<gl::Framebuffer>(m_texture);
    m_sprite = Sprite::createWithTexture(m_texture);
    m_sprite->setFlippedY(true);
    addChild(m_sprite);
    return true;
}

void RenderTarget::begin() {
    // When this target is opened again, what the current pass has queued is drawn first, so that
    // the new pass draws over it and `readInto` can read it.
    if (m_openCount > 0)
        renderer().flush();
    ++m_openCount;
    renderer().pushTarget(*m_framebuffer, m_queued);
}

void RenderTarget::beginWithClear(Rgba color) {
    begin();
    renderer().clear(color);
}

void RenderTarget::end() {
    // An unmatched call is ignored; it could otherwise pop a target opened by someone else.
    if (!Log::check(m_openCount > 0))
        return;
    --m_openCount;
    renderer().popTarget();
}

void RenderTarget::paint(Node& node) {
    if (Log::check(m_openCount > 0))
        node.visit(renderer(), Mat4(1));
}

void RenderTarget::clear(Rgba color) {
    beginWithClear(color);
    end();
}

Image RenderTarget::readImage(bool upright) {
    Image image(m_texture->width(), m_texture->height());
    readInto(image);
    if (upright)
        image.flipRows();
    return image;
}

bool RenderTarget::readInto(Image& image) {
    if (image.width() != m_texture->width() || image.height() != m_texture->height())
        return false;
    begin();
    renderer().readPixels(image);
    end();
    return true;
}

} // namespace vellora
