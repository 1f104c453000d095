#pragma once

#include "common/menus/LockCategory.h"
#include "common/menus/TwoDimMenuLayer.h"
#include "common/scene/RunStatics.h"

namespace vellora {

class P006_Necklace;
class TimedAction;

/// The necklace workshop's menu: three categories at the left edge, and a panel of items that unfolds beside them.
class NecklaceMenuLayer : public TwoDimMenuLayer {
public:
    enum Category { kNoCategory = -1, kStyles, kColors, kGems, kCategoryCount };
    enum Tag { kCategoryPanelTag = 4040, kCategoryHolderTag, kItemPanelTag, kItemHolderTag };

    static NecklaceMenuLayer* create(P006_Necklace* owner);
    using TwoDimMenuLayer::init;
    /// The owner is a `P006_Necklace`, whose layout describes the two panels.
    bool init(QVBase* owner, const std::string& file, int category) override;

    /// Both are 0 for an unknown category.
    static int getItemCount(int category);
    static LockCategory getLockCategory(int category);

    /// Unfolds the category's items, or folds them away if they are out.
    void onCategoryClick(Node* node, QVTouchEvent* event) override;
    void onItemClick(Node* node, QVTouchEvent* event) override;
    /// False for an item with a price, which the player is then offered.
    bool isItemAvailable(Node* item, QVTouchEvent* event) override;

private:
    void initCategoryScroll() override;
    void initItemScroll(int category) override;
    QVSprite* addPanel(int level, int z, Tag tag, Tag holderTag);
    void makeDraggable(const TwoDimMenuItem& item);
    void rebuildItems(int category);
    /// Lets a long list glide by on its first outing, to show that it scrolls.
    void showItemsInScroll();

    /// A bit for each category whose list has done so.
    static inline int m_showItemsInScroll = 0;
    static inline const bool m_showItemsInScrollTracked = RunStatics::track(m_showItemsInScroll);

    P006_Necklace* m_scene = nullptr;
    QVSprite* m_itemPanel = nullptr;
    bool m_firstBuild = true;
};

} // namespace vellora
