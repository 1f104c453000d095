#pragma once

#include "common/menus/LockCategory.h"
#include "game/kit/FQScrollLayer.h"

namespace vellora {

class FQBase;
class FQTips;

/// A workshop's menu: a list of categories (level 1) and for each of them a list of items (level 2), of which at
/// most one is out. A scene derives from `FQBase` and from this, and calls `initAllScrollLayer` in its `init`.
///
/// A `level` is `kCategoryLevel` or the index of a category.
class FQScrollBase {
public:
    static constexpr int kCategoryLevel = -1;

    virtual ~FQScrollBase() = default;

    FQScrollLayer* getLevel1List() const { return m_level1List; }
    FQScrollLayer* getLevel2List(int category) const { return m_level2Lists[static_cast<size_t>(category)]; }
    /// The list of items that is out or coming out; null for none.
    FQScrollLayer* getCurrentList() const { return m_currentList; }
    /// The category chosen last; -1 before the first.
    int getCategory() const { return m_level1List->getSelectItemIndex(); }

protected:
    /// Builds all lists, out of sight; `showScrollLayer1` on the categories brings the menu in.
    virtual void initAllScrollLayer();
    virtual void createScrollLayerLevel_1();
    virtual void createScrollLayerLevel_2(int category);

    // What the lists report. An override calls the base first.

    virtual void itemSelectByLevel_1(FQScrollLayer* list);
    virtual void scrollLeven1Showed(FQScrollLayer* /*list*/) {}
    virtual void itemClickByLevel_2(FQScrollLayer* list, QVTouchEvent* event);
    virtual void scrollLevel2ShowEnded(FQScrollLayer* list);
    virtual void onItemTouch(Node* node);
    /// True cancels the drag.
    virtual bool onItemMoveStartByLevel_2(FQScrollLayer* list, QVTouchEvent* event);
    /// True removes the dragged copy.
    virtual bool onItemMovingByLevel_2(FQScrollLayer* /*list*/) { return false; }
    /// True takes the copy as used; false sends it back.
    virtual bool onItemMovEndedByLevel_2(FQScrollLayer* list, QVTouchEvent* event);

    // What the scene tells the menu

    virtual FQBase* getInstanceNode() = 0;
    virtual std::string getBgFramePath(int level) = 0;
    /// In the space of the background picture.
    virtual Rect getScrollRect(int level) = 0;
    virtual std::vector<std::string> getItemSlotPathVector(int level) = 0;
    virtual std::vector<std::string> getItemContentPathVector(int level) = 0;
    virtual int getItemSpace(int level) = 0;
    /// Added to a frame's scaled size to give its cell.
    virtual Size getItemWHoffest(int level);
    virtual float getItemScale(int level);
    virtual bool getLevel1Scroll() { return false; }

    Vec2 calcScrollLayerLevel1Position() const;
    Vec2 calcScrollLayerLevel2Position(const FQScrollLayer* list) const;
    void resetScrollLayerPosition();

    /// Whether the list's chosen item has yet to be bought. If so it is offered, and `onPurchase` may get its index.
    bool offerIfPriced(const FQScrollLayer* list, QVTouchEvent* event, LockCategory prices,
                       std::function<void(int)> onPurchase);

    /// Makes every list deaf for good; for `onDesignFinished`.
    void disableMenu();
    /// Whether a late callback, such as that of a purchase, is to be ignored.
    bool isMenuDisabled() const { return m_menuDisabled; }
    /// Disables the menu and hides it for good; for `readyToShow`. The lists live on, as callbacks may refer to them.
    void putMenuAway();
    /// Hides the menu and the finger for a snapshot, or shows the menu again unless it has been put away.
    void setMenuVisible(bool visible);

private:
    fqScrollLayerDef describeList(int level);
    void hintAt(const FQScrollLayer* list);
    void dropHint();
    void highlightChosenItem(const FQScrollLayer* list);

    Weak<FQTips> m_tips;
    FQScrollLayer* m_level1List = nullptr;
    std::vector<FQScrollLayer*> m_level2Lists;
    FQScrollLayer* m_previousList = nullptr;
    FQScrollLayer* m_currentList = nullptr;
    bool m_menuDisabled = false;
    bool m_menuAway = false;
};

} // namespace vellora
