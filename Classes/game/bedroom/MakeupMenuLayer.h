#pragma once

#include "common/menus/TwoDimMenuLayer.h"
#include "common/scene/RunStatics.h"
#include "game/bedroom/MakeupMenuItem.h"

namespace vellora {

class P001_P002;

/// The wardrobe at the bedroom's right edge: a column of kinds, and the chosen kind's items two to a row.
class MakeupMenuLayer : public TwoDimMenuLayer {
public:
    static MakeupMenuLayer* create(P001_P002* owner, const std::string& file, int category);
    using TwoDimMenuLayer::init;
    /// The owner must be the bedroom.
    bool init(QVBase* owner, const std::string& file, int category) override;

    /// With the places for the player's own works; -1 for an unknown kind.
    static int getItemCount(PrincessMakeupKind kind);
    /// Whether the princess can go without.
    static bool isCancellableCategory(PrincessMakeupKind kind);
    /// 0 for an unknown kind.
    static LockCategory getLockCategory(PrincessMakeupKind kind);

    void onCategoryClick(Node* node, QVTouchEvent* event) override;
    void onItemClick(Node* node, QVTouchEvent* event) override;
    void setItemSelectStatus(int item) override;
    /// Offers a priced item for sale, and the workshop for an empty place.
    bool isItemAvailable(Node* node, QVTouchEvent* event) override;

    /// Slides a long item list from its end to its start, the first time that its kind is shown.
    void showItemsInScroll();
    /// Slides one of the two lists so.
    static void slideThrough(QVScrollLayer* list);
    /// Holds both lists still and deaf while an item is out of the menu, or lets them go again.
    void setListsHeld(bool held);

protected:
    void initCategoryScroll() override;
    void initItemScroll(int category) override;
    void restoreSelectedItem() override;
    void unselectOtherItems(int item) override;

private:
    P001_P002* bedroom() const;
    MakeupMenuItem* createItem(PrincessMakeupKind kind, int index);

    /// A bit for each kind whose list has been slid past.
    static inline int m_showItemsInScroll = 0;
    static inline const bool m_showItemsInScrollTracked = RunStatics::track(m_showItemsInScroll);
};

} // namespace vellora
