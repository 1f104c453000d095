/*
 * Adds a remembered name, a loaded flag and a frame flag to the engine sprite, so that a picture
 * can be dropped and fetched again. A swap by suffix works out a new name, stores it, clears the
 * loaded flag and runs the common load. That load takes the frame cache in frame mode, or else the
 * texture cache, at once or in the background. Unloading shows the placeholder and clears the flag
 * but leaves the name for the next load.
 */
#include "framework/nodes/QVSprite.h"

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/utils/QVUtils.h"

namespace vellora {

template class QVNode<Sprite>;

QVSprite* QVSprite::create(const std::string& file, bool premultipliedAlpha) {
    QVSprite* sprite = create();
    return sprite->initWithFile(file, premultipliedAlpha) ? sprite : nullptr;
}

QVSprite* QVSprite::spriteWithoutLoad(const std::string& file) {
    QVSprite* sprite = create();
    sprite->loadLazySpriteTexture();
    sprite->m_fileName = file;
    return sprite;
}

QVSprite* QVSprite::createWithSpriteFrame(SpriteFrame* frame) {
    QVSprite* sprite = create();
    return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

QVSprite* QVSprite::createWithSpriteFrameName(const std::string& name) {
    QVSprite* sprite = create();
    return sprite->initWithSpriteFrameName(name) ? sprite : nullptr;
}

QVSprite* QVSprite::createWithSpriteFrame() {
    QVSprite* sprite = create();
    // Later loads by name then look in the frame cache instead of for a file.
    sprite->m_frameMode = true;
    return sprite;
}

QVSprite* QVSprite::createWithTexture(Texture* texture, const std::string& name) {
    QVSprite* sprite = create();
    sprite->m_fileName = name;
    return sprite->initWithTexture(texture) ? sprite : nullptr;
}

bool QVSprite::initWithFile(const std::string& file, bool premultipliedAlpha) {
    // Flag and name are set before the outcome is known, so after a failure a plain
    // `loadSpriteTexture` does not try again.
    m_loaded = true;
    m_fileName = file;
    // Lives until the return, so it covers the loading in the call below.
    const Image::StraightAlphaScope straight(!premultipliedAlpha);
    return Sprite::initWithFile(file);
}

bool QVSprite::initWithFile(const std::string& file, const Rect& rect, bool premultipliedAlpha) {
    m_loaded = true;
    m_fileName = file;
    const Image::StraightAlphaScope straight(!premultipliedAlpha);
    return Sprite::initWithFile(file, rect);
}

bool QVSprite::initWithSpriteFrameName(const std::string& name) {
    m_fileName = name;
    SpriteFrame* frame = SpriteFrameCache::instance().find(name);
    if (!frame)
        Log::missing("frame", name);
    return frame && initWithSpriteFrame(frame);
}

bool QVSprite::initWithSpriteFrame(SpriteFrame* frame) {
    m_loaded = m_frameMode = true;
    return Sprite::initWithSpriteFrame(frame);
}

void QVSprite::keepingLook(const std::function<void()>& changePicture) {
    // The init methods reset these three, so they are saved before the change and put back after
    // it.
    const Vec2 anchor = getAnchorPoint();
    const bool flippedX = isFlippedX();
    const bool flippedY = isFlippedY();
    changePicture();
    setAnchorPoint(anchor);
    setFlippedX(flippedX);
    setFlippedY(flippedY);
}

void QVSprite::loadSpriteTexture(bool async) {
    // Marks the sprite as loaded and reads the old flag in one step, so a second request during a
    // background load returns here. A nameless sprite is marked too.
    if (std::exchange(m_loaded, true) || m_fileName.empty())
        return;
    TextureCache& textures = Director::instance().textures();
    if (m_frameMode) {
        keepingLook([this] { initWithSpriteFrameName(m_fileName); });
    } else if (async) {
        const Handle<QVSprite> self = this;
        // The name is copied at the time of the request. If the sprite moves on from a.png to
        // b.png while a.png is loading, the late a.png is ignored.
        const auto showUnlessReplaced = [self, file = m_fileName](Texture* texture) {
            if (self->m_fileName == file)
                self->asyncLoadCallback(texture);
        };
        textures.loadAsync(m_fileName, showUnlessReplaced, [self] { self->asyncLoadFailCallback(); });
    } else {
        // Uses the same callback as the background path, so a subclass that overrides it sees both
        // kinds of load.
        asyncLoadCallback(textures.load(m_fileName));
    }
}

void QVSprite::asyncLoadCallback(Texture* texture) {
    if (texture)
        keepingLook([&] { initWithTexture(texture); });
}

void QVSprite::loadSpriteTexture(const std::string& file, bool async, bool premultipliedAlpha) {
    m_fileName = file;
    // Without this the load below would return at once on a sprite that is already loaded.
    m_loaded = false;
    // The scope ends with this call, so it is only asked for when the picture is loaded within it.
    const Image::StraightAlphaScope straight(!async && !premultipliedAlpha);
    loadSpriteTexture(async);
}

void QVSprite::loadLazySpriteTexture() {
    // Calls the engine's method directly, because this class's own would store the placeholder as
    // the sprite's name and mark it as loaded.
    Sprite::initWithFile(kPlaceholderFile);
    m_loaded = false;
}

void QVSprite::unloadSpriteTexture() {
    if (!m_loaded)
        return;
    const Vec2 anchor = getAnchorPoint();
    loadLazySpriteTexture();
    setAnchorPoint(anchor);
}

void QVSprite::swapTo(const std::string& file, bool async) {
    // A nameless sprite has nothing to derive a name from, and an unchanged name needs no reload.
    if (!m_fileName.empty() && file != m_fileName)
        loadSpriteTexture(file, async);
}

void QVSprite::loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& extra, bool async) {
    // With this special suffix, `extra` is the whole name of the other picture. The old name
    // cannot be worked out from it, so the way back needs `m_normalFileName`.
    if (suffix.starts_with(kWholeFileSuffix))
        loadSpriteTexture(extra, async);
    else
        swapTo(QVUtils::addFileSuffix(m_fileName, suffix, extra), async);
}

void QVSprite::loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) {
    if (!suffix.starts_with(kWholeFileSuffix))
        swapTo(QVUtils::removeFileSuffix(m_fileName, suffix), async);
    else if (!m_normalFileName.empty())
        loadSpriteTexture(m_normalFileName, async);
}

void QVSprite::setEnabled(bool enabled, bool recursive) {
    QVBase::setEnabled(enabled, recursive);
    if (m_disabledSwap.suffix.empty())
        return;
    if (enabled)
        loadSpriteTextureRemoveSuffix(m_disabledSwap.suffix, false);
    else
        loadSpriteTextureAddSuffix(m_disabledSwap.suffix, m_disabledSwap.extra, false);
}

Size QVSprite::getContentScaleSize() {
    return getContentSize() * getScale();
}

Rect QVSprite::getContentRectInWorld() {
    return transformRect(getNodeToWorldTransform(), getContentRectInNode());
}

Rect QVSprite::getContentRectInNode() {
    // Only the sprite's own picture counts; unlike a layer's, its extent ignores the children.
    return {{0, 0}, getContentSize()};
}

QVSprite* QVSprite::clone(bool withTouch, bool copyPlain) {
    QVSprite* copy = create();
    if (getTexture())
        copy->initWithSpriteFrame(getSpriteFrame());
    // Must follow the init above, which sets the loaded and frame flags to true. Copying them
    // afterwards lets a clone of an unloaded sprite still load later by its name.
    copy->m_fileName = m_fileName;
    copy->m_loaded = m_loaded;
    copy->m_frameMode = m_frameMode;
    copyProperties(this, copy, withTouch);
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    copy->setBlendFunc(getBlendFunc());
    copy->setFlippedX(isFlippedX());
    copy->setFlippedY(isFlippedY());
    cloneContentInto(*copy, withTouch, copyPlain);
    return copy;
}

} // namespace vellora
