/*
 * Builds a necklace piece from its kind, which selects the picture, a row of measures and the
 * anchor. Beads are centred on their position, while pendants hang from a point near their top.
 * The necklace also reads the anchor, to draw beads in front of pendants.
 */
#include "game/necklace/Gem.h"

#include "framework/utils/QVUtils.h"

namespace vellora {
namespace {

constexpr Vec2 kPendantAnchor{0.5f, 0.95f};

struct Measures {
    float radius = 0;
    float offset = 0;
    float weight = 0;
};

// Indexed by kind; the entries from `kFirstPendant` on are the ones with an offset.
constexpr Measures kMeasures[Gem::kKinds] = {
    {27.25f, 0, 2.65f}, {21.75f, 0, 2.09f}, {13.75f, 0, 1.32f}, {18, 0, 1.7f},     {15, 0, 1.41f},
    {9.5f, 0, 0.94f},   {26.5f, 0, 2.65f},  {21.5f, 0, 2.09f},  {13.5f, 0, 1.32f}, {25.5f, 0, 2.65f},
    {21, 0, 2.09f},     {13, 0, 1.32f},     {21, 0, 2},         {17, 0, 1.65f},    {11, 0, 1.12f},
    {32, 40, 3.2f},     {15, 20, 1.75f},    {23, 30, 3.07f},    {12, 15, 1.52f},   {30, 30, 3.07f},
    {18, 19, 1.75f},    {28, 40, 2.65f},    {13, 30, 1.75f},    {36, 40, 3.2f},    {17, 20, 1.95f},
};

Measures measuresOf(int kind) {
    return kind >= 0 && kind < Gem::kKinds ? kMeasures[kind] : Measures{};
}

} // namespace

bool Gem::init(int kind) {
    // Set first, since the choice of the anchor below reads it.
    m_index = kind;
    if (!initWithFile(getFileName(kind)))
        return false;
    m_radius = calcRadius(kind);
    m_offset = calcOffset(kind);
    m_weight = calcWeight(kind);
    setAnchorPointInGem();
    return true;
}

std::string Gem::getFileName(int kind) {
    // Kinds count from 0 and files from 1, so kind 14 has file number 15.
    return QVUtils::createFileName("game/03_minigame/P006/gem", kind + 1, 2);
}

float Gem::calcRadius(int kind) {
    return measuresOf(kind).radius;
}

float Gem::calcOffset(int kind) {
    return measuresOf(kind).offset;
}

float Gem::calcWeight(int kind) {
    return measuresOf(kind).weight;
}

void Gem::setAnchorPointInGem() {
    setAnchorIgnoredForPosition(false);
    setAnchorPoint(m_index < kFirstPendant ? kAnchorMiddle : kPendantAnchor);
}

} // namespace vellora
