#pragma once

#include "framework/nodes/QVLayer.h"
#include "framework/widgets/QVScrollItem.h"

namespace vellora {

class QVTrackBar;
class TimedAction;

/// A row or column of items behind a window. Dragging moves the layer itself, so its rectangles are in its parent's
/// space and a "position" is its own coordinate along the axis. An item's index is its node's tag.
class QVScrollLayer : public QVLayer {
public:
    using ListCallback = std::function<void(QVScrollLayer*)>;
    using PageCallback = std::function<void(Node*, int newPage, int oldPage)>;

    /// The items on a page, and the list position that shows it.
    struct PageItems {
        int first = -1; ///< -1 when no item starts on the page.
        int last = -1;
        float position = 0;
    };

    static constexpr int kScrollActionTag = 3101;
    /// Of the protected node's children that `lockLayerJsonBackground` keeps still.
    static constexpr int kLockedBackgroundTag = 32020;

    /// The end of a drag turns at most one page.
    bool pageMode = false;
    /// A click on an item also selects it. Set it before `initWithItems`.
    bool selectOnItemClick = false;

    virtual bool isHScrollbox() const = 0;

    // Filling

    /// Replaces all children by the items and lines them up from the start of `scrollRect`, plus `startOffset`.
    /// A null `touchRect` is the scroll rectangle; opacity 255 with white means no pressed look;
    /// `clipLayerItemTouch` limits the touch area of items that are layers to the list's band.
    void initWithItems(QVScrollItems items, const Rect& scrollRect, const Rect* touchRect = nullptr,
                       bool lazyLoad = false, uint8_t pressOpacity = 180, Color pressColor = kGray,
                       bool clickable = true, bool clipLayerItemTouch = false, bool clip = true, float itemSpace = 0,
                       float startOffset = 0);
    /// Makes items of the framework children where they stand; the bounding box becomes the window.
    void initWithSubNodes(bool clip);
    /// The pressed picture that `initWithItems` gives every item.
    void setSpriteItemSelectedSuffix(const std::string& suffix, const std::string& extra = {});
    /// Overrides the content's length along the axis.
    void setScrollContentLength(float length) { m_contentLength = length; }

    /// Opens a gap after `wait`, then puts the item's node in it; returns the place that it will take.
    Vec2 insertItem(int index, QVScrollItem* item, float duration, ListCallback callback = {}, float wait = 0);
    Vec2 addItem(QVScrollItem* item, float duration, ListCallback callback = {}, float wait = 0);
    /// Takes an item out and closes the gap. One that is not in the list changes nothing, and the callback is not run.
    void removeItem(int index, float duration, bool removeNode = true, ListCallback callback = {});
    void removeItem(QVScrollItem* item, float duration, bool removeNode = true, ListCallback callback = {});
    void removeItem(Node* node, float duration, bool removeNode = true, ListCallback callback = {});
    /// Measures the content again and, unless paused, comes back within the bounds; the page count stays.
    void refreshScrollContent();

    /// Replaces the background that scrolls with the items; null leaves none.
    void setBackground(QVBase* background, float x = 0, float y = 0);
    /// Keeps a layout's own background in the middle of the window from now on.
    void lockLayerJsonBackground();

    // Items

    const QVScrollItems& getItems() const { return m_items; }
    int getItemCount() const { return static_cast<int>(m_items.size()); }
    /// Null for an index outside the list.
    QVScrollItem* getItem(int index) const;
    QVScrollItem* getItem(const Node* node) const { return getItem(getItemIndex(node)); }
    int getItemIndex(const Node* node) const { return node->getTag(); }
    /// An index outside the list selects nothing.
    void setSelectedItem(int index);
    int getSelectedItem() const { return m_selectedItem; }
    int getPreSelectedItem() const { return m_preSelectedItem; }
    /// Gets the node of an item that was clicked inside the touch rectangle.
    void setOnItemClick(TouchCallback callback) { m_onItemClick = std::move(callback); }

    // Pages

    float getPageCount() const { return m_pageCount; }
    /// Fractional unless in page mode.
    float getCurrentPage() const;
    float getPageFromPosition(float position) const;
    virtual PageItems getPageItems(float page) const;
    /// Null when no item starts on the page.
    QVScrollItem* getCurrentPageFirstItem() const { return getItem(getPageItems(m_currentPage).first); }
    /// A page outside the list stops at its end, or without page scroll animation wraps round.
    void showPage(float page, bool loadTexture = true, bool animated = true);
    void showCurrPage(bool animated) { showPage(m_currentPage, true, animated); }
    void showNextPage() { showPage(m_currentPage + 1); }
    void showPrevPage() { showPage(m_currentPage - 1); }
    void showLast(bool loadTexture, bool animated);
    void showPageAndHideOther(float page);
    /// Shows the current page unless one was shown since the list was filled; entering the stage calls it.
    void loadFirstPageOnce(bool loadTexture, bool animated);
    void setFirstPageLoaded(bool loaded) { m_firstPageLoaded = loaded; }
    /// Off, pages change at once and the list cannot be dragged.
    void setIsPageScrollAni(bool animated);
    bool getIsPageScrollAni() const { return m_pageScrollAni; }
    void setOnPageChange(PageCallback callback) { m_onPageChange = std::move(callback); }
    /// Page dots for the list to keep up to date; it does not hold them.
    void setPageChangedTrackbar(QVTrackBar* bar);
    QVTrackBar* getPageChangedTrackbar() const { return m_trackBar; }

    // Scrolling

    float getMinPosition() const;
    float getMaxPosition() const;
    Vec2 getFirstPagePosition() const { return m_firstPagePosition; }
    Vec2 getLastPagePosition() const;
    /// The position at which the items up to `index` have left the window, or else the far end.
    virtual float getItemScrollPosition(int index) const = 0;
    /// Extra travel before the first item and after the last.
    void setScrollFirstLastSpace(float firstSpace, float lastSpace);
    /// Replaces the rubber band by hard stops so far beyond the present bounds.
    void setLimitScroll(bool limit, float overMax = 0, float overMin = 0);
    /// Settles as after a drag of that length and time; (0, 0) only comes back within the bounds.
    void updateScrollPosition(float offset, int64_t elapsedMilliseconds);
    /// Eases out to a position on the axis, as a scroll: a finger that lands on the list stops it there.
    void glideTo(float position, float seconds);
    void setOnScrollStoped(ListCallback callback) { m_onScrollStopped = std::move(callback); }
    /// Stops taking drags; the items still take theirs.
    void pauseScroll();
    /// Takes effect a tenth of a second later, when the touch that paused the list has ended.
    void resumeScroll();
    bool isScrollPaused() const { return m_scrollPaused; }

    /// Sets the window and the touch rectangle.
    void setScrollRect(const Rect& rect);
    /// Takes the present position as the first page's, and the bounding box as the window.
    void resetScrollRectWithBoundingBox();
    const Rect& getScrollRect() const { return m_scrollRect; }
    const Rect& getTouchRect() const { return m_touchRect; }

    void onEnter() override;
    void update(float seconds) override;
    bool containsTouchLocation(const Touch& touch) override;
    bool doEventTouchAble(Node* node, QVTouchEvent* event) override;
    bool doEventWillMoveTo(Node* node, QVTouchEvent* event) override;
    void doEventMoveEnded(Node* node, QVTouchEvent* event) override;
    /// The list has come to rest.
    virtual void doEventScrollStoped(Node* node);

protected:
    explicit QVScrollLayer(bool horizontal);

    /// The scaled length of the first `count` items, each with the space after it.
    float lengthOfFirstItems(int count) const;

private:
    float along(Vec2 vector) const { return isHScrollbox() ? vector.x : vector.y; }
    float along(Size size) const { return along(size.toVec2()); }
    Vec2 withAlong(Vec2 point, float value) const;
    /// A step towards the later items: right, or down.
    Vec2 forwards(float length) const { return isHScrollbox() ? Vec2(length, 0) : Vec2(0, -length); }
    float axisScale() const { return isHScrollbox() ? getScaleX() : getScaleY(); }
    Vec2 toParentSpace(Vec2 world) const;

    void resetWindow(const Rect& scrollRect, const Rect& touchRect);
    void resetPages();
    void placeItem(const QVScrollItem& item, Vec2 edge, bool clipTouch);
    void shareTouchesWith(QVBase& content) const;
    void onItemClick(Node* node, QVTouchEvent* event);
    Vec2 placeOfNewItem(int index) const;
    void shiftItemsFrom(int index, float length, float duration, float wait);
    void finishEditLater(const char* keyPrefix, float seconds, std::function<void()> lastStep, ListCallback callback);

    float existingPage(float page) const;
    void reportPageChange();
    void lazyLoadPage(float page, bool loadTexture);
    TimedAction* scrollTo(float seconds, float position) const;
    TimedAction* flingTo(float target, float restingPosition) const;
    void runScrollAction(TimedAction* action);

    static inline int s_scheduleNo = 0;

    QVScrollItems m_items;
    Rect m_scrollRect;
    Rect m_touchRect;
    float m_contentLength = 0; ///< Along the axis, scaled.
    float m_itemSpace = 0;
    float m_firstSpace = 0;
    float m_lastSpace = 0;
    float m_pageCount = 0;
    float m_currentPage = 0;
    float m_reportedPage = 0;
    int m_selectedItem = -1;
    int m_preSelectedItem = -2;
    Vec2 m_firstPagePosition{0, 0};
    Vec2 m_lastTouchPoint{0, 0};
    bool m_lazyLoad = false;
    bool m_builtFromSubNodes = false;
    bool m_pageScrollAni = true;
    bool m_firstPageLoaded = false;
    bool m_scrollPaused = false;
    bool m_limitScroll = false;
    PictureSwap m_itemPressSwap;
    Weak<QVTrackBar> m_trackBar;
    Weak<Node> m_background;
    TouchCallback m_onItemClick;
    PageCallback m_onPageChange;
    ListCallback m_onScrollStopped;
};

/// A row that runs from left to right.
class QVHScrollLayer : public QVScrollLayer {
public:
    static QVHScrollLayer* create() { return make<QVHScrollLayer>(); }
    QVHScrollLayer() : QVScrollLayer(true) {}

    bool isHScrollbox() const override { return true; }
    float getItemScrollPosition(int index) const override;
};

/// A column that runs downwards.
class QVVScrollLayer : public QVScrollLayer {
public:
    static QVVScrollLayer* create() { return make<QVVScrollLayer>(); }
    QVVScrollLayer() : QVScrollLayer(false) {}

    bool isHScrollbox() const override { return false; }
    float getItemScrollPosition(int index) const override;
};

} // namespace vellora
