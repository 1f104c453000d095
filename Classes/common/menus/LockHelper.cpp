/*
 * Puts star prices on menu items and keeps them up to date. An `initLockOn` function marks its
 * items at once and starts a one-second timer that calls it again with the same arguments, so a
 * purchase or a change in the list soon shows. Marking turns category and number into a key, looks
 * up the key's price in the table and its purchase flag in the settings, and writes the result on
 * the item as a user string, with a badge while it still costs stars. The click code goes by that
 * user string, not by the badge.
 */
#include "common/menus/LockHelper.h"

#include "common/rewards/Star.h"
#include "common/scene/Staging.h"
#include "engine/actions/Actions.h"
#include "engine/storage/Settings.h"
#include "engine/text/Label.h"
#include "framework/nodes/QVSprite.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/QVScrollLayer.h"
#include "tables/LockTemplate.h"

namespace vellora {

namespace {

constexpr int kStarZ = 200;
// Above the star, since the two overlap and the number has to stay readable.
constexpr int kPriceZ = 210;
/// From the middle of the item's lower edge.
constexpr Vec2 kStarPlace{0, 30};
constexpr Vec2 kPricePlace{-15, 21};
constexpr float kRefreshSeconds = 1;
// Stands before the item's key in the settings, as in "star_upgradeGem03". With another prefix,
// purchases saved under this one would no longer be found.
constexpr const char* kPurchasePrefix = "star_";
/// Free, although the price table has a row for it.
constexpr const char* kFreeVase = "upgradeVase03";

/// In the order of `LockCategory`.
constexpr const char* kCategoryKeys[] = {
    "Bed",       "Carpet",      "Chest",     "Decorate",    "Mirror",        "Window",        "Cappa",
    "Dress",     "Gloves",      "Hair",      "Necklace",    "Tiara",         "Bottle",        "Crystal",
    "Herb",      "MagicFlower", "Pan",       "Potion",      "Texture",       "WandBody",      "WandDeco",
    "WandHead",  "WandHandle",  "MagicFood", "MagicPotion", "NecklaceColor", "NecklaceStyle", "Gem",
    "TiaraDeco", "TiaraStyle",  "DressDeco", "DressColor",  "DressStyle",    "Stamp",         "HorseHair",
    "HorseShoe", "HorseBody",   "HorseHead", "Blossom",     "Vase",          "Chara",         "Chair",
    "RoomDeco",  "TableCloth",  "Dessert",
};
// Compares counts alone: 45 keys against `Dessert`, the last category, which is 45. Swapped names
// would pass, and a category added after `Dessert` has to take its place here.
static_assert(std::ssize(kCategoryKeys) == static_cast<int>(LockCategory::Dessert));

// Stops the action with this tag before starting the next, so a second call for the same node and
// tag replaces the timer instead of adding one.
void refreshLater(Node* node, int tag, std::function<void()> refresh) {
    node->stopActionByTag(tag);
    node->runAction(tagged(tag, sequence(delay(kRefreshSeconds), call(std::move(refresh)))));
}

/// Calls with each item of the range that the list has, and its place in the range from 1.
void forEachItem(const QVScrollLayer& list, int from, int to, const std::function<void(QVBase*, int)>& work) {
    // The refresh passes `kAll` on unchanged, and it becomes 0 and the item count here on each
    // pass, so items added to the list later are marked too.
    if (from == LockHelper::kAll && to == LockHelper::kAll) {
        from = 0;
        to = list.getItemCount();
    }
    // With `from` 3 and `to` 6, the indexes 3, 4 and 5 get the numbers 1, 2 and 3. An index
    // without an item is passed over, but its number stays used.
    for (int index = from; index < to; ++index) {
        if (const QVScrollItem* item = list.getItem(index))
            work(item->getContentBase(), index - from + 1);
    }
}

} // namespace

std::string LockHelper::getCategoryKey(LockCategory category) {
    const int number = static_cast<int>(category);
    // Categories count from 1, the array from 0: `Gem` is 28 and takes the key at 27, while 0 or
    // 46 gives an empty string.
    return number >= 1 && number <= std::ssize(kCategoryKeys) ? kCategoryKeys[number - 1] : "";
}

std::string LockHelper::getKeyForItem(LockCategory category, int number) {
    return QVUtils::stringAddInt("upgrade" + getCategoryKey(category), number, 2);
}

bool LockHelper::isItemPurchased(const std::string& key) {
    return Settings::instance().getBool(kPurchasePrefix + key);
}

// Takes no stars, and flushes by itself because no payment follows that would do it.
void LockHelper::saveItemPurchased(const std::string& key) {
    Settings::instance().setBool(kPurchasePrefix + key, true);
    Settings::instance().flush();
}

// A key without a row costs 0, like the free vase, and so counts as available.
int LockHelper::getItemPrice(const std::string& key) {
    const LockTemplate* row = findRow<LockTemplate>(key);
    return row && key != kFreeVase ? row->price : 0;
}

int LockHelper::getItemPrice(LockCategory category, int number) {
    return getItemPrice(getKeyForItem(category, number));
}

LockStatus LockHelper::getItemLockStatus(const std::string& key) {
    return getItemPrice(key) > 0 && !isItemPurchased(key) ? LockStatus::Price : LockStatus::Available;
}

LockStatus LockHelper::getItemLockStatus(LockCategory category, int number) {
    return getItemLockStatus(getKeyForItem(category, number));
}

// Goes by the price alone and not by an earlier purchase, so the caller has to know that the item
// is still locked. With 5 stars, a price of 5 is accepted; with 4 the result is false and nothing
// changes.
bool LockHelper::purchaseItemByStar(LockCategory category, int number) {
    const std::string key = getKeyForItem(category, number);
    const int price = getItemPrice(key);
    if (price <= 0)
        return true;
    if (Star::getTotalStar() < price)
        return false;
    // Paying flushes, so the item and its price are saved together or not at all.
    Settings::instance().setBool(kPurchasePrefix + key, true);
    Star::subStar(price);
    return true;
}

void LockHelper::initLockOnScrollLayer(LockCategory category, QVScrollLayer* list, int from, int to, float scale,
                                       int actionTag) {
    refreshLater(list, actionTag, [=] { initLockOnScrollLayer(category, list, from, to, scale, actionTag); });
    forEachItem(*list, from, to, [=](QVBase* item, int number) { markItem(item, category, number, scale); });
}

void LockHelper::initLockOnScrollLayerWithUserTag(LockCategory category, QVScrollLayer* list, int from, int to,
                                                  float scale) {
    // There is no tag parameter here, so a second range on the same list, or a default
    // `initLockOnScrollLayer`, would take over this timer.
    refreshLater(list, kRefreshTag, [=] { initLockOnScrollLayerWithUserTag(category, list, from, to, scale); });
    forEachItem(*list, from, to,
                [=](QVBase* item, int) { markItem(item, category, static_cast<int>(item->getUserTag() + 1), scale); });
}

void LockHelper::initLockOnSprite(LockCategory category, QVSprite* sprite, float scale) {
    refreshLater(sprite, kRefreshTag, [=] { initLockOnSprite(category, sprite, scale); });
    // The tag is read again on each refresh, so a sprite that is given another tag gets that
    // item's price.
    markItem(sprite, category, sprite->getTag(), scale);
}

void LockHelper::markItem(QVBase* item, LockCategory category, int number, float scale) {
    // The refresh marks the same item again and again; without this, a new badge would be added
    // each second.
    clearLockStatus(item);
    const bool priced = getItemLockStatus(category, number) == LockStatus::Price;
    item->setUserString(priced ? kPrice : kAvailable);
    if (priced)
        addPriceSpriteAndLabel(item, getItemPrice(category, number), scale);
}

void LockHelper::addPriceSpriteAndLabel(QVBase* item, int price, float scale) {
    Node* node = item->nodeInstance();
    // For an item 100 wide this is (50, 0), which puts the star at (50, 30) and the number at (35,
    // 21).
    const Vec2 foot{node->getContentSize().width / 2, 0};
    if (Label* number =
            Label::createWithBitmapFont("fonts/numbers02.fnt", std::to_string(price), HorizontalAlignment::Center)) {
        centreAt(number, foot + kPricePlace);
        // The number never shrinks below its full size: a scale of 0.6 gives a star at 0.6 and a
        // number at 1, while 1.5 enlarges both.
        number->setScale(std::max(scale, 1.0f));
        node->addChild(number, kPriceZ, kPriceTag);
    }
    if (QVSprite* star = QVSprite::create("game/01_common/starSmall.png")) {
        centreAt(star, foot + kStarPlace);
        star->setScale(scale);
        node->addChild(star, kStarZ, kStarTag);
    }
}

void LockHelper::clearLockStatus(QVBase* item) {
    // An empty string is neither of the two marks, so `onLockItemClick` no longer treats the item
    // as priced.
    item->setUserString({});
    for (const int tag : {kStarTag, kPriceTag}) {
        if (Node* part = item->nodeInstance()->getChildByTag(tag))
            part->removeFromParent();
    }
}

} // namespace vellora
