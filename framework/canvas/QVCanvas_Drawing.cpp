/*
 * Routes drawing into the right render target. Between beginDraw and endDraw the picture's or the
 * stroke's target is open and receives the pen's stamps; during a stroke a double pen paints two
 * targets of its own, which endDraw merges into the stroke's. A stroke runs from
 * beginContinuousLine through rounds of beginDraw, drawing and endDraw to endContinuousLine, which
 * prints the stroke's target into the picture if it was in use and the stroke is to stay.
 */
#include "framework/canvas/QVCanvas.h"

#include "engine/render/RenderTarget.h"
#include "framework/canvas/QVPen.h"

namespace vellora {

bool QVCanvas::isDoubleStroke() const {
    return m_pen && m_pen->isDoublePen() && m_pen->isDrawContinuousLine();
}

void QVCanvas::beginDraw() {
    // A double pen opens its own two targets.
    if (m_openRender || isDoubleStroke())
        return;
    // Outside a continuous line even these modes draw straight into the picture.
    const bool apart = (m_settings.temporary || m_settings.smooth) && m_pen && m_pen->isDrawContinuousLine();
    m_openRender = apart ? m_strokeRender : m_render;
    if (m_openRender)
        beginRender(*m_openRender);
}

void QVCanvas::beginDrawWithClear(float red, float green, float blue, float alpha) {
    clear(red, green, blue, alpha);
    beginDraw();
}

void QVCanvas::endDraw() {
    if (const Handle<RenderTarget> open = std::exchange(m_openRender, nullptr)) {
        endRender(*open);
    } else if (isDoubleStroke() && m_strokeRender) {
        // The two brush targets gather the whole stroke, so the merged image is rebuilt each time;
        // printing over the old one would thicken translucent parts.
        m_strokeRender->clear();
        for (const RenderTarget* brush : m_penRenders) {
            if (brush)
                print(*m_strokeRender, brush->getTexture());
        }
    }
}

void QVCanvas::drawLine(Vec2 from, Vec2 to) {
    if (m_pen && m_render)
        m_pen->drawLine(from, to);
}

void QVCanvas::drawBezier(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to) {
    if (m_pen && m_render)
        m_pen->drawBezier(from, control1, control2, to);
}

void QVCanvas::drawSmoothLine(const std::vector<Vec2>& points, float tension) {
    if (m_pen && m_render)
        m_pen->drawSmoothLine(points, tension);
}

void QVCanvas::drawSprite(Sprite* sprite, Vec2 position) {
    if (!sprite || !m_render)
        return;
    sprite->setPosition(position);
    beginRenderVisit();
    m_render->paint(*sprite);
    endRenderVisit();
}

void QVCanvas::beginRenderVisit() {
    if (m_render)
        beginRender(*m_render);
}

void QVCanvas::endRenderVisit(bool) {
    if (m_render)
        endRender(*m_render);
}

void QVCanvas::beginContinuousLine(bool direct) {
    if (!m_pen || !m_render)
        return;
    auto* doublePen = dynamic_cast<QVPenDouble*>(m_pen.get());
    if (doublePen) {
        createPenRender();
        doublePen->setPenRender(m_penRenders[0], m_penRenders[1]);
    }
    if (!direct || doublePen || m_settings.temporary || m_settings.smooth) {
        createTempRender();
        clearStroke();
        // endContinuousLine reads this visibility to learn that the stroke has its own target.
        m_strokeRender->setVisible(true);
    }
    m_pen->beginDrawContinuousLine();
}

void QVCanvas::clearStroke() {
    for (RenderTarget* target : {m_strokeRender.get(), m_penRenders[0].get(), m_penRenders[1].get()}) {
        if (target)
            target->clear();
    }
}

void QVCanvas::endContinuousLine(bool finish) {
    if (!m_pen || !m_render)
        return;
    if (m_strokeRender->isVisible()) {
        // Temporary wins over smooth: with both set, nothing is redrawn or printed.
        const bool discard = finish && m_settings.temporary;
        if (finish && m_settings.smooth && !discard)
            redrawStrokeSmoothly();
        if (!discard)
            print(*m_render, m_strokeRender->getTexture());
        m_strokeRender->setVisible(false);
    }
    endPenLine();
    if (auto* doublePen = dynamic_cast<QVPenDouble*>(m_pen.get()))
        doublePen->setPenRender(nullptr, nullptr);
}

// The owed stamp is made inside endDrawContinuousLine, so a target must be open before that call.
void QVCanvas::endPenLine() {
    // A pen that turns with the line may still owe its first stamp.
    const bool mayStamp = m_pen->isPenAutoRotate();
    if (mayStamp)
        beginDraw();
    m_pen->endDrawContinuousLine();
    if (mayStamp)
        endDraw();
}

void QVCanvas::redrawStrokeSmoothly() {
    // Ending the line first lets an owed stamp fall into a target that clearStroke then wipes.
    endPenLine();
    m_pen->restorePenColor();
    computeBezierCurveKeyPoint(m_strokePoints, m_keyPoints);
    // Must precede beginDraw, which picks the stroke's target only while a line is running. This
    // line stays open for endContinuousLine to end.
    m_pen->beginDrawContinuousLine();
    clearStroke();
    beginDraw();
    drawSmoothLine(m_keyPoints, 0);
    endDraw();
}

} // namespace vellora
