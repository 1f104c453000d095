#include "framework/canvas/QVPen.h"

namespace vellora {

bool QVPenDouble::init(const std::string& brushFile, uint8_t opacity, const std::string& secondBrushFile) {
    m_inner = QVPen::create(secondBrushFile);
    if (!m_inner || !QVPen::init(brushFile))
        return false;
    setPenOpacity(opacity);
    addChild(m_inner, 1);
    return true;
}

void QVPenDouble::setPenRender(RenderTarget* first, RenderTarget* second) {
    setDrawContinuousLineRender(first);
    m_inner->setDrawContinuousLineRender(second);
}

void QVPenDouble::setPenSize(float size) {
    QVPen::setPenSize(size);
    m_inner->setPenSize(size);
}

void QVPenDouble::setDrawStep(int step) {
    QVPen::setDrawStep(step);
    m_inner->setDrawStep(step);
}

void QVPenDouble::drawLine(Vec2 from, Vec2 to) {
    QVPen::drawLine(from, to);
    m_inner->drawLine(from, to);
}

void QVPenDouble::drawBezier(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to) {
    QVPen::drawBezier(from, control1, control2, to);
    m_inner->drawBezier(from, control1, control2, to);
}

void QVPenDouble::drawQuadraticBezier(Vec2 from, Vec2 control, Vec2 to) {
    QVPen::drawQuadraticBezier(from, control, to);
    m_inner->drawQuadraticBezier(from, control, to);
}

void QVPenDouble::beginDrawContinuousLine() {
    QVPen::beginDrawContinuousLine();
    m_inner->beginDrawContinuousLine();
}

void QVPenDouble::endDrawContinuousLine() {
    QVPen::endDrawContinuousLine();
    m_inner->endDrawContinuousLine();
}

} // namespace vellora
