/*
 * Shows a region of a texture as one quad, with or without a sprite frame behind it. The region
 * says which pixels to show, and the frame adds the margins that were trimmed off. Texture,
 * rectangle, frame and content size have to agree, so changes go through the setters here: a plain
 * rectangle drops the frame, while a frame replaces the region and brings its full size. The
 * creators that take a picture run the matching init and turn its failure into null.
 */
#include "engine/nodes/Sprite.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace vellora {

namespace {

template <class Init>
Sprite* createBy(Init init) {
    Sprite* sprite = autoNew<Sprite>();
    return init(*sprite) ? sprite : nullptr;
}

Texture* textureOf(const std::string& file) {
    return Director::instance().textures().load(file);
}

} // namespace

Sprite* Sprite::create() {
    return make<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    return createWithTexture(textureOf(file));
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return createWithTexture(textureOf(file), rect);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createBy([&](Sprite& sprite) { return sprite.initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    return createBy([&](Sprite& sprite) { return sprite.initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createBy([&](Sprite& sprite) { return sprite.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::instance().find(name);
    if (!frame)
        Log::missing("frame", name);
    // A frame that was not found is passed on as null, fails in `initWithSpriteFrame` and so gives
    // a null sprite.
    return createWithSpriteFrame(frame);
}

Sprite::Sprite() {
    setAnchorPoint(kAnchorMiddle);
}

bool Sprite::initWithFile(const std::string& file) {
    return initWithTexture(textureOf(file));
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    return initWithTexture(textureOf(file), rect);
}

bool Sprite::initWithTexture(Texture* texture) {
    return texture && initWithTexture(texture, Rect({0, 0}, texture->size()));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !initWithTexture(frame->region().texture, frame->region().rect, frame->region().rotated))
        return false;
    // The init above has dropped the frame and taken the trimmed size; this puts the frame and its
    // full size in place.
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    if (!texture)
        return false;
    m_region.texture = texture;
    m_blend = texture->naturalBlend();
    m_flippedX = m_flippedY = false;
    setAnchorPoint(kAnchorMiddle);
    setTextureRect(rect, rotated);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    // The blend function follows the texture only while it equals the old texture's natural one,
    // so a different one set by hand survives the swap. It has to be read before the old texture
    // is replaced.
    const BlendFunc natural = getTexture() ? getTexture()->naturalBlend() : kBlendPremultiplied;
    if (texture && m_blend == natural)
        m_blend = texture->naturalBlend();
    m_region.texture = texture;
}

void Sprite::setTexture(const std::string& file) {
    if (Texture* texture = textureOf(file)) {
        setTexture(texture);
        // Also drops a frame, which `setTexture` alone would keep along with its margins.
        setTextureRect(Rect({0, 0}, texture->size()));
    }
}

void Sprite::setTextureRect(const Rect& rect, bool rotated) {
    m_region.rect = rect;
    m_region.rotated = rotated;
    // A bare rectangle has no margins; with the old frame kept, `draw` would shift the picture by
    // that frame's offset.
    m_frame = nullptr;
    setContentSize(m_region.rect.size());
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame)
        return;
    // Must come before the region is assigned, since it compares the blend function with that of
    // the texture still in place.
    setTexture(frame->region().texture.get());
    m_region = frame->region();
    m_frame = frame;
    setContentSize(frame->fullSize());
}

SpriteFrame* Sprite::getSpriteFrame() const {
    if (!getTexture())
        return nullptr;
    // Built from the current region instead of returning `m_frame`, because `setTexture` may have
    // changed the texture underneath it.
    return m_frame ? autoNew<SpriteFrame>(m_region, m_frame->offset(), m_frame->fullSize())
                   : autoNew<SpriteFrame>(m_region, Vec2(0, 0), m_region.rect.size());
}

void Sprite::draw(Renderer& renderer, const Mat4& transform) {
    Texture* texture = getTexture();
    if (!texture)
        return;

    Rect place({0, 0}, m_region.rect.size());
    if (m_frame) {
        const Vec2 near = m_frame->offset();
        // The margins on the right and top. With a full width of 100, a picture of 60 and a left
        // margin of 10 it is 30, so a flipped picture starts at x 30 and the margins are mirrored
        // with it.
        const Vec2 far = m_frame->fullSize().toVec2() - place.size().toVec2() - near;
        place.x = m_flippedX ? far.x : near.x;
        place.y = m_flippedY ? far.y : near.y;
    }
    // A flipped axis starts at share 1 with an extent of -1, so it is read backwards while the
    // place keeps a positive size.
    const Rect part(m_flippedX ? 1 : 0, m_flippedY ? 1 : 0, m_flippedX ? -1 : 1, m_flippedY ? -1 : 1);
    const Quad quad = m_region.quad(place, part, texture->tint(getDisplayedColor(), getDisplayedOpacity()));
    renderer.addQuad(getGlobalZOrder(), {texture, m_blend, getProgram()}, quad, transform);
}

} // namespace vellora
