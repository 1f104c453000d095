#pragma once

#include "common/menus/TwoDimMenuButton.h"

namespace vellora {

class QVLayerJson1x;
class QVScrollLayer;

/// An item picker: a list of categories, and a list of the selected category's items. It holds the rules of clicking
/// and selecting; a subclass builds the lists.
class TwoDimMenuLayer : public QVLayer {
public:
    enum Direction { kUp, kDown, kLeft };

    using QVLayer::init;
    /// Loads the layout unless `file` is empty, builds both lists and restores the selection.
    virtual bool init(QVBase* owner, const std::string& file, int category);

    /// The item-click callbacks for the two lists. Overrides call the base first.
    virtual void onCategoryClick(Node* node, QVTouchEvent* event);
    virtual void onItemClick(Node* node, QVTouchEvent* event);
    /// Builds the item list anew, where it stands.
    virtual void refreshItemScroll();
    /// Selects an item without telling the owner.
    virtual void setItemSelectStatus(int item);

    /// Tell the owner that an item was chosen, or clicked off.
    void doOwnerClickEvent(Node* node, QVTouchEvent* event);
    void doOwnerCancelEvent(Node* node, QVTouchEvent* event);

    int getSelectedCategory() const { return m_selectedCategory; }
    int getSelectedItem() const { return m_selectedItem; }
    QVScrollLayer* getCategoryScroll() const { return m_categoryScroll; }
    QVScrollLayer* getItemScroll() const { return m_itemScroll; }
    QVLayerJson1x* getLayout() const { return m_layout; }

protected:
    virtual void initJsonLayer(const std::string& file);
    /// Builds `m_categoryScroll` of `TwoDimMenuCategory` buttons.
    virtual void initCategoryScroll() = 0;
    /// Builds `m_itemScroll` of `TwoDimMenuItem` buttons, and sets `m_selectedCategory` and `m_multipleSelection`.
    virtual void initItemScroll(int category) = 0;
    /// Selects the player's saved choice in a new item list.
    virtual void restoreSelectedItem() {}
    /// False takes the click, as a lock does.
    virtual bool isItemAvailable(Node*, QVTouchEvent*) { return false; }

    /// Each unselects the button that was selected before the given one.
    virtual void unselectPrevCategory(int category);
    virtual void unselectOtherItems(int item);
    /// Shifts every item of a list; anything but `kDown` and `kLeft` is up.
    virtual void moveScrollItems(QVScrollLayer* list, float distance, int direction);
    /// Lines the buttons up in `list`, `space` apart, and has it fill the layout's layer of that name. Without
    /// `onClick` the buttons look after their own clicks.
    QVScrollLayer* addList(QVScrollLayer* list, const std::string& layer, const std::vector<QVLayer*>& buttons,
                           float space, TouchCallback onClick = {});
    /// The same in a window of the menu's own.
    static QVScrollLayer* addList(QVScrollLayer* list, Node* window, const std::vector<QVLayer*>& buttons, float space,
                                  TouchCallback onClick);
    /// Removes and forgets the item list, if there is one.
    void removeItemScroll();

    bool m_multipleSelection = false;
    int m_selectedCategory = -1;
    int m_selectedItem = -1;
    QVScrollLayer* m_categoryScroll = nullptr;
    QVScrollLayer* m_itemScroll = nullptr;
    QVLayerJson1x* m_layout = nullptr;
    QVBase* m_owner = nullptr;
    TouchCallback m_onOwnerClick;
    TouchCallback m_onOwnerCancel;
};

} // namespace vellora
