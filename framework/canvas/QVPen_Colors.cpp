#include "framework/canvas/QVPen.h"

#include "framework/utils/QVUtils.h"

#include <algorithm>

namespace vellora {

namespace {

uint8_t randomByte() {
    return static_cast<uint8_t>(QVUtils::randomInt(256));
}

int wrapped(int64_t index, int64_t count) {
    return static_cast<int>((index % count + count) % count);
}

} // namespace

Color QVPen::getPenRandomColor() const {
    if (m_colors.empty())
        return {randomByte(), randomByte(), randomByte()};
    return m_colors[static_cast<size_t>(QVUtils::randomInt(static_cast<int>(m_colors.size())))];
}

void QVPen::randomPenColor() {
    if (m_smoothColors)
        randomSmoothPenColor();
    else
        setPenColor(getPenRandomColor());
}

void QVPen::setSmoothPenColorEveryPoint(bool smooth, int steps) {
    m_smoothColors = smooth;
    m_smoothSteps = std::max(steps, 1);
    if (smooth)
        randomSmoothPenColor();
}

void QVPen::randomSmoothPenColor() {
    m_shade = {QVUtils::randomInt(static_cast<int>(m_colors.size())), QVUtils::randomInt(m_smoothSteps)};
}

Color QVPen::getNextSmoothPenColor() {
    if (m_colors.empty())
        return kWhite;
    if (++m_shade.step > m_smoothSteps)
        m_shade = {wrapped(m_shade.index + 1, std::ssize(m_colors)), 0};
    return currentShade();
}

void QVPen::setSmoothPenColor(int64_t index, int64_t step) {
    if (m_colors.empty())
        return;
    if (std::abs(step) > m_smoothSteps) {
        index += step / m_smoothSteps;
        step %= m_smoothSteps;
        if (step <= 0)
            step += m_smoothSteps;
    }
    m_shade = {wrapped(index, std::ssize(m_colors)), static_cast<int>(step)};
    setPenColor(currentShade());
}

Color QVPen::currentShade() const {
    // The list may have become shorter since the index was set.
    const Color from = m_colors[static_cast<size_t>(m_shade.index) % m_colors.size()];
    const Color to = m_colors[static_cast<size_t>(m_shade.index + 1) % m_colors.size()];
    const float share = static_cast<float>(m_shade.step) / static_cast<float>(m_smoothSteps);
    const auto mix = [share](float a, float b) {
        return static_cast<uint8_t>(std::clamp(a + (b - a) * share, 0.0f, 255.0f));
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}

void QVPen::backupPenColor() {
    m_savedColor = getPenColor();
    m_savedShade = m_shade;
}

void QVPen::restorePenColor() {
    setPenColor(m_savedColor);
    m_shade = m_savedShade;
}

} // namespace vellora
