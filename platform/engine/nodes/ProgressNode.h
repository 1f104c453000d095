#pragma once

#include "engine/render/TextureRegion.h"
#include "engine/scene/Node.h"

namespace vellora {

class Sprite;

/// A bar that shows as much of a picture as its percentage says. Anchored at its centre.
class ProgressNode : public Node {
public:
    /// An empty bar of the picture that the sprite shows now; null without a sprite.
    static ProgressNode* create(const Sprite* sprite);

    explicit ProgressNode(TextureRegion picture);

    /// Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }

    /// The point that the bar grows from, in shares of the picture from its bottom left; the centre by default.
    void setMidpoint(Vec2 midpoint);
    Vec2 getMidpoint() const { return m_midpoint; }

    /// How much each axis follows the percentage: (1, 0) grows in width only. (1, 1) by default.
    void setChangeRate(Vec2 rate) { m_changeRate = rate; }
    Vec2 getChangeRate() const { return m_changeRate; }

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    TextureRegion m_picture;
    float m_percentage = 0;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_changeRate{1, 1};
};

class TimedAction;

/// Takes a progress node from one percentage to another; does nothing on other nodes.
TimedAction* progressFromTo(float duration, float from, float to);

} // namespace vellora
