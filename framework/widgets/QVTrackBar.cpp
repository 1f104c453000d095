/*
 * Draws one dot for each index, as a child tagged with it, and lays a highlight over the selected
 * one, which is hidden meanwhile. A new count or picture rebuilds all children with the highlight
 * hidden, so a selection has to follow.
 */
#include "framework/widgets/QVTrackBar.h"

#include "framework/nodes/QVSprite.h"

namespace vellora {

namespace {

constexpr int kDotZ = 0;
constexpr int kHighlightZ = 1;

} // namespace

bool QVTrackBar::init() {
    setAnchorIgnoredForPosition(false);
    setAnchorPoint(kAnchorMiddle);
    return QVLayer::init();
}

void QVTrackBar::setSpriteFile(const std::string& normalFile, const std::string& selectedFile, float scale,
                               float spacing) {
    m_normalFile = normalFile;
    m_selectedFile = selectedFile;
    m_dotScale = scale;
    m_spacing = spacing;
    recreateSprites();
}

void QVTrackBar::setCount(int count) {
    if (count <= 0)
        return;
    m_count = count;
    recreateSprites();
    // A lone dot has no index 1, so the highlight then stays hidden until index 0 is selected.
    setSelectIndex(1);
}

void QVTrackBar::setSelectIndex(int index) {
    if (index < 0 || index >= m_count)
        return;
    // The old dot comes back before the new one is hidden, so selecting the same index again works
    // too.
    if (Node* previous = m_selectedIndex >= 0 ? getChildByTag(m_selectedIndex) : nullptr)
        previous->setVisible(true);
    m_selectedIndex = index;

    Node* dot = getChildByTag(index);
    if (!dot || !m_highlight)
        return;
    m_highlight->setPosition(dot->getPosition());
    m_highlight->setVisible(true);
    dot->setVisible(false);
}

void QVTrackBar::recreateSprites() {
    removeAllChildren();
    m_highlight = m_count > 0 && !m_normalFile.empty() ? addDot(m_selectedFile, kHighlightZ, kNoTag) : nullptr;
    // The highlight's size sets the step, so without it no dots are made.
    if (!m_highlight)
        return;
    m_highlight->setVisible(false);

    const Size size = m_highlight->getBoundingBox().size();
    const float step = size.width + m_spacing;
    // Three dots 10 wide with a spacing of 4 take a step of 14 and a width of 3 * 14 - 4 = 38.
    setContentSize({static_cast<float>(m_count) * step - m_spacing, size.height});
    for (int index = 0; index < m_count; ++index) {
        if (Node* dot = addDot(m_normalFile, kDotZ, index))
            dot->setPositionX(static_cast<float>(index) * step);
    }
}

Node* QVTrackBar::addDot(const std::string& file, int z, int tag) {
    QVSprite* dot = QVSprite::create(file);
    if (!dot)
        return nullptr;
    dot->setScale(m_dotScale);
    dot->setAnchorPoint({0, 0});
    addChild(dot, z, tag);
    return dot;
}

QVTrackBar* QVTrackBar::clone(bool, bool) {
    QVTrackBar* copy = create();
    if (!copy)
        return nullptr;
    copyProperties(this, copy, true);
    // Set directly, so that the dots are built just once, by setSpriteFile.
    copy->m_count = m_count;
    copy->setSpriteFile(m_normalFile, m_selectedFile, m_dotScale, m_spacing);
    copy->setSelectIndex(m_selectedIndex);
    return copy;
}

} // namespace vellora
