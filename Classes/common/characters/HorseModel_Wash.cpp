/*
 * Runs the washing game's pony: it sets up the messy look, picks clips for each tool, and tracks
 * the tufts, dirt and drops still on the coat. Each of these is a child sprite bound to a bone and
 * found by a base tag plus its index, while three index lists say what is left. The sponge, towel
 * and scissors methods take indices off those lists, and the sprites fade or are hidden after
 * that. The messy and showered flags are shared by the clip choices, and here only the setup and
 * the shower change them.
 */
#include "common/characters/HorseModel.h"

#include "common/characters/Acting.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVSprite.h"
#include "framework/utils/QVUtils.h"

#include <algorithm>
#include <set>

namespace vellora {

namespace {

constexpr const char* kWashedSkeleton = "game/skeleton/p009/horse/horse02";
constexpr const char* kDirtFile = "game/03_minigame/P009/horsedirty.png";
constexpr const char* kDropFile = "game/03_minigame/P009/horsedrop.png";

/// Dirt and drops lie on ten of the coat's places, of which one is never used.
constexpr int kCoatPlaces = 17;
// Counted from zero, so bone number 5 is the one that is not asked for.
constexpr int kUnusedPlace = 4;
constexpr size_t kSpotCount = 10;

// In world units; a spot at exactly this distance stays.
constexpr float kSpongeReach = 50;
constexpr int kLeastRub = 16;
constexpr int kDryBelowOpacity = 96;
constexpr size_t kRoansPerCut = 3;
constexpr int kTipActionTag = 4400;
constexpr int kTipPulses = 10;
// One pulse is a step down and a step up, so ten of them last 10 x 2 x 0.25 = 5 s.
constexpr float kTipStepSeconds = 0.25f;

constexpr ClipChance kMessyIdles[] = {{"aniSpecial03", 10}, {"aniSpecial06", 10}};
constexpr ClipChance kWetIdles[] = {{"aniSpecial02", 10}, {"aniSpecial05", 10}};
constexpr ClipChance kGroomedIdles[] = {{"aniSpecial01", 10}, {"aniSpecial04", 10}};

/// The places that are taken, with random others to make up the number, in ascending order.
std::vector<int> fillCoatPlaces(const std::vector<int>& taken) {
    // The set drops repeated draws and sorts the result. Sixteen places are usable and ten are
    // wanted, so the loop can finish; asking for more than sixteen would hang it.
    std::set<int> places(taken.begin(), taken.end());
    while (places.size() < kSpotCount)
        if (const int place = QVUtils::randomInt(kCoatPlaces); place != kUnusedPlace)
            places.insert(place);
    return {places.begin(), places.end()};
}

std::string coatBone(int place) {
    return QVUtils::stringAddInt("dirty", place + 1, 2);
}

bool holds(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

} // namespace

HorseModel* HorseModel::createForCleanGame() {
    auto* pony = autoNew<HorseModel>();
    return pony->initForCleanGame() ? pony : nullptr;
}

// The skeleton must come first, since the sprites take their positions from its bones and are
// bound to them.
bool HorseModel::initForCleanGame() {
    if (!initSkeleton(kWashedSkeleton))
        return false;
    m_skeleton->setSkin("01");
    initMessyHairAndTail();
    initRoan();
    initDirtySpot();
    return true;
}

void HorseModel::initMessyHairAndTail() {
    playClips({"aniIdle03"});
    m_messy = true;
}

void HorseModel::initRoan() {
    for (int index = 0; index < kRoanCount; ++index) {
        const std::string name = QVUtils::stringAddInt("roan", index + 1, 2);
        addBoundSprite("game/03_minigame/P009/" + name + ".png", kRoanTag + index, name, true);
        m_roans.push_back(index);
    }
}

// Dirt and drops do not follow their bone's scale, which would undo the pulse of the hint.

void HorseModel::initDirtySpot() {
    m_dirtySpots = fillCoatPlaces({});
    for (const int place : m_dirtySpots)
        addBoundSprite(kDirtFile, kDirtySpotTag + place, coatBone(place), false);
}

// The old list is read to fill the new one before it is replaced, so drops that are left keep
// their places. With four left, six new places are drawn.
void HorseModel::initWaterDrop() {
    const std::vector<int> left = std::exchange(m_waterDrops, fillCoatPlaces(m_waterDrops));
    for (const int place : m_waterDrops) {
        Node* drop = getChildByTag(kWaterDropTag + place);
        if (!drop) {
            addBoundSprite(kDropFile, kWaterDropTag + place, coatBone(place), false);
            continue;
        }
        // One that is just fading away would otherwise go, and leave a drop in the list that nobody can dry.
        if (!holds(left, place))
            drop->stopAllActions();
        drop->setOpacity(255);
    }
}

// A picture that fails to load is replaced by an empty sprite, because the other methods look the
// tag up and use the node without a null check. The bone's position serves as the layer's, as the
// skeleton is at the origin.
void HorseModel::addBoundSprite(const std::string& file, int tag, const std::string& bone, bool followScale) {
    QVSprite* sprite = QVSprite::create(file);
    if (!sprite)
        sprite = QVSprite::create();
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setPosition(m_skeleton->getBonePosition(bone));
    addChild(sprite, 0, tag);
    m_skeleton->bindNodeToBone(sprite, bone, {0, 0}, true, 0, followScale);
}

// Without a sprite of that tag this gives the world position of the layer's own origin.
Vec2 HorseModel::worldPositionOf(int tag) const {
    const Node* sprite = getChildByTag(tag);
    return convertToWorldSpace(sprite ? sprite->getPosition() : Vec2(0, 0));
}

// The first clip replaces what the action track plays and the rest queue behind it, so the list
// must hold at least one.
void HorseModel::playClips(std::initializer_list<const char*> clips) {
    m_skeleton->playAnimation(*clips.begin(), false, kActionTrack);
    for (const char* clip : std::span(clips).subspan(1))
        m_skeleton->addAnimation(clip, false, kActionTrack);
}

// Messy is tested before wet, so a pony that is both gets a messy idle.
void HorseModel::playIdleAnimationInCleanGame() {
    playClips({drawClip(m_messy ? kMessyIdles : m_showered ? kWetIdles : kGroomedIdles)});
}

// The clip is chosen before the flags change, since it depends on the old state. A second shower
// finds the pony wet and tidy, and plays just an idle.
bool HorseModel::playShowerAnimationInCleanGame() {
    if (m_showered && !m_messy)
        playIdleAnimationInCleanGame();
    else
        playClips({m_messy ? "aniShower02" : "aniShower01"});
    m_showered = true;
    m_messy = false;
    return true;
}

void HorseModel::playTowelAnimationInCleanGame() {
    if (m_messy || m_showered)
        playIdleAnimationInCleanGame();
    else
        playClips({"aniTowel"});
}

// A messy pony ignores `messyLook`, which matters only when it is wet and tidy. Each chain ends in
// the idle that fits the mane: aniIdle03 for messy, aniIdle01 for combed. The flags are left
// alone.
void HorseModel::playHairdryerAnimationInCleanGame(bool messyLook) {
    if (m_messy)
        playClips({"aniDryer05", "aniIdle03"});
    else if (!m_showered)
        playClips({"aniDryer04", "aniIdle01"});
    else if (messyLook)
        playClips({"aniDryer01", "aniDryer03", "aniDryer05", "aniIdle03"});
    else
        playClips({"aniDryer01", "aniDryer02", "aniDryer04", "aniIdle01"});
}

void HorseModel::playCombAnimationInCleanGame() {
    playClips({m_messy ? "aniComb01" : "aniComb02", "aniIdle01"});
}

// Both positions are compared in world space, as the sponge may have another parent than the
// spots. The index goes at once, so a spot that is still shrinking is not counted twice.
int HorseModel::updateDirtySpotStatus(const Node* sponge) {
    const Node* parent = sponge->getParent();
    const Vec2 point = parent ? parent->convertToWorldSpace(sponge->getPosition()) : sponge->getPosition();
    return static_cast<int>(std::erase_if(m_dirtySpots, [&](int place) {
        if (distanceBetween(point, worldPositionOf(kDirtySpotTag + place)) >= kSpongeReach)
            return false;
        Node* spot = getChildByTag(kDirtySpotTag + place);
        m_skeleton->removeBindNode(spot);
        // A running hint would keep setting the scale against the shrinking.
        spot->stopAllActionsByTag(kTipActionTag);
        spot->runAction(sequence(spawn(scaleTo(0.5f, 0.1f), fadeTo(0.5f, 32)), hideSelf(), removeSelf()));
        return true;
    }));
}

int HorseModel::updateWaterDropStatus(const Node* towel, const Rect& area, int spread) {
    return static_cast<int>(std::erase_if(m_waterDrops, [&](int place) {
        if (!area.contains(towel->convertToNodeSpace(worldPositionOf(kWaterDropTag + place))))
            return false;
        Node* drop = getChildByTag(kWaterDropTag + place);
        // With a random part of 10, a fresh drop goes from 255 to 229. One at 110 would fall to
        // 84, which is below 96, so it dries.
        const int opacity = drop->getOpacity() - QVUtils::randomInt(spread) - kLeastRub;
        if (opacity >= kDryBelowOpacity) {
            drop->setOpacity(static_cast<uint8_t>(opacity));
            return false;
        }
        // The drop stays bound while it fades, so it moves with the coat, and is unbound just
        // before it is removed.
        drop->runAction(
            sequence(fadeOut(0.25f), call([this, drop] { m_skeleton->removeBindNode(drop); }), removeSelf()));
        return true;
    }));
}

void HorseModel::showTips(int firstTag, const std::vector<int>& indices, bool on) {
    for (const int index : indices) {
        Node* sprite = getChildByTag(firstTag + index);
        // Ends an earlier hint first, so that repeated calls do not stack pulses.
        sprite->stopAllActionsByTag(kTipActionTag);
        if (on) {
            TimedAction* pulse = sequence(scaleTo(kTipStepSeconds, 0.7f), scaleTo(kTipStepSeconds, 1));
            sprite->runAction(tagged(kTipActionTag, repeat(pulse, kTipPulses)));
        } else {
            // The pulse may have been stopped halfway, at a scale as low as 0.7.
            sprite->setScale(1);
        }
    }
}

bool HorseModel::isPointInBoundingBox(Vec2 point, bool inSkeletonSpace) const {
    return m_skeleton->polygonContains("box", inSkeletonSpace ? point : m_skeleton->convertToNodeSpace(point));
}

Vec2 HorseModel::getRoanPositionWorld(int index) const {
    return worldPositionOf(kRoanTag + index);
}

std::vector<int> HorseModel::findRoansToCut(QVLayer* scissors) const {
    const Rect blades = scissors->getContentRectInWorld();
    std::vector<int> cut;
    std::vector<int> others;
    for (const int index : m_roans)
        (blades.contains(getRoanPositionWorld(index)) ? cut : others).push_back(index);
    if (cut.empty())
        return cut;
    // The last three go together, in list order, wherever the scissors touch.
    if (m_roans.size() == kRoansPerCut)
        return m_roans;

    // If fewer than three are under the blades, the tufts nearest to the first of them fill up the
    // cut. With one hit, its two nearest neighbours join it.
    const Vec2 first = getRoanPositionWorld(cut.front());
    std::ranges::stable_sort(others, {},
                             [&](int index) { return distanceBetween(first, getRoanPositionWorld(index)); });
    cut.insert(cut.end(), others.begin(), others.end());
    cut.resize(std::min(cut.size(), kRoansPerCut));
    return cut;
}

std::vector<int> HorseModel::findFakeRoansToCut(QVLayer* scissors) const {
    const Rect blades = scissors->getContentRectInWorld();
    const auto twoTimesInFive = [] { return QVUtils::randomInt(5) >= 3; };
    std::vector<int> cut;
    // Cut tufts still count here because their sprites are only hidden. Each one under the blades
    // gets its own draw until one wins, so two of them give a chance of 1 - 0.6 x 0.6 = 0.64.
    for (int index = 0; index < kRoanCount && cut.empty(); ++index)
        if (blades.contains(getRoanPositionWorld(index)) && twoTimesInFive())
            cut.push_back(index);
    while (!cut.empty() && cut.size() < kRoansPerCut)
        if (const int index = QVUtils::randomInt(kRoanCount); !holds(cut, index))
            cut.push_back(index);
    return cut;
}

// Hides the sprite instead of removing it, so its position can still be asked for. An index that
// is already gone does nothing.
void HorseModel::removeRoan(int index) {
    if (std::erase(m_roans, index) > 0)
        getChildByTag(kRoanTag + index)->setVisible(false);
}

} // namespace vellora
