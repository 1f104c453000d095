/*
 * Paints lines and curves by stamping a brush sprite at regular steps. Lines go straight to
 * stampTowards, curves are first cut into short pieces, and _visitSprite sets up and draws each
 * stamp. m_lastStamp carries the position from one piece to the next, so the spacing runs on
 * across the draw calls of a continuous line, which must lie between beginDrawContinuousLine and
 * endDrawContinuousLine.
 */
#include "framework/canvas/QVPen.h"

#include "engine/core/Random.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Director.h"
#include "framework/canvas/QVCanvas.h"
#include "framework/utils/QVUtils.h"

#include <algorithm>

namespace vellora {

namespace {

constexpr Vec2 kNowhere{-99999, -99999};
constexpr int kCurveSampleSpacing = 4;
constexpr int kRandomDirectionReach = 10;

} // namespace

bool QVPen::init(const std::string& brushFile) {
    m_stamp = QVPenSprite::create(brushFile);
    m_brushFile = brushFile;
    setAnchorPoint(kAnchorMiddle);
    return m_stamp != nullptr;
}

QVPen* QVPen::clone() const {
    QVPen* copy = create(m_brushFile);
    if (!copy)
        return nullptr;
    copy->setPenSize(getPenSize());
    // Written after setPenSize, which sets both limits to one value and would wipe out a random
    // range.
    copy->m_minSize = m_minSize;
    copy->m_maxSize = m_maxSize;
    copy->setPenColor(getPenColor());
    copy->setPenOpacity(getPenOpacity());
    copy->setPenRotate(getPenRotation());
    copy->setPenBlendMode(getPenBlendMode());
    copy->setDrawStep(getDrawStep());
    return copy;
}

void QVPen::setPenSize(float size) {
    m_minSize = m_maxSize = size;
    m_stamp->setScale(size);
}

void QVPen::setRandomPenSize(float min, float max) {
    m_minSize = min;
    m_maxSize = max;
    // _visitSprite rescales the stamp only when the limits differ, so a fixed size must be applied
    // here.
    if (min == max)
        setPenSize(min);
}

int QVPen::getPenTextureSize() const {
    const Size size = m_stamp->getContentSize() * m_stamp->getScale();
    return static_cast<int>(std::max(size.width, size.height));
}

void QVPen::setDrawStep(int step) {
    // A step of 0 would never advance the loop in stampTowards.
    if (step > 0)
        m_drawStep = step;
}

void QVPen::setRandomPenRotate(bool random, int range) {
    m_randomRotation = random;
    m_rotationRange = range;
}

void QVPen::setDrawContinuousLineRender(RenderTarget* target) {
    m_lineTarget = target;
}

void QVPen::beginDrawStep() {
    // Inside a continuous line the count is already above 0, so a drawLine keeps m_lastStamp
    // instead of starting afresh.
    if (++m_nesting != 1)
        return;
    m_firstPoint = true;
    m_lastStamp = kNowhere;
}

void QVPen::beginDraw() {
    if (m_continuous && m_lineTarget)
        QVCanvas::beginRender(*m_lineTarget);
    beginDrawStep();
}

void QVPen::endDraw() {
    if (m_continuous && m_lineTarget)
        QVCanvas::endRender(*m_lineTarget);
    endDrawStep();
}

void QVPen::beginDrawContinuousLine() {
    m_autoRotatePending = m_autoRotate;
    m_continuous = true;
    // Starts from 0 so that the next call resets the state even if an earlier line was never
    // ended.
    m_nesting = 0;
    beginDrawStep();
}

void QVPen::endDrawContinuousLine() {
    // A tap gives a turning pen no direction, so its one stamp is made here, facing a random way.
    if (std::exchange(m_autoRotatePending, false)) {
        const Vec2 anyDirection{QVUtils::randomInt(kRandomDirectionReach), QVUtils::randomInt(kRandomDirectionReach)};
        beginDraw();
        _visitSprite(m_lastStamp, m_lastStamp, m_lastStamp + anyDirection);
        endDraw();
    }
    m_continuous = false;
    endDrawStep();
}

void QVPen::drawLine(Vec2 from, Vec2 to) {
    beginDraw();
    stampTowards(from, to);
    endDraw();
}

void QVPen::drawBezier(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to) {
    beginDraw();
    _drawBezier(from, control1, control2, to);
    endDraw();
}

void QVPen::drawQuadraticBezier(Vec2 from, Vec2 control, Vec2 to) {
    beginDraw();
    _drawQuadraticBezier(from, control, to);
    endDraw();
}

void QVPen::_drawBezier(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to) {
    const float length =
        distanceBetween(from, control1) + distanceBetween(control1, control2) + distanceBetween(control2, to);
    // A control path of length 50 gives 12 samples, at t from 0 to 11/12; the call after the loop
    // then aims at the end point itself.
    const int samples = static_cast<int>(length) / kCurveSampleSpacing;
    for (int i = 0; i < samples; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(samples);
        stampTowards(from, QVUtils::getBezierPoint(from, control1, control2, to, t));
    }
    stampTowards(from, to);
}

void QVPen::_drawQuadraticBezier(Vec2 from, Vec2 control, Vec2 to) {
    // Raises the curve to a cubic of the same shape: (0,0), (3,6), (6,0) gets the controls (2,4)
    // and (4,4).
    const Vec2 control1 = from + (control - from) * (2.0f / 3);
    _drawBezier(from, control1, control1 + (to - from) / 3.0f, to);
}

void QVPen::stampTowards(Vec2 lineStart, Vec2 target) {
    const bool firstPoint = std::exchange(m_firstPoint, false);
    if (firstPoint)
        m_lastStamp = lineStart;
    // Measured from the last stamp, not from lineStart: with step 10 and a stamp at 0, a line to
    // 25 stamps 10 and 20, and the next one to 32 stamps 30.
    const Vec2 start = m_lastStamp;
    const float distance = distanceBetween(start, target);
    // A stamp that turns with the line cannot be made before the line has a direction.
    const bool stampsStart = firstPoint && !m_autoRotate;

    // After the first point, short moves stamp nothing and leave m_lastStamp alone, so they add
    // up. With a step above 0 this also keeps a distance of 0 from the division below.
    if (distance < static_cast<float>(m_drawStep)) {
        if (stampsStart)
            _visitSprite(target, target, target);
        if (firstPoint)
            m_lastStamp = target;
        return;
    }
    for (int travelled = stampsStart ? 0 : m_drawStep; static_cast<float>(travelled) <= distance;
         travelled += m_drawStep) {
        const Vec2 point = start + (target - start) * (static_cast<float>(travelled) / distance);
        // The owed first stamp, now that the next point gives a direction.
        if (std::exchange(m_autoRotatePending, false))
            _visitSprite(start, start, point);
        _visitSprite(point, m_lastStamp, point);
        m_lastStamp = point;
    }
}

void QVPen::_visitSprite(Vec2 position, Vec2 from, Vec2 towards) {
    m_stamp->setPosition(position);
    if (m_randomColors)
        setPenColor(getPenRandomColor());
    else if (m_smoothColors)
        setPenColor(getNextSmoothPenColor());

    // Random rotation wins over turning with the line.
    if (m_randomRotation)
        setPenRotate(static_cast<float>(m_rotationRange - QVUtils::randomInt(2 * m_rotationRange)));
    else if (m_autoRotate)
        setPenRotate(-QVUtils::twoPointDegreeNormal(towards, from));

    if (m_minSize != m_maxSize)
        m_stamp->setScale(Random::between(m_minSize, m_maxSize));
    m_stamp->visit(Director::instance().renderer(), Mat4(1));
}

} // namespace vellora
