/*
 * Builds a list from existing children, inserts and removes items with animation, and manages the
 * background. An edit changes m_items and the tags at once, while nodes slide to their places over
 * time. A timer then runs the last step, measures the content again and calls the callback, in
 * that order. Until it fires, indices are already the new ones but positions are not.
 */
#include "framework/widgets/QVScrollLayer.h"

#include "engine/actions/Actions.h"
#include "framework/utils/QVUtils.h"

#include <algorithm>

namespace vellora {

namespace {

// Far below the default order, so the background is drawn behind the items.
constexpr int kBackgroundZ = -1000;

bool compareNodeByPositionX(const Node* a, const Node* b) {
    return a->getPositionX() < b->getPositionX();
}

bool compareNodeByPositionY(const Node* a, const Node* b) {
    return a->getPositionY() < b->getPositionY();
}

/// Where a node begins and ends, measured from the start of a list: its left edge, or its top.
struct Stretch {
    float begin;
    float end;
};

// In a column the measure is turned over, because y grows upwards but the list starts at the top.
// In a list 400 high, a box from y = 300 to 360 stretches from 40 to 100.
Stretch stretchInList(const Node& node, bool horizontal, float listHeight) {
    const Rect box = node.getBoundingBox();
    return horizontal ? Stretch{box.minX(), box.maxX()} : Stretch{listHeight - box.maxY(), listHeight - box.minY()};
}

} // namespace

void QVScrollLayer::initWithSubNodes(bool clip) {
    const bool horizontal = isHScrollbox();
    const Size size = getContentSize();
    // placeOfNewItem reads this to choose where the list starts.
    m_builtFromSubNodes = true;
    resetWindow(getBoundingBox(), getBoundingBox());
    // The area is set in either case, and setClipEnabled decides whether it applies.
    setClipArea(m_scrollRect, true);
    setClipEnabled(clip);
    m_items.clear();

    // Sorting a copy leaves the layer's own child order alone.
    std::vector<Node*> children(getChildren().begin(), getChildren().end());
    std::ranges::stable_sort(children, horizontal ? compareNodeByPositionX : compareNodeByPositionY);
    // The topmost child has the largest y but must be item 0.
    if (!horizontal)
        std::ranges::reverse(children);

    // Neighbours share the gap between them.
    std::optional<float> previousEnd;
    // An earlier, longer child may reach beyond the last one, so the content ends at the furthest
    // end.
    float furthestEnd = 0;
    for (auto child = children.begin(); child != children.end(); ++child) {
        QVBase* content = convertToQVBase(*child);
        if (!content)
            continue;
        const Stretch own = stretchInList(**child, horizontal, size.height);
        // The first item also takes the space before it. Children at 10 to 50 and 70 to 110 meet
        // at 60, so their rooms are 60 and 50.
        const float begin = previousEnd ? (*previousEnd + own.begin) / 2 : 0;
        const bool isLast = child + 1 == children.end();
        const float end = isLast ? own.end : (own.end + stretchInList(*child[1], horizontal, size.height).begin) / 2;
        const Vec2 room = withAlong(size.toVec2(), end - begin);
        shareTouchesWith(*content);
        (*child)->setTag(getItemCount());
        m_items.emplace_back(QVScrollItem::create(content, room.x, room.y));
        previousEnd = own.end;
        furthestEnd = std::max(furthestEnd, own.end);
    }
    m_contentLength = furthestEnd * axisScale();
    m_firstPagePosition = getPosition();
    resetPages();
}

Vec2 QVScrollLayer::addItem(QVScrollItem* item, float duration, ListCallback callback, float wait) {
    return insertItem(getItemCount(), item, duration, std::move(callback), wait);
}

// An index below 0 inserts at the front and one past the end appends. A null item returns (0, 0)
// without running the callback. The item counts as part of the list immediately, though its node
// is put in place only after `wait + duration`.
Vec2 QVScrollLayer::insertItem(int index, QVScrollItem* item, float duration, ListCallback callback, float wait) {
    if (!item)
        return {0, 0};
    index = std::clamp(index, 0, getItemCount());
    m_items.insert(m_items.begin() + index, item);
    item->getContentNode()->setTag(index);
    shiftItemsFrom(index + 1, along(item->getSize()), duration, wait);

    // Worked out after the insertion, because it depends on the new item count and on the items
    // now before it.
    const Vec2 place = placeOfNewItem(index);
    // Holding the item keeps it alive until the timer fires, even if it leaves the list before
    // that.
    const auto fillGap = [this, place, held = Handle<QVScrollItem>(item)] {
        Node* node = held->getContentNode();
        // A node can have only one parent, so it leaves another one first; a node already in this
        // list is just moved.
        if (node->getParent() != this) {
            node->removeFromParent(false);
            addChild(node);
        }
        node->setPosition(withAlong(node->getPosition(), along(place)));
        held->getContentBase()->saveCurrentPosition();
    };
    finishEditLater("scrollInsertItemKey", wait + duration, fillGap, std::move(callback));
    return place;
}

// Adds up the rooms before the item and the distance to its centre. In a row starting at x = 20,
// after a room of 100, content 40 wide in a room of 60 goes to 150 in the middle of the list, or
// to 160 as the last item.
Vec2 QVScrollLayer::placeOfNewItem(int index) const {
    const QVScrollItem& item = *getItem(index);
    const float room = along(item.getSize());
    const float halfContent = along(item.getContentBase()->getContentScaleSize()) / 2;

    // The items at the two ends keep to the ends of the list; the others are centred in their room.
    float distance = room / 2;
    if (index == 0)
        distance = halfContent;
    else if (index == getItemCount() - 1)
        distance = room - halfContent;
    for (int before = 0; before < index; ++before)
        distance += along(getItem(before)->getSize());

    // A list made from its children measures from its own left edge or top; others start at the
    // window's, as initWithItems does.
    const Vec2 start =
        m_builtFromSubNodes ? Vec2(0, getContentSize().height) : Vec2(m_scrollRect.x, m_scrollRect.maxY());
    return withAlong(item.getContentNode()->getPosition(), along(start + forwards(distance)));
}

void QVScrollLayer::removeItem(int index, float duration, bool removeNode, ListCallback callback) {
    // The handle keeps the item alive after it is erased from m_items below.
    const Handle<QVScrollItem> item = getItem(index);
    if (!item)
        return;
    m_items.erase(m_items.begin() + index);
    // After the erase, `index` names the item that followed the removed one, and the negative
    // length moves it and those behind it back.
    shiftItemsFrom(index, -(along(item->getSize()) + m_itemSpace), duration, 0);
    if (removeNode)
        item->getContentNode()->removeFromParent();
    finishEditLater("scrollRemoveItemKey", duration, {}, std::move(callback));
}

// An item that is not found gives an index equal to the count, for which the overload above does
// nothing.
void QVScrollLayer::removeItem(QVScrollItem* item, float duration, bool removeNode, ListCallback callback) {
    const auto found = std::ranges::find(m_items, item, &Handle<QVScrollItem>::get);
    removeItem(static_cast<int>(found - m_items.begin()), duration, removeNode, std::move(callback));
}

void QVScrollLayer::removeItem(Node* node, float duration, bool removeNode, ListCallback callback) {
    QVScrollItem* item = node ? getItem(node) : nullptr;
    // A node from elsewhere may carry a tag that happens to match an index, so the item must
    // really hold this node.
    if (item && item->getContentNode() == node)
        removeItem(item, duration, removeNode, std::move(callback));
}

// Tags change at once so that clicks during the slide find the right item. The position is saved
// only when the move has ended.
void QVScrollLayer::shiftItemsFrom(int index, float length, float duration, float wait) {
    for (; index < getItemCount(); ++index) {
        QVBase* content = getItem(index)->getContentBase();
        content->nodeInstance()->setTag(index);
        content->nodeInstance()->runAction(sequence(delay(wait), moveBy(duration, forwards(length)),
                                                    call([content] { content->saveCurrentPosition(); })));
    }
}

// The running number gives each edit its own key, such as "scrollInsertItemKey1", so overlapping
// edits have separate timers. The callback comes last and sees the refreshed list.
void QVScrollLayer::finishEditLater(const char* keyPrefix, float seconds, std::function<void()> lastStep,
                                    ListCallback callback) {
    scheduleOnce(QVUtils::stringAddInt(keyPrefix, ++s_scheduleNo, 1), seconds, [this, lastStep, callback](float) {
        if (lastStep)
            lastStep();
        refreshScrollContent();
        if (callback)
            callback(this);
    });
}

// Overwrites a length given to setScrollContentLength or measured from children. A paused list
// stays where it is.
void QVScrollLayer::refreshScrollContent() {
    m_contentLength = lengthOfFirstItems(getItemCount());
    if (!m_scrollPaused)
        updateScrollPosition(0, 0);
}

void QVScrollLayer::setBackground(QVBase* background, float x, float y) {
    // Held before the old background is removed, since both may be the same node.
    const Handle<Node> node = nodeInstance(background);
    if (m_background)
        removeChild(m_background);
    m_background = node.get();
    if (!node)
        return;
    node->setPosition(x, y);
    addChild(node, kBackgroundZ);
}

// Only starts the frame updates; update does the placing. Without a protected node nothing is
// started.
void QVScrollLayer::lockLayerJsonBackground() {
    if (hasProtectedNode())
        scheduleUpdate();
}

void QVScrollLayer::update(float seconds) {
    Layer::update(seconds);
    if (!hasProtectedNode())
        return;
    // The window is in the parent's space and the children are in the layer's, so the centre is
    // converted back each frame and cancels the scrolling. With the layer's origin at x = -200, a
    // scale of 1 and the centre at 160, the child goes to 360.
    const Vec2 middle = transformPoint(inverted(getNodeToParentTransform()), m_scrollRect.center());
    for (Node* child : getProtectedNode()->getChildren()) {
        if (child->getTag() == kLockedBackgroundTag)
            child->setPosition(middle);
    }
}

} // namespace vellora
