/*
 * Holds a picture in a render target, and layers above it a target for the running stroke, two for
 * a double pen, and the pen itself. A new size rebuilds the picture's target, prints the old
 * picture into its middle and then remakes the stroke's target. Resizing and cloning share one
 * path, replacePicture and then print, which takes textures with the bottom row first. There is no
 * target until a size is set, so the picture methods check for null.
 */
#include "framework/canvas/QVCanvas.h"

#include "engine/core/Random.h"
#include "engine/render/RenderTarget.h"
#include "framework/canvas/QVPen.h"
#include "framework/utils/QVUtils.h"

namespace vellora {

namespace {

// The two pen targets take 98 and 99, just below the pen at 100.
enum ZOrder { kPictureZ = 0, kStrokeZ = 10, kFirstPenRenderZ = 98, kPenZ = 100 };

} // namespace

QVCanvas* QVCanvas::create(float width, float height) {
    QVCanvas* canvas = make<QVCanvas>();
    // A size of 0 by 0 equals the initial one, so setCanvasSize then returns early and makes no
    // target.
    if (canvas)
        canvas->setCanvasSize(static_cast<int>(width), static_cast<int>(height));
    return canvas;
}

QVCanvas::QVCanvas() = default;
QVCanvas::~QVCanvas() = default;

bool QVCanvas::init() {
    QVUtils::randomize();
    return QVLayer::init();
}

void QVCanvas::setCanvasSize(int width, int height) {
    // An unchanged size leaves a custom drawing rectangle in place, whereas a new one replaces it.
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    m_settings.drawingRect = {{0, 0}, getCanvasSize()};
    setContentSize(getCanvasSize());
    recreateRender(true);
}

void QVCanvas::setPen(QVPen* pen) {
    if (pen == m_pen)
        return;
    if (m_pen)
        removeChild(m_pen);
    m_pen = pen;
    if (pen)
        addChild(pen, kPenZ);
}

void QVCanvas::_createRender(Handle<RenderTarget>& slot, int z, bool visible) {
    if (slot)
        removeChild(slot);
    slot = RenderTarget::create(m_width, m_height);
    if (!slot)
        return;
    slot->setAnchorPoint(kAnchorMiddle);
    slot->setPosition(Vec2(m_width / 2, m_height / 2));
    slot->setVisible(visible);
    addChild(slot, z);
}

void QVCanvas::recreateRender(bool flip) {
    // Holding the old texture keeps it alive while its target is replaced, so that it can still be
    // printed afterwards.
    const Handle<Texture> picture = m_render ? m_render->getTexture() : nullptr;
    _createRender(m_render, kPictureZ, true);
    replacePicture(picture, flip);
    recreateTempRender();
}

void QVCanvas::createTempRender() {
    if (!m_strokeRender)
        recreateTempRender();
}

void QVCanvas::recreateTempRender() {
    _createRender(m_strokeRender, kStrokeZ, false);
}

void QVCanvas::createPenRender() {
    // Both are made together, so the first stands for the pair.
    if (!m_penRenders.front())
        recreatePenRender();
}

void QVCanvas::recreatePenRender() {
    for (int z = kFirstPenRenderZ; Handle<RenderTarget> & render : m_penRenders)
        _createRender(render, z++, false);
}

void QVCanvas::beginRender(RenderTarget& target) {
    target.setQueued(s_useRenderQueueMode);
    target.begin();
}

void QVCanvas::endRender(RenderTarget& target) {
    target.end();
    target.setQueued(true);
}

void QVCanvas::print(RenderTarget& target, Texture* bottomRowFirst, Vec2 corner, bool flip) {
    Sprite* sprite = Sprite::createWithTexture(bottomRowFirst);
    sprite->setFlippedY(flip);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(corner);
    beginRender(target);
    target.paint(*sprite);
    endRender(target);
}

void QVCanvas::replacePicture(Texture* bottomRowFirst, bool flip) {
    if (!m_render || !bottomRowFirst)
        return;
    // Whole pixels keep the picture sharp.
    const Vec2 corner(m_width / 2 - bottomRowFirst->width() / 2, m_height / 2 - bottomRowFirst->height() / 2);
    // A 60 pixel wide picture in a 100 wide canvas starts at 50 - 30 = 20; a 100 wide one in a 60
    // wide canvas starts at -20 and loses 20 pixels on each side.
    m_render->clear();
    print(*m_render, bottomRowFirst, corner, flip);
}

Sprite* QVCanvas::getCanvasSprite() const {
    return m_render ? m_render->getSprite() : nullptr;
}

Image QVCanvas::getCanvasImageNew() const {
    return m_render ? m_render->readImage() : Image();
}

bool QVCanvas::readCanvasImage(Image& image) const {
    return m_render && m_render->readInto(image);
}

void QVCanvas::clear(float red, float green, float blue, float alpha) {
    if (m_render)
        m_render->clear(rgbaFromShares(red, green, blue, alpha));
}

void QVCanvas::clearWithRandomColor() {
    if (m_randomColors.empty()) {
        const Vec3 color{Random::unit(), Random::unit(), Random::unit()};
        clear(color.r, color.g, color.b, 1);
    } else if (m_render) {
        const int index = QVUtils::randomInt(static_cast<int>(m_randomColors.size()));
        // The listed colour's own alpha is overridden, so the fill is opaque as in the other
        // branch.
        m_render->clear(withAlpha(m_randomColors[static_cast<size_t>(index)], 255));
    }
}

void QVCanvas::cloneTo(QVCanvas* target) const {
    // Printing onto itself would clear the very texture that is to be copied.
    if (target == this)
        return;
    // Without a source picture the target keeps its own, but without a source pen it loses its
    // pen.
    target->replacePicture(m_render ? m_render->getTexture() : nullptr);
    target->setPen(m_pen ? m_pen->clone() : nullptr);
}

QVCanvas* QVCanvas::clone(bool withCallbacks, bool copyPlainNodes) {
    QVCanvas* copy = create(getCanvasSize().width, getCanvasSize().height);
    if (!copy)
        return nullptr;
    copy->setAnchorIgnoredForPosition(isAnchorIgnoredForPosition());
    copyProperties(this, copy, withCallbacks);
    cloneTo(copy);
    copy->m_settings = m_settings;
    copy->m_settings.offsetInNodeSpace = true;
    // The copy takes over the undo setting with an empty history.
    copy->setEnableUndo(m_undoEnabled, m_undoLimit);
    cloneSubNodes(this, copy, withCallbacks, copyPlainNodes);
    if (withCallbacks)
        copy->m_onDraw = m_onDraw;
    return copy;
}

} // namespace vellora
