/*
 * Controls how the node looks when it is disabled, gray, selected or pressed. The touch code asks
 * `showsPress` whether a press is to be seen, turns the look on through `setEffect(true)` and goes
 * back with `setEffect(m_selected)`, so a selected node keeps its effect after the finger lifts.
 * An effect combines a texture swap by file suffix, a colour and an opacity, each used only when
 * configured.
 */
#include "framework/touch/QVBase.h"

#include "engine/render/ProgramState.h"
#include "framework/nodes/QVSpriteShaderGray.h"

namespace vellora {
namespace {

constexpr uint8_t kOpaque = 255;
constexpr uint8_t kDefaultEffectOpacity = 180;

void drawGray(Node& node, bool gray) {
    node.setProgram(gray ? ProgramState::create(QVSpriteShaderGray::getShader()) : nullptr);
}

} // namespace

void QVBase::setEnabled(bool enabled, bool recursive) {
    m_enabled = enabled;
    if (recursive)
        for (QVBase* child : frameworkChildren())
            child->setEnabled(enabled, true);
}

void QVBase::setGrayEnabled(bool gray, bool recursive) {
    // The node's own program is set only on a real change, but the walk over the children goes on
    // regardless, since they may differ from their parent.
    if (std::exchange(m_gray, gray) != gray)
        drawGray(m_node, gray);
    if (!recursive)
        return;
    for (Node* child : m_node.getChildren()) {
        if (QVBase* base = convertToQVBase(child))
            base->setGrayEnabled(gray, true);
        else if (dynamic_cast<Sprite*>(child))
            drawGray(*child, gray);
    }
}

void QVBase::setIsSelected(bool selected) {
    m_selected = selected;
    setEffect(selected);
    doEventSelected(&m_node, selected);
}

// A press shows only for an ability that the node has now, and a configured texture suffix counts
// for clicking and moving alike.
bool QVBase::showsPress() const {
    const bool swaps = !m_selectedSwap.suffix.empty();
    return (isClickAble() && (m_effect.onClick || swaps)) || (isMoveAble() && (m_effect.onMove || swaps));
}

void QVBase::setEffect(bool on) {
    if (const PictureSwap& swap = m_selectedSwap; !swap.suffix.empty()) {
        if (on)
            loadSpriteTextureAddSuffix(swap.suffix, swap.extra, swap.async);
        else
            loadSpriteTextureRemoveSuffix(swap.suffix, swap.async);
    }
    // Turning the effect off sets plain white and full opacity, not the values from before the
    // press.
    if (m_effect.colorEnabled)
        setColorAndChildren(on ? m_effect.color : kWhite);
    if (m_effect.opacityEnabled)
        setOpacityAndChildren(on ? m_effect.opacity : kOpaque);
}

QVBase* QVBase::noClickMoveEffect() {
    m_effect = {.onClick = false,
                .onMove = false,
                .colorEnabled = false,
                .opacityEnabled = false,
                .color = kWhite,
                .opacity = kOpaque};
    return this;
}

QVBase* QVBase::defaultClickMoveEffect() {
    // The fields not named here take the defaults of their type.
    m_effect = {.opacity = kDefaultEffectOpacity};
    return this;
}

void QVBase::setSelectedSpriteSuffix(const std::string& suffix, const std::string& extra, bool async) {
    // An empty `extra` keeps the earlier one: after ("_on", "x"), a call with ("_down", "") leaves
    // "_down" with "x".
    m_selectedSwap = {suffix, extra.empty() ? m_selectedSwap.extra : extra, async};
}

void QVBase::setDisabledSpriteSuffix(const std::string& suffix, const std::string& extra) {
    m_disabledSwap = {suffix, extra.empty() ? m_disabledSwap.extra : extra};
}

void QVBase::setOpacityAndChildren(uint8_t opacity) {
    m_node.setOpacity(opacity);
    // With cascading on, the node's own opacity already affects its children, so setting theirs
    // too would apply it twice.
    if (m_node.isCascadeOpacityEnabled())
        return;
    for (Node* child : m_node.getChildren()) {
        if (QVBase* base = convertToQVBase(child))
            base->setOpacityAndChildren(opacity);
        else
            child->setOpacity(opacity);
    }
}

void QVBase::setColorAndChildren(Color color) {
    m_node.setColor(color);
    if (m_node.isCascadeColorEnabled())
        return;
    for (Node* child : m_node.getChildren()) {
        if (QVBase* base = convertToQVBase(child))
            base->setColorAndChildren(color);
        else
            child->setColor(color);
    }
}

} // namespace vellora
