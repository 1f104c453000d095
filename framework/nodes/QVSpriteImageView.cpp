/*
 * Shows a picture file in a nine-slice child and keeps that child fitted to the node's content
 * size. initWithFile replaces the child, reads the file into it and ends in loadTextureAfter,
 * which settles the size. Code here that fits the node to a picture calls Node::setContentSize
 * directly, so that m_storedSize holds just what was asked for through the override. Lazy loading
 * swaps in a placeholder but keeps m_fileName, from which loadSpriteTexture later fetches the
 * picture.
 */
#include "framework/nodes/QVSpriteImageView.h"

#include "engine/nodes/NineSliceSprite.h"
#include "engine/render/Image.h"

namespace vellora {

QVSpriteImageView* QVSpriteImageView::create(const std::string& file, bool premultipliedAlpha) {
    auto* view = autoNew<QVSpriteImageView>();
    return view->initWithFile(file, premultipliedAlpha) ? view : nullptr;
}

bool QVSpriteImageView::init() {
    initScale9Sprite();
    return QVSprite::init();
}

bool QVSpriteImageView::initWithFile(const std::string& file, bool premultipliedAlpha) {
    return QVSpriteImageView::initWithFile(file, Rect(), premultipliedAlpha);
}

bool QVSpriteImageView::initWithFile(const std::string& file, const Rect& rect, bool premultipliedAlpha) {
    initScale9Sprite();
    // A named local, because the scope has to last until the file is read. The load's own result
    // is dropped, so create gives a view even when the file cannot be read.
    const Image::StraightAlphaScope straight(!premultipliedAlpha);
    if (!file.empty())
        m_picture->initWithFile(file, rect);
    return loadTextureAfter(file);
}

// Settings kept in members go onto the new child here, since the old one takes everything set on
// it away.
void QVSpriteImageView::initScale9Sprite() {
    if (m_picture)
        m_picture->removeFromParent();
    m_picture = NineSliceSprite::create();
    m_picture->setAnchorPoint({0, 0});
    m_picture->setSlicingEnabled(m_scale9Enabled);
    m_picture->setCapInsets(m_capInsets);
    m_picture->setCascadeColorEnabled(true);
    m_picture->setCascadeOpacityEnabled(true);
    getProtectedNode()->addChild(m_picture);
}

void QVSpriteImageView::refreshScale9Sprite() {
    if (!m_picture)
        return;
    const Size natural = m_picture->getOriginalSize();
    const Size wanted = getContentSize();
    // Unsliced, the picture keeps its natural size and is scaled: 100 by 50 shown at 200 by 50
    // gets scales 2 and 1. Sliced, it takes the wanted size itself, and its scale returns to 1 so
    // that an earlier stretch is not added on top.
    m_picture->setContentSize(m_scale9Enabled ? wanted : natural);
    if (m_scale9Enabled)
        m_picture->setScale(1);
    else if (natural != Size())
        m_picture->setScale(wanted.width / natural.width, wanted.height / natural.height);
}

bool QVSpriteImageView::loadTextureAfter(const std::string& file) {
    m_loaded = true;
    m_fileName = file;
    if (m_keepContentSize && hasStoredSize()) {
        // The placeholder has left its own size on the node.
        Node::setContentSize(m_storedSize);
        refreshScale9Sprite();
    } else {
        Node::setContentSize(m_picture->getContentSize());
    }
    return true;
}

void QVSpriteImageView::setScale9Enabled(bool enabled) {
    m_scale9Enabled = enabled;
    if (m_picture)
        m_picture->setSlicingEnabled(enabled);
    refreshScale9Sprite();
}

void QVSpriteImageView::setCapInsets(const Rect& insets) {
    m_capInsets = insets;
    if (m_picture)
        m_picture->setCapInsets(insets);
}

void QVSpriteImageView::setContentSize(Size size) {
    // A zero size counts as none stored, so it does not block the next one.
    if (!m_keepContentSize || !hasStoredSize()) {
        m_storedSize = size;
        Node::setContentSize(size);
    }
    refreshScale9Sprite();
}

void QVSpriteImageView::setBlendFunc(const BlendFunc& blend) {
    if (m_picture)
        m_picture->setBlendFunc(blend);
}

void QVSpriteImageView::setGrayEnabled(bool gray, bool recursive) {
    if (m_picture)
        m_picture->setGray(gray);
    QVSprite::setGrayEnabled(gray, recursive);
}

void QVSpriteImageView::loadSpriteTexture(bool) {
    if (!m_loaded)
        QVSpriteImageView::initWithFile(m_fileName);
}

void QVSpriteImageView::loadLazySpriteTexture() {
    if (!m_picture)
        initScale9Sprite();
    m_picture->initWithFile(kPlaceholderFile);
    Node::setContentSize(m_picture->getContentSize());
    m_loaded = false;
}

QVSpriteImageView* QVSpriteImageView::clone(bool withTouch, bool copyPlain) {
    auto* copy = make<QVSpriteImageView>();
    if (m_loaded && !m_fileName.empty())
        copy->initWithFile(m_fileName);
    // These follow the load because initWithFile overwrites both the name and the flag. A source
    // still on its placeholder loads nothing here, and its copy can fetch the picture through
    // loadSpriteTexture.
    copy->m_fileName = m_fileName;
    copy->m_loaded = m_loaded;
    copy->m_keepContentSize = m_keepContentSize;
    if (hasStoredSize())
        copy->setContentSize(m_storedSize);
    copyProperties(this, copy, withTouch);
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    if (m_picture)
        copy->setBlendFunc(m_picture->getBlendFunc());
    copy->setCapInsets(m_capInsets);
    copy->setScale9Enabled(m_scale9Enabled);
    cloneSubNodes(this, copy, withTouch, copyPlain);
    return copy;
}

} // namespace vellora
