/*
 * Turns touches into strokes. The canvas's own listener goes through touchBegan, touchMoved and
 * touchEnded, which keep the touch in m_ownTouch while the stroke lasts and lead to doTouchBegan,
 * doTouchMoved and doTouchEnded. Each segment starts at m_lastPoint, which drawTo advances.
 * Callbacks may remove the canvas or its pen in the middle of a step, so several steps hold a
 * reference to the canvas and test its state again afterwards.
 */
#include "framework/canvas/QVCanvas.h"

#include "framework/canvas/QVPen.h"

namespace vellora {

namespace {

constexpr float kSmoothPointSpacing = 5;

} // namespace

void QVCanvas::setTouchDrawEnabled(bool enabled, bool temporary, bool smooth, bool beginOnly) {
    m_settings.enabled = enabled;
    m_settings.temporary = temporary;
    m_settings.smooth = smooth;
    m_settings.beginOnly = beginOnly;
}

void QVCanvas::setTouchDrawOffset(Vec2 offset, bool inNodeSpace) {
    m_settings.offset = offset;
    m_settings.offsetInNodeSpace = inNodeSpace;
}

void QVCanvas::onEnter() {
    QVLayer::onEnter();
    addTouchEventListener(true, false);
}

void QVCanvas::onExit() {
    // The copy is needed because endOwnStroke resets m_ownTouch before it uses its argument.
    if (m_ownTouch)
        endOwnStroke(Touch(*m_ownTouch));
    removeTouchEventListener();
    QVLayer::onExit();
}

Vec2 QVCanvas::touchPoint(const Touch& touch) const {
    Vec2 point = m_settings.offsetInNodeSpace ? convertToNodeSpace(touch.location) + m_settings.offset
                                              : convertToNodeSpace(touch.location + m_settings.offset);
    // Flipping comes after the offset: at height 100, a y of 20 with an offset of 10 gives 30,
    // then 70.
    if (m_settings.flipY)
        point.y = getCanvasSize().height - point.y;
    return point;
}

bool QVCanvas::touchBegan(const Touch& touch) {
    if (!m_settings.enabled || !isEnabled() || m_touchDrawing)
        return false;
    if (!m_settings.outside && !m_settings.drawingRect.contains(touchPoint(touch)))
        return false;
    const Handle<Node> self = this;
    m_ownTouch = touch;
    QVLayer::touchBegan(touch);
    // Empty if a handler took the canvas off the scene, as onExit then ended the stroke.
    if (m_ownTouch)
        doTouchBegan(touch);
    return true;
}

void QVCanvas::touchMoved(const Touch& touch) {
    if (!m_settings.enabled)
        return;
    const Handle<Node> self = this;
    m_ownTouch = touch;
    QVLayer::touchMoved(touch);
    if (m_ownTouch)
        doTouchMoved(touch);
}

void QVCanvas::touchEnded(const Touch& touch) {
    const Handle<Node> self = this;
    QVLayer::touchEnded(touch);
    // Even if drawing was switched off meanwhile: an open stroke would refuse every later touch.
    if (m_ownTouch)
        endOwnStroke(touch);
}

void QVCanvas::endOwnStroke(const Touch& touch) {
    // Reset first, so that a callback which removes the canvas does not end the stroke a second
    // time through onExit.
    m_ownTouch.reset();
    doTouchEnded(touch);
}

void QVCanvas::doTouchBegan(const Touch& touch) {
    if (!m_pen)
        return;
    const Handle<Node> self = this;
    const Vec2 point = touchPoint(touch);
    m_touchDrawing = true;
    report(m_onDraw.began, touch);
    // Comes before the first stamp, so that undo brings back the picture without this stroke.
    pushUndo();
    m_lastPoint = point;
    if (m_settings.smooth && m_pen) {
        m_strokePoints = {point};
        m_keyPoints.clear();
        m_pen->backupPenColor();
    }
    beginContinuousLine(true);
    drawTo(point);
    report(m_onDraw.beganAfter, touch);
}

void QVCanvas::doTouchMoved(const Touch& touch) {
    if (!m_pen || m_settings.beginOnly)
        return;
    const Vec2 point = touchPoint(touch);
    if (m_settings.smooth) {
        // Measured from the last point kept, so slow moves add up: with steps of 3 along a line,
        // the point at 3 is dropped and the one at 6 is kept.
        if (distanceBetween(m_lastPoint, point) < kSmoothPointSpacing)
            return;
        m_strokePoints.push_back(point);
    }
    drawTo(point);
    report(m_onDraw.moved, touch);
}

void QVCanvas::doTouchEnded(const Touch& touch) {
    const Handle<Node> self = this;
    if (m_pen) {
        endContinuousLine(true);
        report(m_onDraw.ended, touch);
    }
    m_touchDrawing = false;
}

void QVCanvas::drawTo(Vec2 point) {
    beginDraw();
    drawLine(m_lastPoint, point);
    endDraw();
    m_lastPoint = point;
}

// Taken by value, so the callback may replace itself through a setter while it runs.
void QVCanvas::report(DrawCallback callback, const Touch& touch) {
    if (callback)
        callback(this, touch);
}

} // namespace vellora
