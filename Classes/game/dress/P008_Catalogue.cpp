/*
 * Turns the indices the game works with (zone, style, colour, flower, decoration) into dress slot
 * names and picture files. The two init methods build a picture list for each zone in kZoneOrder,
 * and the dressing code later indexes those lists by style and variant, so they must run before a
 * zone is changed. The other methods look things up in fixed tables that are indexed by enum value
 * or item number, so a table's order has to change together with its enum.
 */
#include "game/dress/P008.h"

#include "framework/utils/QVUtils.h"

namespace vellora {
namespace {

constexpr const char* kClothes = "game/03_minigame/P008/clothesdiy/";
/// A zone's cloth is in the slot of this name and "diy", and its flowers are in that of this name and "fl".
constexpr const char* kZoneStems[P008::kZoneCount] = {"dress04", "dress05", "dress06", "dress08"};
// Indexed by style from 0, so the first and fourth styles are sleeveless.
constexpr bool kStyleHasSleeves[P008::kStyleCount] = {false, true, true, false, true};

// The slot that holds a type's picture, and the layout node where its sparkles appear. Items of
// one type share the slot, so a new one takes the place of the old.
struct DecorationSlot {
    const char* name;
    const char* sparkleNode;
};

/// By type.
constexpr DecorationSlot kDecorationSlots[] = {
    {"belt", "deco_3"}, {"wing", "deco_2"}, {"dress01diy", "deco_0"}, {"dress08zz", "deco_1"}};

/// The menu offers all but the last.
constexpr const char* kDecorationPictures[] = {"dress01/1-02.png", "acc/001.png",        "dress01/2-01.png",
                                               "belt/001.png",     "dress08pl/2-01.png", "wing/01.png",
                                               "wing/02.png",      "dress01/4-04.png"};

/// Such as "dress06/6-05.png", for the sixth colour or flower in the fifth style.
std::string pictureOf(const std::string& folder, int variant, int style) {
    return QVUtils::createFileName(kClothes + folder + "/" + std::to_string(variant + 1) + "-", style + 1, 2);
}

// The list runs style by style, so a variant is at variant + variants * style, the sum that
// changeStyleAndColor and changeFlower use. With 6 variants, variant 2 of style 3 is at 20. A
// sleeveless style still fills its places in a sleeve's list with placeholders, since leaving them
// out would shift the styles after it.
std::vector<std::string> picturesOfZone(int zone, const std::string& folder, int variants) {
    const bool sleeve = zone == P008::kLeftSleeve || zone == P008::kRightSleeve;
    std::vector<std::string> pictures;
    for (int style = 0; style < P008::kStyleCount; ++style) {
        for (int variant = 0; variant < variants; ++variant) {
            pictures.push_back(sleeve && !kStyleHasSleeves[style] ? QVSprite::kPlaceholderFile
                                                                  : pictureOf(folder, variant, style));
        }
    }
    return pictures;
}

// A colour outside the range gives an empty string instead of a path.
std::string ornamentOf(const char* folder, int color, int style) {
    return color >= 0 && color < P008::kColorCount ? pictureOf(folder, color, style) : "";
}

} // namespace

// A slot missing from this list would not be marked as empty by initSlotMappingTexture. The list
// is built once, and callers share it by reference.
const std::vector<std::string>& P008::getAllSlotName() {
    static const std::vector<std::string> names{"dress02diy", "dress03diy", "dress04diy", "dress05diy", "dress06diy",
                                                "dress08diy", "dress08pl",  "dress04fl",  "dress05fl",  "dress06fl",
                                                "dress08fl",  "dress01diy", "dress08zz",  "wing",       "belt"};
    return names;
}

void P008::initStyleTextureName() {
    for (Zone zone : kZoneOrder)
        m_zonePictures[mappingSlotNameByZoneTag(zone)] = picturesOfZone(zone, kZoneStems[zone], kColorCount);
}

void P008::initFlowerTextureName() {
    for (Zone zone : kZoneOrder) {
        const std::string slot = mappingFlowerSlotNameByZoneTag(zone);
        // A flower folder has the slot's full name, such as "dress04fl", while a cloth folder has
        // the bare stem.
        m_flowerPictures[slot] = picturesOfZone(zone, slot, kFlowerCount);
    }
}

std::string P008::mappingSlotNameByZoneTag(int zone) {
    return std::string(kZoneStems[zone]) + "diy";
}

std::string P008::mappingFlowerSlotNameByZoneTag(int zone) {
    return std::string(kZoneStems[zone]) + "fl";
}

// "dress04fl" becomes "dress04diy". The name has to end in "fl": without it, rfind finds nothing
// and "diy" is added to the whole name.
std::string P008::mappingZoneSlotNameByFlowerSlot(const std::string& flowerSlot) {
    return flowerSlot.substr(0, flowerSlot.rfind("fl")) + "diy";
}

std::string P008::mappingButterflyTexture(int color) {
    return ornamentOf("dress08pl", color, kButterflyStyle);
}

std::string P008::mappingRightShoulderTexture(int color) {
    return ornamentOf("dress02", color, kButterflyStyle);
}

std::string P008::mappingLeftShoulderTexture(int color) {
    return ornamentOf("dress03", color, kButterflyStyle);
}

std::string P008::mappingDecorateTextureNameByIndex(int item) {
    return std::string(kClothes) + kDecorationPictures[item];
}

P008::DecorateType P008::mappingDecorateType(int item) {
    using enum DecorateType;
    static constexpr DecorateType kTypes[] = {Collar, Collar, Collar, Belt, Overskirt, Wings, Wings, Collar};
    // This catches a picture added without a type, but not a difference in order: item 5,
    // "wing/01.png", is Wings because both tables have it in sixth place.
    static_assert(std::size(kTypes) == std::size(kDecorationPictures));
    return kTypes[item];
}

std::string P008::mappingDecorateNameByType(DecorateType type) {
    return kDecorationSlots[static_cast<int>(type)].name;
}

Node* P008::mappingDecratePosByType(DecorateType type) const {
    return m_sceneLayout->getSubNode(kDecorationSlots[static_cast<int>(type)].sparkleNode);
}

} // namespace vellora
