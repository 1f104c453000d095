/*
 * Shows a pony wearing one item of each category: hair, head, body and shoes. A look is either the
 * default, the one in the buffer or a saved one, and restoring it sends each category's item
 * through `wear` to the method that changes the skeleton. Hair is a whole skin and resets the
 * slots, so it has to go on before the rest, which are pictures set on single slots. A change
 * during the game takes the same path and may add a reaction clip and sounds.
 */
#include "common/characters/HorseModel.h"

#include "common/Common.h"
#include "common/characters/Acting.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "framework/utils/QVUtils.h"

#include <algorithm>

namespace vellora {

namespace {

using Category = HorseMakeupCategory;

constexpr const char* kClothesFolder = "game/03_minigame/P009/clothes/";
// Spaces out the spoken reactions when the player tries items on quickly.
constexpr float kSoundGuardSeconds = 1.5f;
constexpr int kHooves = 4;
/// Of a dress's parts, the skirt lies over the blanket for some dresses and under it for the others.
constexpr int kSkirtPart = 3;
constexpr int kDressesWithSkirtUp[] = {2, 4, 5};
// The last of a dress's six parts: 0 to 4 are "clothes01" to "clothes05", and 5 is "wings".
constexpr int kWingsPart = 5;

// The weights add up to 5, so "aniSpecial01" comes up in two draws out of five and each of the
// others in one.
constexpr ClipChance kRandomClips[] = {{"aniIdle01", 1}, {"aniSpecial01", 2}, {"aniSpecial03", 1}, {"aniSpecial02", 1}};
/// In the order of the categories.
constexpr const char* kReactions[] = {"aniSpecial01", "aniSpecial01", "aniSpecial03", "aniSpecial02"};

/// The name of a part's folder, and of its slot.
std::string partName(Category category, int part) {
    // Parts count from 0 and names from 1, so body part 3 is "clothes04". Hair has no parts and
    // gets an empty name.
    switch (category) {
    case Category::Head:
        Log::check(part == 0);
        return "head";
    case Category::Body:
        return part == kWingsPart ? "wings" : QVUtils::stringAddInt("clothes", part + 1, 2);
    case Category::Shoe:
        return QVUtils::stringAddInt("shoes", part + 1, 2);
    default:
        return "";
    }
}

// Guards the arrays that are indexed by category, so it must agree with their order and length.
bool isKnown(Category category) {
    return category >= Category::Hair && category <= Category::Shoe;
}

} // namespace

HorseModel* HorseModel::createForMakeupGame() {
    auto* pony = autoNew<HorseModel>();
    return pony->initForMakeupGame() ? pony : nullptr;
}

HorseModel* HorseModel::createForSavePage(int look) {
    // A look beyond the latest number is refused before a pony is built.
    if (getLatestModelNo() < look)
        return nullptr;
    auto* pony = autoNew<HorseModel>();
    return pony->initForSavePage(look) ? pony : nullptr;
}

bool HorseModel::initSkeleton(const std::string& stem) {
    m_skeleton = QVLayer::init() ? QVSkeletonAnimation::createWithFile(stem) : nullptr;
    if (!m_skeleton)
        return false;
    m_skeleton->setAnchorPoint({0.5f, 0.5f});
    m_skeleton->setAnchorIgnoredForPosition(false);
    addChild(m_skeleton);
    // The layer takes the skeleton's size, so that pages can place and centre the pony as a whole.
    setContentSize(m_skeleton->getContentSize());
    return true;
}

bool HorseModel::initForMakeupGame() {
    const int latest = getLatestModelNo();
    // A negative latest number means that there is no saved look, and the pony starts with the
    // default one.
    if (!initForSavePage(latest < 0 ? kDefaultLook : latest))
        return false;
    // Later changes of hair read the other items back from the buffer, so it is synced before play
    // begins.
    HorseMakeupHelper::syncBufferModel();
    return true;
}

bool HorseModel::initForSavePage(int look) {
    if (!initSkeleton(kDressedSkeleton))
        return false;
    restoreSavedMakeupStatus(look);
    return true;
}

void HorseModel::onExit() {
    unscheduleUpdate();
    QVLayer::onExit();
}

void HorseModel::update(float seconds) {
    QVLayer::update(seconds);
    m_soundGuard.update(seconds);
}

skeleton::TrackEntry* HorseModel::playAnimation(const std::string& clip, bool loop, int track) {
    // A clip that is already playing once on this track is left to finish instead of starting
    // over, and the caller gets null. Loops are not held back.
    if (!loop && m_skeleton->getPlayingAnimationName(track) == clip)
        return nullptr;
    return m_skeleton->playAnimation(clip, loop, track);
}

void HorseModel::repeatRandomAnimation(float interval) {
    // The first clip starts at once. The interval runs from start to start, whatever the length of
    // the clip.
    runAction(repeatForever(sequence(call([this] { playRandomAnimation(); }), delay(interval))));
}

void HorseModel::playRandomAnimation() {
    playAnimation(drawClip(kRandomClips), false, kActionTrack);
}

void HorseModel::playMakeupSound(const std::string& key) {
    // A sound that is not admitted is dropped, not played later.
    if (m_soundGuard.admit(kSoundGuardSeconds))
        Common::sound.play(key);
}

std::string HorseModel::getMakeupFileName(Category category, int item, int part) {
    const std::string name = partName(category, part);
    // Hair has no folder of its own, so its pictures are looked for in the clothes folder itself.
    return clothesPicture(kClothesFolder + (name.empty() ? "" : name + "/"), item);
}

void HorseModel::restoreSavedMakeupStatus(int look) {
    // A number below the default stands for no look, and the skeleton keeps what it has.
    if (look < kDefaultLook)
        return;
    // Hair must come first: its skin change would wipe the pictures of the other three.
    for (const Category category : {Category::Hair, Category::Head, Category::Body, Category::Shoe}) {
        // Saved looks have growing numbers but share a ring of places. If the ring had 10 places,
        // look 23 would be read from place 3.
        if (look == kDefaultLook)
            wear(category, HorseMakeupHelper::getDefaultItem(category));
        else if (look == kBufferLook)
            wear(category, HorseMakeupHelper::getSelectedItemInBufferModel(category));
        else
            wear(category,
                 HorseMakeupHelper::getSelectedItemInSavedModel(look % HorseMakeupHelper::kRingSize, category));
    }
}

void HorseModel::onMakeupChanged(Category category, int item, bool animate) {
    wear(category, item);
    if (category == Category::Hair) {
        // A new skin has reset every slot.
        for (const Category other : {Category::Head, Category::Body, Category::Shoe})
            wear(other, HorseMakeupHelper::getSelectedItemInBufferModel(other));
    }
    if (!animate)
        return;
    // Taking an item off gives no reaction clip, except for hair. The sounds below play either
    // way.
    if (isKnown(category) && (category == Category::Hair || item != HorseMakeupHelper::kNoItem))
        m_skeleton->playAnimation(kReactions[static_cast<int>(category)], false, kActionTrack);
    Common::sound.play("Common:0041");
    playMakeupSound("P009:0015_princess");
}

void HorseModel::wear(Category category, int item) {
    // In the order of the categories, like `kReactions`; a category's value is the index into
    // both.
    constexpr void (HorseModel::*kChanges[])(int) = {&HorseModel::onHairChanged, &HorseModel::onHeadChanged,
                                                     &HorseModel::onDressChanged, &HorseModel::onShoeChanged};
    if (isKnown(category))
        std::invoke(kChanges[static_cast<int>(category)], this, item);
}

void HorseModel::onHairChanged(int item) {
    // Item 4 puts on skin "05". An item without a skin of its own gets "01".
    changeSkin(*m_skeleton, QVUtils::stringAddInt("", item + 1, 2), "01");
}

void HorseModel::onHeadChanged(int item) {
    m_skeleton->setSlotTexture("head", getMakeupFileName(Category::Head, item, 0));
}

void HorseModel::onDressChanged(int item) {
    // For dress 2 the picture goes on "clothes04up" and "clothes04down" is cleared; for dress 3 it
    // is the other way round. Without the clearing, the skirt of the dress worn before could stay
    // visible in the other slot.
    const bool skirtUp = std::ranges::count(kDressesWithSkirtUp, item) > 0;
    for (int part = 0; part <= kWingsPart; ++part) {
        std::string slot = partName(Category::Body, part);
        if (part == kSkirtPart) {
            m_skeleton->clearSlotTexture(slot + (skirtUp ? "down" : "up"));
            slot += skirtUp ? "up" : "down";
        }
        // Only the slot name carries "up" or "down"; the picture comes from the same part folder
        // in both cases.
        m_skeleton->setSlotTexture(slot, getMakeupFileName(Category::Body, item, part));
    }
}

void HorseModel::onShoeChanged(int item) {
    // Each hoof has its own slot and folder, "shoes01" to "shoes04", so all four must be set for
    // one item.
    for (int hoof = 0; hoof < kHooves; ++hoof)
        m_skeleton->setSlotTexture(partName(Category::Shoe, hoof), getMakeupFileName(Category::Shoe, item, hoof));
}

} // namespace vellora
