/*
 * Turns short price lists, one for each menu family, into one table row per item. The place of a
 * price in its list is the item's number, and InitData makes the key from the family name and that
 * number when beginBuild reports that the table has to be filled.
 */
#include "tables/LockTemplate.h"

namespace vellora {
namespace {

struct Family {
    std::string name;
    // Zeros are free items and hold their place: in Bed the first 5 stands third and so belongs to
    // upgradeBed03. Leaving out a zero would move the later prices to other items.
    std::vector<int> prices; ///< Stars, in the order of the family's menu.
};

// Returned by value, so the lists live only as long as the loop in InitData that walks them.
std::vector<Family> families() {
    return {
        {"Bed", {0, 0, 5, 5, 0, 0}},
        {"Carpet", {0, 0, 5, 5, 0, 0}},
        {"Chest", {0, 0, 5, 5, 0, 0}},
        {"Decorate", {0, 0, 3, 3, 0, 0}},
        {"Mirror", {0, 0, 5, 5, 0, 0}},
        {"Window", {0, 0, 5, 5, 0, 0}},
        {"Cappa", {0, 5, 5, 0, 0}},
        {"Gloves", {0, 0, 5, 0, 0}},
        {"Dress", {0, 0, 6, 0, 0, 8, 0, 0, 10, 0}},
        {"Hair", {0, 0, 5, 0, 0, 5, 0, 0, 8, 0}},
        {"Necklace", {0, 0, 5, 0, 0, 5, 0, 0, 8, 0}},
        {"Tiara", {0, 0, 5, 0, 0, 5, 0, 0, 8, 0}},
        {"Bottle", {0, 0, 5, 0, 0}},
        {"Crystal", {0, 0, 5, 0, 0}},
        {"Herb", {0, 0, 5, 0, 0}},
        {"MagicFlower", {0, 0, 5, 0, 0}},
        {"Pan", {0, 0, 5, 0, 0}},
        {"Potion", {0, 0, 5, 0, 0}},
        {"Texture", {0, 0, 3, 0, 0}},
        {"WandBody", {0, 0, 5, 0, 0, 5, 0, 0, 5, 0}},
        {"WandDeco", {0, 0, 5, 0, 0, 5, 0, 0, 5, 0}},
        {"WandHead", {0, 0, 5, 0, 0, 5, 0, 0, 5, 0}},
        {"WandHandle", {0, 0, 3, 0, 0, 3, 0, 0, 5, 0}},
        {"MagicFood", {0, 0, 3, 0, 0, 3, 0, 0, 3, 0}},
        {"MagicPotion", {0, 0, 3, 0, 0, 3, 0, 0, 3, 0}},
        {"NecklaceColor", {0, 0, 0}},
        {"NecklaceStyle", {0, 0, 5, 0, 5, 0}},
        {"Gem", {0, 0, 3, 0, 0, 3, 0, 0, 3, 0, 0, 3, 0, 0, 3, 0, 0, 5, 0, 0, 5, 0, 0, 5, 0}},
        {"TiaraDeco", {0, 0, 5, 0, 0, 5, 0}},
        {"TiaraStyle", {0, 0, 5, 0, 0, 6, 0, 0, 8, 0}},
        {"DressDeco", {0, 0, 5, 0, 0, 5, 0}},
        {"DressColor", {0, 0, 5, 0, 5, 0}},
        {"DressStyle", {0, 0, 5, 0, 0}},
        {"Stamp", {0, 0, 5, 0, 5, 0}},
        {"HorseHair", {0, 0, 5, 0, 5, 0, 0}},
        {"HorseShoe", {0, 0, 5, 0, 5, 0, 0}},
        {"HorseBody", {0, 0, 5, 0, 5, 0, 0}},
        {"HorseHead", {0, 0, 5, 0, 5, 0, 0}},
        {"Blossom", {0, 0, 5, 0, 5, 0, 5, 0}},
        {"Vase", {0, 5, 0}},
        {"Chara", {0, 0, 0, 0, 0, 0, 0}},
        {"Chair", {0, 0, 5, 0, 0}},
        {"RoomDeco", {0, 0, 5, 0, 0}},
        {"TableCloth", {0, 0, 8, 0, 0}},
    };
}

} // namespace

void LockTemplate::InitData() {
    using Table = ConfigDataTemplate<LockTemplate>;
    if (!Table::beginBuild()) {
        return;
    }
    for (const Family& family : families()) {
        int number = 0;
        for (const int price : family.prices) {
            ++number;
            // Numbers below 10 get a leading zero: the ninth Dress is upgradeDress09 at 10 stars,
            // the 24th Gem upgradeGem24 at 5. The zero also keeps the rows in menu order, since as
            // text "10" would sort before "9".
            Table::add({"upgrade" + family.name + (number < 10 ? "0" : "") + std::to_string(number), price});
        }
    }
}

} // namespace vellora
