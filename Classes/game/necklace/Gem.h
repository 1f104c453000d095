#pragma once

#include "framework/nodes/QVSprite.h"

namespace vellora {

/// A bead that sits on a strand, or a pendant that hangs from it.
class Gem : public QVSprite {
public:
    static constexpr int kKinds = 25;
    static constexpr int kFirstPendant = 15;

    /// Null for a kind that has no picture.
    static Gem* create(int kind) { return make<Gem>(kind); }
    using QVSprite::init;
    bool init(int kind);

    static std::string getFileName(int kind);
    /// Each is 0 for an unknown kind.
    static float calcRadius(int kind);
    static float calcOffset(int kind);
    static float calcWeight(int kind);

    /// The gem's kind.
    virtual int getIndex() const { return m_index; }
    virtual void setIndex(int kind) { m_index = kind; }
    /// Half the room that it takes on the strand.
    virtual float getRadius() const { return m_radius; }
    virtual void setRadius(float radius) { m_radius = radius; }
    /// How far below the strand the middle of that room lies.
    virtual float getOffset() const { return m_offset; }
    virtual void setOffset(float offset) { m_offset = offset; }
    /// Its share in balancing the strand.
    virtual float getWeight() const { return m_weight; }
    virtual void setWeight(float weight) { m_weight = weight; }
    /// Where it is on the ellipse.
    virtual float getAngle() const { return m_angle; }
    virtual void setAngle(float angle) { m_angle = angle; }
    /// Where the last layout wants it.
    virtual float getNewAngle() const { return m_newAngle; }
    virtual void setNewAngle(float angle) { m_newAngle = angle; }

private:
    void setAnchorPointInGem();

    int m_index = -1;
    float m_radius = 0;
    float m_offset = 0;
    float m_weight = 0;
    float m_angle = 0;
    float m_newAngle = 0;
};

} // namespace vellora
