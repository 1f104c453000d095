/*
 * Keeps track of what the dress is wearing and applies changes to it. Style, colour and flower are
 * stored by zone slot; a change updates one of them, works out the picture from the stored rest
 * and hands it to changeSlotTexture. The placeholder picture stands for an empty slot, and the
 * star tests rely on that. initSlotMappingTexture has to come first, so that the zones start with
 * a style, a colour and no flower.
 */
#include "game/dress/P008.h"

#include "common/Common.h"
#include "framework/skeleton/QVSkeletonAnimation.h"
#include "game/kit/FQUtility.h"

namespace vellora {
namespace {

constexpr const char* kPraise = "P008:0004_princess";
constexpr Vec2 kSparkleAboveFoot{0, 280};
constexpr int kDecorationsForTwoStars = 2;

constexpr const char* kButterflySlot = "dress08pl";
constexpr const char* kRightShoulderSlot = "dress02diy";
constexpr const char* kLeftShoulderSlot = "dress03diy";

} // namespace

// This fills in the records alone and leaves the skeleton as it is.
void P008::initSlotMappingTexture() {
    for (const std::string& slot : getAllSlotName())
        m_slotPictures[slot] = QVSprite::kPlaceholderFile;
    for (Zone zone : kZoneOrder) {
        m_zoneStyles[mappingSlotNameByZoneTag(zone)] = 0;
        m_zoneColors[mappingSlotNameByZoneTag(zone)] = 0;
        m_zoneFlowers[mappingFlowerSlotNameByZoneTag(zone)] = kNoFlower;
    }
}

// The skeleton and the record change together here. Setting a texture on the skeleton directly
// would leave m_slotPictures out of step with what is seen.
void P008::changeSlotTexture(const std::string& slot, const std::string& file) {
    m_dressForm->setSlotTexture(slot, file);
    m_slotPictures[slot] = file;
}

bool P008::isEmpty(const std::string& slot) const {
    return getSlotPicture(slot) == QVSprite::kPlaceholderFile;
}

// Stores the one value that changed and combines it with the stored other one, so a new colour
// keeps the style and a new style keeps the colour. Returns true if the zone is left bare, as a
// sleeve is in a sleeveless style.
bool P008::changeStyleAndColor(const std::string& zoneSlot, Change kind, int value) {
    (kind == Change::Style ? m_zoneStyles : m_zoneColors)[zoneSlot] = value;
    const int style = m_zoneStyles[zoneSlot];
    const int color = m_zoneColors[zoneSlot];
    changeSlotTexture(zoneSlot, m_zonePictures[zoneSlot][static_cast<size_t>(color + kColorCount * style)]);

    // The three ornaments belong to kButterflyStyle, so a zone in another style clears them all.
    // In that style the skirt brings dress08pl and the bodice brings both shoulders, in that
    // zone's colour, while a sleeve leaves them alone.
    if (style != kButterflyStyle) {
        for (const char* slot : {kButterflySlot, kRightShoulderSlot, kLeftShoulderSlot})
            changeSlotTexture(slot, QVSprite::kPlaceholderFile);
    } else if (zoneSlot == mappingSlotNameByZoneTag(kSkirt)) {
        changeSlotTexture(kButterflySlot, mappingButterflyTexture(color));
    } else if (zoneSlot == mappingSlotNameByZoneTag(kBodice)) {
        changeSlotTexture(kRightShoulderSlot, mappingRightShoulderTexture(color));
        changeSlotTexture(kLeftShoulderSlot, mappingLeftShoulderTexture(color));
    }
    return isEmpty(zoneSlot);
}

// kNoFlower does not remove a flower; it draws the chosen one again to fit the zone's current
// style. The choice outlives a sleeveless style, so a sleeve's flower comes back with the next
// style that has sleeves. Returns true if no flower shows.
bool P008::changeFlower(const std::string& flowerSlot, int flower) {
    int& chosen = m_zoneFlowers[flowerSlot];
    if (flower != kNoFlower)
        chosen = flower;
    if (chosen == kNoFlower)
        return true;
    const int style = m_zoneStyles[mappingZoneSlotNameByFlowerSlot(flowerSlot)];
    changeSlotTexture(flowerSlot, m_flowerPictures[flowerSlot][static_cast<size_t>(chosen + kFlowerCount * style)]);
    return isEmpty(flowerSlot);
}

void P008::changeZoneTexture(int style, bool refreshFlowers, bool withEffects) {
    if (withEffects) {
        Common::sound.play(kPraise);
        sparkleOnDress();
    }
    for (Zone zone : kZoneOrder)
        changeStyleAndColor(mappingSlotNameByZoneTag(zone), Change::Style, style);
    // The flowers come after the styles because changeFlower reads the style just stored for the
    // zone.
    if (refreshFlowers)
        changeZoneFlower(kNoFlower);
}

void P008::changeZoneColor(int color, bool withSound) {
    if (withSound)
        Common::sound.play(kPraise);
    for (Zone zone : kZoneOrder)
        changeStyleAndColor(mappingSlotNameByZoneTag(zone), Change::Color, color);
}

void P008::changeZoneFlower(int flower) {
    Common::sound.play(kPraise);
    for (Zone zone : kZoneOrder)
        changeFlower(mappingFlowerSlotNameByZoneTag(zone), flower);
}

// Choosing the picture already worn takes it off. Item 5 and then item 6 swaps the wings, and item
// 6 again leaves the slot empty.
void P008::changeDecorate(const std::string& slot, int item) {
    Common::sound.play(kPraise);
    const std::string picture = mappingDecorateTextureNameByIndex(item);
    changeSlotTexture(slot, getSlotPicture(slot) == picture ? QVSprite::kPlaceholderFile : picture);
}

void P008::sparkleAt(const Node* node, Vec2 offset) {
    FQUtility::playParticle(this, "particles/yifu.plist", FQUtility::WorldPosition(node) + offset);
}

void P008::sparkleOnDress() {
    sparkleAt(m_dressForm, kSparkleAboveFoot);
}

int P008::countDecorations() const {
    int count = 0;
    // This needs the types to run from 0 up to Count without a gap.
    for (int type = 0; type < static_cast<int>(DecorateType::Count); ++type)
        count += !isEmpty(mappingDecorateNameByType(static_cast<DecorateType>(type)));
    return count;
}

// Sleeve flowers are not asked for, so a sleeveless style can pass as well.
bool P008::testConditionToOneStar() {
    return !isEmpty(mappingFlowerSlotNameByZoneTag(kBodice)) && !isEmpty(mappingFlowerSlotNameByZoneTag(kSkirt));
}

// The two must be of different types, since two pictures of one type share a slot and count once.
bool P008::testConditionToTwoStar() {
    return countDecorations() >= kDecorationsForTwoStars;
}

bool P008::testConditionToThreeStar() {
    return countDecorations() == static_cast<int>(DecorateType::Count);
}

} // namespace vellora
