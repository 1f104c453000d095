#pragma once

#include "common/menus/LockCategory.h"
#include "framework/touch/QVBase.h"

namespace vellora {

class PBase;
class QVScrollLayer;
class QVSprite;
class TipDialog;

/// Star prices on menu items. A scene marks its items with one of the `initLockOn` functions, and asks
/// `onLockItemClick` before it acts on a touch. A category's items have lock numbers from 1.
class LockHelper {
public:
    LockHelper() = delete;

    /// The user strings of marked nodes.
    static constexpr const char* kAvailable = "available";
    static constexpr const char* kPrice = "price";
    /// The two children that make a price badge.
    static constexpr int kStarTag = 10400;
    static constexpr int kPriceTag = 10410;
    /// The action that marks the items again every second.
    static constexpr int kRefreshTag = 99663;
    /// For both ends of a range: the whole list, however long it is at the time.
    static constexpr int kAll = -1;

    // Prices and purchases

    /// Empty for an unknown category.
    static std::string getCategoryKey(LockCategory category);
    /// Such as "upgradeGem03".
    static std::string getKeyForItem(LockCategory category, int number);
    static bool isItemPurchased(const std::string& key);
    static void saveItemPurchased(const std::string& key);
    /// 0 for a free item.
    static int getItemPrice(const std::string& key);
    static int getItemPrice(LockCategory category, int number);
    static LockStatus getItemLockStatus(const std::string& key);
    static LockStatus getItemLockStatus(LockCategory category, int number);
    /// Spends the stars and records the purchase; false when there are too few.
    static bool purchaseItemByStar(LockCategory category, int number);

    // Marking. `scale` is the badge's.

    /// Marks the items from `from` up to but not including `to`, as lock numbers from 1. Ranges that share a list
    /// need an action tag each.
    static void initLockOnScrollLayer(LockCategory category, QVScrollLayer* list, int from = kAll, int to = kAll,
                                      float scale = 1, int actionTag = kRefreshTag);
    /// The same where an item's lock number is its user tag plus 1.
    static void initLockOnScrollLayerWithUserTag(LockCategory category, QVScrollLayer* list, int from = kAll,
                                                 int to = kAll, float scale = 1);
    /// The same for the rows of the bedroom's dress-up menu, with which it is defined.
    static void initLockOnMakeupScrollLayer(LockCategory category, QVScrollLayer* list);
    /// Marks a sprite whose tag is its lock number.
    static void initLockOnSprite(LockCategory category, QVSprite* sprite, float scale = 1);
    /// Marks one node, once.
    static void markItem(QVBase* item, LockCategory category, int number, float scale = 1);
    static void addPriceSpriteAndLabel(QVBase* item, int price, float scale = 1);
    /// Takes the mark and the badge off.
    static void clearLockStatus(QVBase* item);

    // Clicking. `index` is the lock number minus 1.

    /// True lets the click go on. Otherwise the player is offered the item, or told that stars are lacking; after a
    /// purchase `callback` gets the node and a copy of the event.
    static bool onLockItemClick(Node* node, QVTouchEvent* event, LockCategory category, int index, PBase* scene,
                                bool runCallback = true, QVBase::TouchCallback callback = {});
    static void showUseStarDialog(Node* node, QVTouchEvent* event, LockCategory category, int index, PBase* scene,
                                  bool runCallback = true, QVBase::TouchCallback callback = {});

private:
    static void updateMenuPositionInUseStarDialog(Node* node, TipDialog* dialog);
    static void onUseStarDialogOKClick(TipDialog* dialog);
};

} // namespace vellora
