#pragma once

#include "framework/nodes/QVLayer.h"
#include "game/necklace/EllipseConfig.h"

namespace vellora {

class Gem;

/// One strand. Its gems touch each other, and hang so that half their weight is on each side of the lowest point.
class Necklace : public QVLayer {
public:
    /// The bits that say at which ends the gems do not fit.
    enum Overflow { kEndOverflow = 1, kBeginOverflow = 2 };

    static Necklace* create(const EllipseConfig& config) { return make<Necklace>(config); }
    using QVLayer::init;
    bool init(const EllipseConfig& config);

    const EllipseConfig& getConfig() const { return m_config; }
    /// From left to right.
    const std::vector<Gem*>& getGems() const { return m_gems; }
    int getGemCount() const { return static_cast<int>(m_gems.size()); }
    float getTotalWeight() const { return m_totalWeight; }
    Vec2 getUpperFocus() const { return m_upperFocus; }
    Vec2 getLowerFocus() const { return m_lowerFocus; }

    /// Takes a gem from its parent, stops its actions and strings it at a list position, from where it glides on from
    /// its present angle. Others fall off the ends until all fit.
    void addGem(Gem* gem, int index);
    /// Closes the gap. Without `remove` the gem stays a child. An index or gem that is not in the list changes nothing.
    void delGem(int index, bool remove);
    void delGem(Gem* gem, bool remove);
    void showGemOnNecklace(bool visible);
    /// Ends a strung gem's glide at once, in its place.
    void settleGem(Gem* gem) const;
    /// Slides a strung gem that was nudged back to its saved position.
    static void returnGem(Gem* gem);

    /// The angle at which a gem starts that is strung at that list position.
    float getInsertAngle(int index) const;
    /// The angle of a point that is on the ellipse or near it.
    float getApproximateAngle(Vec2 point) const;
    /// The list position that has at least half the weight before it.
    int getBalanceIndex() const;

    /// Gives every gem its new angle, as far as they fit; the result is made of `Overflow` bits.
    int updateGemPosition();
    /// Sends every gem to its new angle.
    void refreshGemDisplay();
    /// Dots the arc, as an aid for drawing a cord on it.
    void drawCurve(int count);

private:
    void adopt(Gem* gem);
    int indexToDrop(const Gem* newGem, int overflow) const;
    Gem* gemAt(int index) const { return m_gems[static_cast<size_t>(index)]; }

    /// Puts the gem `chord` away from the lowest point, in a straight line.
    void calcCenterGemPosition(Gem* gem, float chord) const;
    /// Lays the gems beyond `index` side by side; 1 when one does not fit.
    int calcGemPositionsOnOneSide(int index, bool towardEnd);
    /// The angle between `low` and `high` at which a gem that hangs by `offset` is `distance` away from `centre`.
    float binarySearchAngle(Vec2 centre, float distance, float offset, bool towardEnd, float low, float high,
                            float precision) const;
    Vec2 centreOfRoom(float angle, float offset) const { return m_config.pointAt(angle) - Vec2(0, offset); }

    EllipseConfig m_config;
    std::vector<Gem*> m_gems;
    float m_totalWeight = 0;
    Vec2 m_upperFocus{0, 0};
    Vec2 m_lowerFocus{0, 0};
};

} // namespace vellora
