/*
 * Puts clothes on the princess by setting textures on the slots of her skeleton.
 * `onMakeupItemChanged` picks the method for a kind, and that method turns the item's number into
 * picture files, which go into that kind's slots. Items of the game and the player's own designs
 * share one range of numbers but mostly use different slots, so putting on one clears the slots of
 * the other. Hair is special: it changes the whole skin, after which the saved items of the other
 * kinds are put on again. During action clips, skeleton events move the glove pictures between the
 * hand poses.
 */
#include "common/characters/PrincessModel.h"

#include "common/characters/Acting.h"
#include "common/saves/GameManager.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "framework/utils/QVUtils.h"

namespace vellora {

namespace {

using Kind = PrincessMakeupKind;

constexpr const char* kClothesFolder = "game/03_minigame/P002/clothes/";
constexpr int kNoItem = PrincessOutfit::kNoItem;
constexpr int kDressParts = 8;
constexpr int kGlovePairs = 5;

/// Gloves and the cape share one run of slots: the arms, the hands at rest, the cape, and the hands' other poses.
enum GlovePart {
    // These values count from 0 while slot names count from 1, so the waving hand is "glove03" and
    // the last pose, 10, is "glove011".
    kWavingHand = 2,
    kOtherHand = 3,
    kFirstCapePart = 4,
    kFirstPose = 6,
    kPairedPose = 8,
    kOtherPairedPose = 10,
    kGloveParts = 11,
};
// 6 - 4 = 2, so the cape fills "glove05" and "glove06".
constexpr int kCapeParts = kFirstPose - kFirstCapePart;

std::string dressSlot(int part) {
    return QVUtils::stringAddInt("dress", part + 1, 2);
}

/// The ninth is "glove09" and the tenth "glove010".
std::string gloveSlot(int part) {
    return "glove0" + std::to_string(part + 1);
}

bool isGameItem(int item) {
    return item >= 0 && item < PrincessOutfit::kFirstDesign;
}

// Designs are numbered directly after the game's items, `kDesignCount` of them.
bool isDesign(int item) {
    return item >= PrincessOutfit::kFirstDesign && item < PrincessOutfit::kFirstDesign + PrincessOutfit::kDesignCount;
}

std::string subfolderOf(Kind kind, int item, int part) {
    switch (kind) {
    case Kind::Crown:
    case Kind::Acc:
        // The game's pictures are sorted into folders; any other number that gets here is looked
        // up in the clothes folder itself.
        return isGameItem(item) ? PrincessOutfit::getItemPrefix(kind) + "/" : "";
    case Kind::Dress:
        return isGameItem(item) ? dressSlot(part) + "/" : "";
    case Kind::Glove:
        return gloveSlot(part) + "/";
    case Kind::Cappa:
        // A cape counts its own parts from 0, but its folders follow the shared run of slots: part
        // 0 is in "glove05/".
        return gloveSlot(kFirstCapePart + part) + "/";
    default:
        return "";
    }
}

} // namespace

std::string PrincessModel::getMakeupFileName(Kind kind, int item, int part) {
    if (kind == Kind::Crown || kind == Kind::Acc) {
        // A crown or necklace is one picture, so there is no other part to ask for.
        Log::check(part == 0);
        if (isDesign(item)) {
            const AtlasType album = kind == Kind::Crown ? AtlasType::Crown : AtlasType::Necklace;
            // Files of designs count from 1: the third design, `kFirstDesign` + 2, has file number
            // 3.
            return GameManager::sharedGameManager()->getDiyFilePath(album, item - PrincessOutfit::kFirstDesign + 1);
        }
    }
    return clothesPicture(kClothesFolder + subfolderOf(kind, item, part), item);
}

void PrincessModel::restoreSavedStatus() {
    // Hair alone is enough, because `onHairChanged` puts on the saved items of the other five
    // kinds.
    onHairChanged(PrincessOutfit::getSavedMakeupItem(Kind::Hair));
}

void PrincessModel::onMakeupItemChanged(Kind kind, int item, bool animate) {
    // The kind's value is the index, so this table must keep the order of the enum, as
    // `kReactions` must.
    constexpr void (PrincessModel::*kChanges[PrincessOutfit::kKindCount])(int) = {
        &PrincessModel::onHairChanged,  &PrincessModel::onCrownChanged, &PrincessModel::onDressChanged,
        &PrincessModel::onGloveChanged, &PrincessModel::onCappaChanged, &PrincessModel::onAccessoryChanged,
    };
    const int index = static_cast<int>(kind);
    if (!m_skeleton || index < 0 || index >= PrincessOutfit::kKindCount)
        return;
    std::invoke(kChanges[index], this, item);
    // Taking off gloves or a cape gets no reaction, even when one is asked for.
    const bool takenOff = item == kNoItem && (kind == Kind::Glove || kind == Kind::Cappa);
    if (animate && !takenOff)
        playReaction(kind);
}

void PrincessModel::onHairChanged(int item) {
    // The hair is a skin of the skeleton, numbered from 1, with "hair01" as the one to fall back
    // on. The loop below reads the saved items, so an item that was shown but not saved is
    // replaced. Hair is left out of that loop, or the two methods would call each other without
    // end.
    changeSkin(*m_skeleton, QVUtils::stringAddInt("hair", item + 1, 2), "hair01");
    // A new skin has reset every slot.
    for (const Kind kind : {Kind::Crown, Kind::Dress, Kind::Glove, Kind::Cappa, Kind::Acc})
        onMakeupItemChanged(kind, PrincessOutfit::getSavedMakeupItem(kind), false);
}

void PrincessModel::onCrownChanged(int item) {
    wearJewel(Kind::Crown, item, "crown", "diytiaray");
}

void PrincessModel::onAccessoryChanged(int item) {
    wearJewel(Kind::Acc, item, "acc", "diyneck");
}

void PrincessModel::wearJewel(Kind kind, int item, const char* gameSlot, const char* designSlot) {
    // A number of neither sort leaves the jewel she is wearing untouched.
    if (!isGameItem(item) && !isDesign(item))
        return;
    // The two sorts of jewel have a slot each, so the unused one is cleared; otherwise both would
    // show at once.
    m_skeleton->clearSlotTexture(isDesign(item) ? gameSlot : designSlot);
    const std::string file = getMakeupFileName(kind, item, 0);
    // A made necklace is saved on the workshop's whole canvas, margins and all; only what it paints fills her collar.
    if (kind == Kind::Acc && isDesign(item)) {
        // An empty file name gives an empty image and skips the load.
        const Image necklace = file.empty() ? Image() : Image::load(file);
        m_skeleton->setSlotTexturePart(designSlot, necklace, necklace.paintedPart());
    } else {
        m_skeleton->setSlotTexture(isDesign(item) ? designSlot : gameSlot, file);
    }
}

void PrincessModel::onDressChanged(int item) {
    if (!isGameItem(item)) {
        clearNormalDressSlots();
        // Made dresses are counted from 0 here, unlike the crown and necklace files, which count
        // from 1.
        GameManager::sharedGameManager()->changeDIYDressToShow(m_skeleton, item - PrincessOutfit::kFirstDesign);
        return;
    }
    // Made dresses have slots of their own, which would go on showing together with the game's
    // dress.
    clearDIYDressSlots();
    for (int part = 0; part < kDressParts; ++part)
        m_skeleton->setSlotTexture(dressSlot(part), getMakeupFileName(Kind::Dress, item, part));
}

void PrincessModel::onGloveChanged(int item) {
    // Poses left over from the old gloves are cleared, then arms and resting hands are filled.
    // Parts 4 and 5 are passed over because they hold the cape.
    for (int part = kFirstPose; part < kGloveParts; ++part)
        m_skeleton->clearSlotTexture(gloveSlot(part));
    for (int part = 0; part < kFirstCapePart; ++part)
        showGlovePart(item, part);
}

void PrincessModel::onCappaChanged(int item) {
    for (int part = 0; part < kCapeParts; ++part)
        m_skeleton->setSlotTexture(gloveSlot(kFirstCapePart + part), getMakeupFileName(Kind::Cappa, item, part));
}

void PrincessModel::showGlovePart(int item, int part) {
    m_skeleton->setSlotTexture(gloveSlot(part), getMakeupFileName(Kind::Glove, item, part));
}

void PrincessModel::clearNormalDressSlots() {
    for (int part = 0; part < kDressParts; ++part)
        m_skeleton->clearSlotTexture(dressSlot(part));
}

void PrincessModel::clearDIYDressSlots() {
    for (const std::string& slot : GameManager::sharedGameManager()->getAllSlotName())
        m_skeleton->clearSlotTexture(slot);
}

void PrincessModel::clearGloveAndCappaSlots() {
    for (int part = 0; m_skeleton && part < kGloveParts; ++part)
        m_skeleton->clearSlotTexture(gloveSlot(part));
}

void PrincessModel::onSkeletonHandEvent(int track, const skeleton::Event& event) {
    // The saved gloves are used here, not ones that are merely being shown. A number outside 0 to
    // 4 means that there are no pictures to move.
    const int gloves = PrincessOutfit::getSavedMakeupItem(Kind::Glove);
    if (track != kActionTrack || event.name != "hand" || event.text.empty() || gloves < 0 || gloves >= kGlovePairs)
        return;
    // "glove011" doubles as the sign for both hands being posed and fills two slots, 8 and 10.
    // "glove012" lies past the last slot and is only a sign, for both hands at rest.
    const bool bothPosed = event.text == "glove011";
    const bool bothAtRest = event.text == "glove012";

    // Old hands are taken away before the new ones appear, so that no hand is drawn twice. The
    // other hand goes only when both are posed; in a pose of one hand it stays at rest.
    showGlovePart(kNoItem, kWavingHand);
    if (bothPosed)
        showGlovePart(kNoItem, kOtherHand);
    for (int part = kFirstPose; part < kGloveParts; ++part)
        showGlovePart(kNoItem, part);

    if (bothPosed) {
        showGlovePart(gloves, kPairedPose);
        showGlovePart(gloves, kOtherPairedPose);
    } else if (bothAtRest) {
        showGlovePart(gloves, kWavingHand);
        showGlovePart(gloves, kOtherHand);
    } else {
        for (int part = 0; part < kGloveParts; ++part)
            if (event.text == gloveSlot(part))
                showGlovePart(gloves, part);
    }
}

} // namespace vellora
