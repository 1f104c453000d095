/*
 * Shows a part of a picture that grows with a percentage. The percentage and the change rate
 * decide how large a share of each axis is shown, and the midpoint decides where that share lies.
 * The same share cuts the picture and places the quad, so the picture is uncovered and not
 * stretched.
 */
#include "engine/nodes/ProgressNode.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace vellora {

namespace {

constexpr float kFull = 100;

} // namespace

// The region is copied, so a later change of the sprite's rectangle or frame does not reach the
// bar.
ProgressNode* ProgressNode::create(const Sprite* sprite) {
    return sprite ? autoNew<ProgressNode>(sprite->getRegion()) : nullptr;
}

ProgressNode::ProgressNode(TextureRegion picture) : m_picture(std::move(picture)) {
    setAnchorPoint(kAnchorMiddle);
    Node::setContentSize(m_picture.rect.size());
}

void ProgressNode::setPercentage(float percentage) {
    m_percentage = std::clamp(percentage, 0.0f, kFull);
}

void ProgressNode::setMidpoint(Vec2 midpoint) {
    m_midpoint = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

void ProgressNode::draw(Renderer& renderer, const Mat4& transform) {
    Texture* texture = m_picture.texture;
    if (!texture)
        return;
    // At 25 percent a rate of (1, 0) gives a share of 0.25 in width and 1 in height.
    const Vec2 share = 1.0f - m_changeRate * (1 - m_percentage / kFull);
    // The hidden rest is split around the midpoint: a share of 0.25 runs from 0.375 to 0.625 with
    // the midpoint at 0.5, and from 0 to 0.25 with it at 0.
    const Rect part(m_midpoint * (1.0f - share), {share.x, share.y});
    const Size size = m_picture.rect.size();
    const Rect place(part.x * size.width, part.y * size.height, part.width * size.width, part.height * size.height);
    const Quad quad = m_picture.quad(place, part, texture->tint(getDisplayedColor(), getDisplayedOpacity()));
    renderer.addQuad(getGlobalZOrder(), {texture, texture->naturalBlend(), getProgram()}, quad, transform);
}

TimedAction* progressFromTo(float duration, float from, float to) {
    // The bar's present percentage is not read, so the tween runs from `from` wherever the bar
    // stands.
    return tween(duration, [from, to](Node& node, float progress) {
        if (auto* bar = dynamic_cast<ProgressNode*>(&node))
            bar->setPercentage(std::lerp(from, to, progress));
    });
}

} // namespace vellora
