/*
 * Fills a scroll list, tracks its selection and passes on item clicks. initWithItems sets the
 * window, lines up the items edge to edge and routes their clicks to onItemClick, which checks the
 * touch rectangle, selects and then calls the owner's callback. Positions are worked out along one
 * axis through along, withAlong and forwards, so rows and columns share the code. Each item's tag
 * must equal its index in m_items, because clicks are mapped back to items by tag.
 */
#include "framework/widgets/QVScrollLayer.h"

#include <algorithm>

namespace vellora {

QVScrollLayer::QVScrollLayer(bool horizontal) {
    setMoveAble(true);
    setHorizontalMove(horizontal);
    setVerticalMove(!horizontal);
    setMoveEffect(false);
    setRelativeMove(false);
}

// `point` is a copy, so the coordinate across the axis comes back unchanged.
Vec2 QVScrollLayer::withAlong(Vec2 point, float value) const {
    (isHScrollbox() ? point.x : point.y) = value;
    return point;
}

Vec2 QVScrollLayer::toParentSpace(Vec2 world) const {
    return getParent() ? getParent()->convertToNodeSpace(world) : world;
}

void QVScrollLayer::onEnter() {
    QVLayer::onEnter();
    loadFirstPageOnce(true, false);
}

void QVScrollLayer::initWithItems(QVScrollItems items, const Rect& scrollRect, const Rect* touchRect, bool lazyLoad,
                                  uint8_t pressOpacity, Color pressColor, bool clickable, bool clipLayerItemTouch,
                                  bool clip, float itemSpace, float startOffset) {
    // The window and the item space are set before the loop because placeItem reads both.
    resetWindow(scrollRect, touchRect ? *touchRect : scrollRect);
    m_lazyLoad = lazyLoad;
    m_itemSpace = std::max(itemSpace, 0.0f);
    m_items = std::move(items);
    // Nulls go before tags are given out, so that indices have no holes.
    std::erase(m_items, nullptr);
    removeAllChildren();
    m_background.reset();
    if (m_items.empty())
        return;
    if (clip)
        setClipArea(m_scrollRect, true);

    // The edge where the next item begins. In a row starting at x = 20 with widths 100 and 50 and
    // a space of 10, the items begin at 20 and 130.
    Vec2 edge = Vec2(m_scrollRect.x, m_scrollRect.maxY()) + forwards(startOffset);
    for (int index = 0; const QVScrollItem* item : m_items) {
        QVBase& content = *item->getContentBase();
        item->getContentNode()->setTag(index++);
        placeItem(*item, edge, clipLayerItemTouch && content.getQVInstanceType() == kLayerInstance);
        edge += forwards(along(item->getSize()) + m_itemSpace);

        content.saveCurrentProperties();
        shareTouchesWith(content);
        // selectOnItemClick makes items clickable even if `clickable` is false, since selection
        // happens in the click handler.
        content.setClickAble(clickable || selectOnItemClick);
        if (content.isClickAble()) {
            // The content may outlive the list, so the handler holds it weakly and does nothing
            // once it is gone.
            content.setOnClick([list = Weak<QVScrollLayer>(this)](Node* node, QVTouchEvent* event) {
                if (list)
                    list->onItemClick(node, event);
            });
        }
        if (pressOpacity == 255 && pressColor == kWhite) {
            content.noClickMoveEffect();
        } else {
            content.setEffectOpacity(pressOpacity);
            content.setEffectColor(pressColor);
        }
        if (!m_itemPressSwap.suffix.empty())
            content.setSelectedSpriteSuffix(m_itemPressSwap.suffix, m_itemPressSwap.extra);
        addChild(item->getContentNode());
    }
    m_contentLength = lengthOfFirstItems(getItemCount());
    resetPages();
}

void QVScrollLayer::resetWindow(const Rect& scrollRect, const Rect& touchRect) {
    m_scrollRect = scrollRect;
    m_touchRect = touchRect;
    setCustomizeTouchRect(m_touchRect, true);
    m_selectedItem = -1;
    m_preSelectedItem = -2;
}

// Moves the node along the axis only. The inset is the distance from the leading edge to the
// anchor: a width of 100 anchored at 0.5 with its edge at 20 puts the node at x = 70. In a column
// the share is counted from the top, as y grows upwards.
void QVScrollLayer::placeItem(const QVScrollItem& item, Vec2 edge, bool clipTouch) {
    Node& node = *item.getContentNode();
    const float leadingAnchor = isHScrollbox() ? 0 : 1;
    // With a space between items, the anchor itself moves to the leading edge, left or top, and
    // the inset becomes 0.
    if (m_itemSpace > 0)
        node.setAnchorPoint(withAlong(node.getAnchorPoint(), leadingAnchor));
    const float anchorShare = isHScrollbox() ? node.getAnchorPoint().x : 1 - node.getAnchorPoint().y;
    const float inset = along(item.getSize()) * anchorShare;
    node.setPosition(withAlong(node.getPosition(), along(edge + forwards(inset))));

    if (clipTouch) {
        const Vec2 origin = withAlong(m_touchRect.origin() - node.getPosition(), -inset);
        const Vec2 size = withAlong(m_touchRect.size().toVec2(), along(item.getSize()));
        item.getContentBase()->setCustomizeTouchRect({origin.x, origin.y, size.x, size.y}, true);
    }
}

// Items must not swallow touches, or a drag that begins on one would not reach the list. A list
// with priority 0 leaves the items' priorities as they are.
void QVScrollLayer::shareTouchesWith(QVBase& content) const {
    content.setTouchSwallowsTouches(false);
    if (getTouchPriority() != 0)
        content.setTouchPriority(getTouchPriority() - 1);
}

// Only stores the pair. initWithItems applies it while filling, so a later call does not change
// items already in the list.
void QVScrollLayer::setSpriteItemSelectedSuffix(const std::string& suffix, const std::string& extra) {
    m_itemPressSwap = {suffix, extra};
}

float QVScrollLayer::lengthOfFirstItems(int count) const {
    float length = 0;
    for (int index = 0; index < std::min(count, getItemCount()); ++index)
        length += along(getItem(index)->getSize()) + m_itemSpace;
    return length * axisScale();
}

QVScrollItem* QVScrollLayer::getItem(int index) const {
    return index >= 0 && index < getItemCount() ? m_items[static_cast<size_t>(index)].get() : nullptr;
}

// The old item is deselected first, so choosing the same index again leaves it selected.
void QVScrollLayer::setSelectedItem(int index) {
    m_preSelectedItem = m_selectedItem;
    if (const QVScrollItem* previous = getItem(m_preSelectedItem))
        previous->getContentBase()->setIsSelected(false);
    m_selectedItem = index;
    if (const QVScrollItem* item = getItem(index))
        item->getContentBase()->setIsSelected(true);
}

void QVScrollLayer::onItemClick(Node* node, QVTouchEvent* event) {
    // Part of an item can lie outside the window, where clicks are ignored. A click without an
    // event has no location and passes.
    if (event && !m_touchRect.contains(toParentSpace(event->touch->location)))
        return;
    // The callback may remove the list or replace m_onItemClick, so both the list and a copy of
    // the callback are held during the call. Selection comes first, so the callback sees the new
    // index.
    const Handle<Node> self = this;
    if (selectOnItemClick)
        setSelectedItem(getItemIndex(node));
    if (const TouchCallback callback = m_onItemClick)
        callback(node, event);
}

// A row shows later items by moving left, so positions are negative. For widths 100 and 50 and a
// minimum of -120, index 0 gives -100 and index 1 gives -120 instead of -150.
float QVHScrollLayer::getItemScrollPosition(int index) const {
    return std::max(-lengthOfFirstItems(index + 1), getMinPosition());
}

// A column shows later items by moving up, so the sign is positive and the limit is the maximum.
float QVVScrollLayer::getItemScrollPosition(int index) const {
    return std::min(lengthOfFirstItems(index + 1), getMaxPosition());
}

} // namespace vellora
