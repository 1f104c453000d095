#pragma once

#include "framework/nodes/QVSprite.h"
#include "framework/widgets/QVScrollLayer.h"

namespace vellora {

/// The look of a selected item.
struct fqItemEffectDef {
    uint8_t opacity = 255;
    Color color = kWhite;
    float scale = 1; ///< By which a dragged copy grows.
};

/// What an `FQScrollLayer` is built from.
struct fqScrollLayerDef {
    std::vector<std::string> slotPaths;    ///< The frame of every item, and then any hidden extra frames.
    std::vector<std::string> contentPaths; ///< One picture for each item.
    bool horizontal = false;
    Rect viewRect; ///< In the space of the background.
    bool clip = true;
    bool allowScroll = true;
    bool lazyLoad = false;
    float itemScale = 1;
    float itemSpace = 0;
    Size itemExtraSize; ///< Added to a frame's scaled size to give its cell.
    bool itemClickAble = false;
    bool itemSelectAble = false;
    bool itemMoveAble = false;
    fqItemEffectDef itemEffect;
    std::string bgFramePath;
};

/// One list of a workshop's menu, centred on its position and hidden until shown. A touch on an item scrolls the
/// list, pulls a copy of the item's picture out to the right, or ends as a click or a selection.
class FQScrollLayer : public Node {
public:
    using ListCallback = std::function<void(FQScrollLayer*)>;
    using ListQuestion = std::function<bool(FQScrollLayer*)>;
    using TouchCallback = std::function<void(FQScrollLayer*, QVTouchEvent*)>;
    using TouchQuestion = std::function<bool(FQScrollLayer*, QVTouchEvent*)>;
    using NodeCallback = std::function<void(Node*)>;

    /// Of the picture inside an item's frame; the frame's own tag is the item's index.
    static constexpr int kPictureTag = 1049;
    static constexpr int kBounceActionTag = 123456;
    /// How far `showScrollLayer1` moves the list to the right.
    static constexpr float kEntryDistance = 200;

    /// Null without a frame, or when a picture cannot be loaded.
    static FQScrollLayer* create(const fqScrollLayerDef& def);
    bool initWithDef(const fqScrollLayerDef& def);

    /// Wobbles the node about its present scale, unless it is wobbling already.
    static void bounce(Node* node);

    // Sliding. Items do not answer on the way.

    /// Grows out from the left, and shrinks back in.
    void show();
    void hide();
    /// The first appearance of a list of categories.
    void showScrollLayer1();
    /// Scrolls to the last item at once.
    void jumpToEnd();
    /// Glides from the last item to the first, to show what there is.
    void glideToStart();
    /// Drops a dragged copy, and takes no touch ever again.
    void disable();

    // Items

    QVScrollLayer* getQVScrollLayer() const { return m_list; }
    /// The first item's frame; null in an empty list.
    Node* getFirstItem() const;
    bool isItemInScrollRect(const QVScrollItem* item) const;
    void effectItem(QVScrollItem* item) const;
    static void unEffectItem(QVScrollItem* item);
    /// Fades the dragged copy away, if there is one.
    void destorySelectCloneItem(float seconds);

    int getItemNum() const { return m_itemCount; }
    void setItemNum(int count) { m_itemCount = count; }
    bool getAllowScroll() const { return m_allowScroll; }
    void setAllowScroll(bool allowed) { m_allowScroll = allowed; }
    const fqItemEffectDef& getItemEffectDef() const { return m_itemEffect; }
    void setItemEffectDef(const fqItemEffectDef& effect) { m_itemEffect = effect; }
    bool getItemClickAble() const { return m_able.click; }
    void setItemClickAble(bool able) { m_able.click = able; }
    bool getItemSelectAble() const { return m_able.select; }
    void setItemSelectAble(bool able) { m_able.select = able; }
    bool getItemMoveAble() const { return m_able.move; }
    void setItemMoveAble(bool able) { m_able.move = able; }

    // The item that was last clicked, selected or pulled out, and the one before it; -1 or null for none.

    int getSelectItemIndex() const { return m_selectedIndex; }
    void setSelectItemIndex(int index) { m_selectedIndex = index; }
    int getPrevIndex() const { return m_previousIndex; }
    void setPrevIndex(int index) { m_previousIndex = index; }
    QVScrollItem* getSelectItemm() const { return m_selectedItem; }
    void setSelectItemm(QVScrollItem* item) { m_selectedItem = item; }
    QVScrollItem* getPrevSelectItemm() const { return m_previousItem; }
    void setPrevSelectItemm(QVScrollItem* item) { m_previousItem = item; }
    /// Its picture, or the dragged copy; null once the touch has ended.
    QVSprite* getSelectItemContent() const { return m_selectedPicture; }
    void setSelectItemContent(QVSprite* picture) { m_selectedPicture = picture; }

    // Reports

    void setCallBack_scrollLayerShowed(ListCallback callback) { m_on.scrollLayerShowed = std::move(callback); }
    const ListCallback& getCallBack_scrollLayerShowed() const { return m_on.scrollLayerShowed; }
    void setCallBack_scrollLayerHided(ListCallback callback) { m_on.scrollLayerHided = std::move(callback); }
    const ListCallback& getCallBack_scrollLayerHided() const { return m_on.scrollLayerHided; }
    void setCallBack_itemClick(TouchCallback callback) { m_on.itemClick = std::move(callback); }
    const TouchCallback& getCallBack_itemClick() const { return m_on.itemClick; }
    void setCallBack_itemSelect(ListCallback callback) { m_on.itemSelect = std::move(callback); }
    const ListCallback& getCallBack_itemSelect() const { return m_on.itemSelect; }
    void setCallBack_itemTouch(NodeCallback callback) { m_on.itemTouch = std::move(callback); }
    const NodeCallback& getCallBack_itemTouch() const { return m_on.itemTouch; }
    /// True cancels the drag.
    void setCallBack_itemMoveStart(TouchQuestion callback) { m_on.itemMoveStart = std::move(callback); }
    const TouchQuestion& getCallBack_itemMoveStart() const { return m_on.itemMoveStart; }
    /// True removes the copy.
    void setCallBack_itemMoving(ListQuestion callback) { m_on.itemMoving = std::move(callback); }
    const ListQuestion& getCallBack_itemMoving() const { return m_on.itemMoving; }
    /// True takes the copy as used; false sends it back.
    void setCallBack_itemMoveEnded(TouchQuestion callback) { m_on.itemMoveEnded = std::move(callback); }
    const TouchQuestion& getCallBack_itemMoveEnded() const { return m_on.itemMoveEnded; }

protected:
    virtual bool onTouchitem(Node* frame, QVTouchEvent* event);
    virtual bool onWillMoveitem(Node* frame, QVTouchEvent* event);
    virtual void onMovingitem(Node* /*frame*/, QVTouchEvent* /*event*/) {}
    virtual void onTouchEnditem(Node* frame, QVTouchEvent* event);

private:
    struct Abilities {
        bool click = false;
        bool select = false;
        bool move = false;
    };
    struct Callbacks {
        ListCallback scrollLayerShowed, scrollLayerHided, itemSelect;
        TouchCallback itemClick;
        NodeCallback itemTouch;
        TouchQuestion itemMoveStart, itemMoveEnded;
        ListQuestion itemMoving;
    };
    enum class Gesture { Undecided, Scroll, DragOut };

    bool createScrollLayer(const fqScrollLayerDef& def);
    static QVScrollItems createScrollItemVector(const fqScrollLayerDef& def);
    void registerItemEvent();

    void beginSlide();
    void endSlide();
    void showDone();
    void hideDone();
    void resumeScrolling();

    void choose(Node* frame);
    void onItemClick(Node* frame, QVTouchEvent* event);
    void onItemSelect(Node* frame);
    void startDragOut(Node* frame, QVTouchEvent* event);
    void sendCopyBack();

    QVScrollLayer* m_list = nullptr;
    QVSprite* m_background = nullptr;
    Callbacks m_on;
    fqItemEffectDef m_itemEffect;
    int m_itemCount = 0;
    bool m_allowScroll = false;
    bool m_disabled = false;
    Abilities m_able;
    std::optional<Abilities> m_ableAfterSlide; ///< Set during a slide.
    Vec2 m_home{0, 0};

    int m_selectedIndex = -1;
    int m_previousIndex = -1;
    Handle<QVScrollItem> m_selectedItem;
    Handle<QVScrollItem> m_previousItem;
    Weak<QVSprite> m_selectedPicture;
    Weak<QVSprite> m_copy;
    Gesture m_gesture = Gesture::Undecided;
};

} // namespace vellora
