/*
 * Clips a layer's drawing and derives its extent from its framework children, to which it also
 * passes on picture loading. Clipping happens in two queued commands around the normal visit: the
 * first sets the scissor, the second puts back what was there before. The box last used on the
 * screen is kept, because a capture reuses it instead of working it out again.
 */
#include "framework/nodes/QVLayer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "framework/utils/QVUtils.h"

#include <algorithm>

namespace vellora {
namespace {

/// Where a box of window pixels lies in the picture that a capture is drawing.
Rect inCapture(const Rect& windowPixels) {
    const View& view = Director::instance().view();
    // With a view scale of 2 and a viewport origin of (0, 100), a box at (40, 140) sized 80 x 60
    // lands at (20, 20) sized 40 x 30, before the capture's offset is added. A capture at frame
    // size keeps window pixels, so its scale is 1.
    const Vec2 scale = QVUtils::s_isCaptureScreenFrameSize ? Vec2(1, 1) : Vec2(view.scaleX(), view.scaleY());
    const Vec2 origin = (windowPixels.origin() - view.viewport().origin()) / scale;
    return {origin + QVUtils::s_isCaptureScreenOffset, {windowPixels.width / scale.x, windowPixels.height / scale.y}};
}

} // namespace

template class QVNode<Layer>;

void QVLayer::setClipArea(const Rect& area, bool inParentSpace) {
    m_clipEnabled = true;
    m_clipArea = area;
    m_clipInParentSpace = inParentSpace;
}

void QVLayer::visit(Renderer& renderer, const Mat4& parentTransform) {
    if (!m_clipEnabled || !isVisible())
        return QVNode::visit(renderer, parentTransform);

    // An area in the parent's space leaves out the layer's own transform, which is why it does not
    // follow the layer.
    const Mat4 toWorld = m_clipInParentSpace ? parentTransform : parentTransform * getNodeToParentTransform();
    const Rect area = transformRect(toWorld, m_clipArea);
    // Shared by both commands, which run after this method has returned. The scissor to put back
    // is known only once the first one runs.
    const auto enclosing = std::make_shared<std::optional<Rect>>();
    renderer.addCommand(getGlobalZOrder(), [self = Handle<QVLayer>(this), &renderer, area, enclosing] {
        *enclosing = renderer.scissor();
        if (QVUtils::s_isCaptureScreen)
            return renderer.setScissor(inCapture(self->m_scissor));
        const Rect own = renderer.toPixels(area);
        // A nested clip can only narrow the outer one: 0 to 100 inside 50 to 150 leaves 50 to 100.
        const Rect box = *enclosing ? own.intersection(**enclosing) : own;
        // Drawing to an off-screen target must not overwrite the screen box that captures rely on.
        if (!renderer.isOffScreen())
            self->m_scissor = box;
        renderer.setScissor(box);
    });
    QVNode::visit(renderer, parentTransform);
    renderer.addCommand(getGlobalZOrder(), [&renderer, enclosing] { renderer.setScissor(*enclosing); });
}

Rect QVLayer::getSelfRectInNode() {
    return {{0, 0}, getContentSize()};
}

Rect QVLayer::getSelfRectInWorld() {
    return transformRect(getNodeToWorldTransform(), getSelfRectInNode());
}

void QVLayer::initContentRectInWorldEdge(float*, float*, float*, float*) {}

Rect QVLayer::getContentRectInWorld() {
    constexpr float kFar = 99999;
    // The edges start inside out, so the first rectangle replaces them all. Children spanning x 10
    // to 30 and 20 to 50 give 10 to 50, a width of 40.
    float minX = kFar, minY = kFar, maxX = -kFar, maxY = -kFar;
    if (getChildrenCount() > 0)
        initContentRectInWorldEdge(&minX, &minY, &maxX, &maxY);
    for (QVBase* child : frameworkChildren()) {
        const Rect rect = child->getContentRectInWorld();
        minX = std::min(minX, rect.minX());
        minY = std::min(minY, rect.minY());
        maxX = std::max(maxX, rect.maxX());
        maxY = std::max(maxY, rect.maxY());
    }
    // An untouched minimum means that neither the hook nor a child added anything.
    return minX == kFar ? getSelfRectInWorld() : Rect(minX, minY, maxX - minX, maxY - minY);
}

Rect QVLayer::getContentRectInNode() {
    // Goes through world space, so under a rotation this is a box around a box and can be larger
    // than the children need.
    return transformRect(getWorldToNodeTransform(), getContentRectInWorld());
}

Size QVLayer::getContentScaleSize() {
    return getContentRectInWorld().size();
}

void QVLayer::loadSpriteTexture(bool async) {
    setVisible(true);
    for (QVBase* child : frameworkChildren())
        child->loadSpriteTexture(async);
}

void QVLayer::unloadSpriteTexture() {
    setVisible(false);
    for (QVBase* child : frameworkChildren())
        child->unloadSpriteTexture();
}

void QVLayer::loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& extra, bool async) {
    for (QVBase* child : frameworkChildren())
        child->loadSpriteTextureAddSuffix(suffix, extra, async);
}

void QVLayer::loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) {
    for (QVBase* child : frameworkChildren())
        child->loadSpriteTextureRemoveSuffix(suffix, async);
}

QVLayer* QVLayer::clone(bool withTouch, bool copyPlain) {
    QVLayer* copy = create();
    copy->setContentSize(getContentSize());
    copy->setAnchorIgnoredForPosition(isAnchorIgnoredForPosition());
    copyProperties(this, copy, withTouch);
    cloneContentInto(*copy, withTouch, copyPlain);
    return copy;
}

} // namespace vellora
