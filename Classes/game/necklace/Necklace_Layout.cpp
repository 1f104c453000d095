/*
 * Works out at which angles the gems of a strand hang, in radians from the lowest point, negative
 * to the left. updateGemPosition picks the gem at which half the weight is reached, places it by a
 * formula and then lays the others against it, outwards on each side, until one does not fit. The
 * results go into the gems' new angles only, while getInsertAngle reads the present ones.
 */
#include "game/necklace/Gem.h"
#include "game/necklace/Necklace.h"

#include <algorithm>

namespace vellora {
namespace {

constexpr float kBeyondEndGem = 0.05f;
constexpr float kAnglePrecision = 0.001f;
constexpr float kCloseEnough = 0.1f;

/// The share of the precision that is asked for from an angle on, since the arc grows steep towards its ends.
float precisionShareAt(float angle) {
    constexpr float kSteep = 0.7853981f;
    constexpr float kNearlyUpright = 1.4922564f;
    return std::abs(angle) >= kNearlyUpright ? 0.05f : std::abs(angle) >= kSteep ? 0.25f : 1;
}

} // namespace

// The index must be from 0 to the gem count. Between gems at 0.2 and 0.4 the result is 0.3.
float Necklace::getInsertAngle(int index) const {
    if (m_gems.empty())
        return 0;
    if (index == 0)
        return m_gems.front()->getAngle() - kBeyondEndGem;
    if (index == getGemCount())
        return m_gems.back()->getAngle() + kBeyondEndGem;
    return (gemAt(index - 1)->getAngle() + gemAt(index)->getAngle()) / 2;
}

// Dividing by the half-axes turns the ellipse into a unit circle: the lowest point (minor, 0)
// gives 0, and the left end (0, major) gives minus a quarter turn.
float Necklace::getApproximateAngle(Vec2 point) const {
    // A gem may be dropped a little above the ellipse's centre, where a plain arc tangent changes sides.
    return std::atan2(point.x / m_config.getMinor() - 1, 1 - point.y / m_config.getMajor());
}

// Weights of 1, 2 and 3 reach half of 6 after two gems, so the result is 2. An empty strand gives
// 0.
int Necklace::getBalanceIndex() const {
    int index = 0;
    for (float weight = 0; index < getGemCount() && weight < m_totalWeight / 2; ++index)
        weight += gemAt(index)->getWeight();
    return index;
}

int Necklace::updateGemPosition() {
    if (m_gems.empty())
        return 0;
    const int centre = std::max(getBalanceIndex() - 1, 0);
    float beyondHalf = -m_totalWeight / 2;
    for (int index = 0; index <= centre; ++index)
        beyondHalf += gemAt(index)->getWeight();

    Gem* gem = gemAt(centre);
    // Treats the gem's weight as spread evenly over its width. For weights of 1, 2 and 3,
    // beyondHalf is 0 at the second gem and the chord is minus its radius, so it hangs wholly to
    // the left. For 2, 4 and 2 the chord is 0.
    calcCenterGemPosition(gem, (beyondHalf / (gem->getWeight() / 2) - 1) * gem->getRadius());
    return kBeginOverflow * calcGemPositionsOnOneSide(centre, false) +
           kEndOverflow * calcGemPositionsOnOneSide(centre, true);
}

void Necklace::calcCenterGemPosition(Gem* gem, float chord) const {
    // The cosine u of the angle solves a u² - b u + c = 0.
    const double majorSquared = std::pow(m_config.getMajor(), 2);
    const double minorSquared = std::pow(m_config.getMinor(), 2);
    // The half-axes must differ, because this is a divisor below.
    const double a = majorSquared - minorSquared;
    const double b = 2 * majorSquared;
    const double c = majorSquared + minorSquared - std::pow(chord, 2);
    const double root = std::sqrt(b * b - 4 * a * c);
    // With major above minor this root is greater than 1 and so no cosine, which leaves the other
    // one.
    double cosine = (b + root) / (2 * a);
    if (cosine < 0 || cosine > 1)
        cosine = (b - root) / (2 * a);

    // For a chord of 0, rounding may take the cosine just past 1.
    auto angle = static_cast<float>(std::acos(std::clamp(cosine, -1.0, 1.0)));
    if (angle > kPi / 2)
        angle -= kPi;
    gem->setNewAngle(chord < 0 ? -angle : angle);
}

// Goes on from neighbour to neighbour, each placed against the new angle of the one before. From
// the first gem that does not fit, the rest keep the new angles they had.
int Necklace::calcGemPositionsOnOneSide(int index, bool towardEnd) {
    const int nextIndex = towardEnd ? index + 1 : index - 1;
    if (nextIndex < 0 || nextIndex >= getGemCount())
        return 0;
    const Gem* gem = gemAt(index);
    Gem* next = gemAt(nextIndex);
    const float angle = gem->getNewAngle();
    const Vec2 centre = centreOfRoom(angle, gem->getOffset());
    const float distance = gem->getRadius() + next->getRadius();
    const float limit = toRadians(towardEnd ? m_config.getEndAngle() : m_config.getBeginAngle());
    if (distance > distanceBetween(centre, centreOfRoom(limit, next->getOffset())))
        return 1;

    next->setNewAngle(binarySearchAngle(centre, distance, next->getOffset(), towardEnd, towardEnd ? angle : limit,
                                        towardEnd ? limit : angle, kAnglePrecision));
    return calcGemPositionsOnOneSide(nextIndex, towardEnd);
}

// The distance grows with the way from the centre. Towards the end, a middle that is too near
// raises the lower bound; towards the beginning, it lowers the upper one.
float Necklace::binarySearchAngle(Vec2 centre, float distance, float offset, bool towardEnd, float low, float high,
                                  float precision) const {
    while (high - low > precision * precisionShareAt(high)) {
        const float middle = (low + high) / 2;
        const float reached = distanceBetween(centre, centreOfRoom(middle, offset));
        if (std::abs(reached - distance) < kCloseEnough)
            return middle;
        ((reached < distance) == towardEnd ? low : high) = middle;
    }
    return (low + high) / 2;
}

} // namespace vellora
