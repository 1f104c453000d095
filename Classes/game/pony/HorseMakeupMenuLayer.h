#pragma once

#include "common/menus/LockCategory.h"
#include "common/menus/TwoDimMenuLayer.h"
#include "common/scene/RunStatics.h"

namespace vellora {

class P009_Makeup;

/// The pony's wardrobe: a panel of four categories, and a panel of items that unfolds from behind it.
class HorseMakeupMenuLayer : public TwoDimMenuLayer {
public:
    static constexpr int kCategoryPanelTag = 4040;
    static constexpr int kCategoryWindowTag = 4041;
    static constexpr int kItemPanelTag = 4042;
    static constexpr int kItemWindowTag = 4043;

    /// Null unless the owner is the make-up scene.
    static HorseMakeupMenuLayer* create(QVBase* owner, int category) {
        return make<HorseMakeupMenuLayer>(owner, std::string(), category);
    }
    /// The pony always has some hair.
    static bool isCancellableCategory(int category) { return category != 0; }
    /// -1 and 0 for an unknown category.
    static int getItemCount(int category);
    static LockCategory getLockCategory(int category);

    using TwoDimMenuLayer::init;
    bool init(QVBase* owner, const std::string& file, int category) override;
    /// Folds the open category away, or unfolds another.
    void onCategoryClick(Node* node, QVTouchEvent* event) override;
    void onItemClick(Node* node, QVTouchEvent* event) override;
    /// False when the item's price takes the touch; buying it then clicks it.
    bool isItemAvailable(Node* node, QVTouchEvent* event) override;
    /// Holds both lists still and deaf while an item is dragged.
    void setListsPaused(bool paused);
    /// Runs through the item list, once for each category in a run of the program.
    void showItemsInScroll();

protected:
    void initCategoryScroll() override;
    void initItemScroll(int category) override;
    void restoreSelectedItem() override;

private:
    QVSprite* copyPanel(const char* frameName, const char* windowName, int windowTag) const;
    void initItemPanel();
    QVLayer* createItem(int category, int index) const;

    /// A bit for each category whose list has been run through.
    static inline int m_showItemsInScroll = 0;
    static inline const bool m_showItemsInScrollTracked = RunStatics::track(m_showItemsInScroll);

    P009_Makeup* m_scene = nullptr;
    QVSprite* m_itemPanel = nullptr; ///< Hidden while folded, or its items would take taps meant for a category.
};

} // namespace vellora
