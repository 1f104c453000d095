/*
 * Runs one exhibit of the album room from grey to tappable. On creation it remembers its own
 * colour and then settles in one of three ways: grey and inert if the album is empty, open at once
 * if a stored flag says it was opened before, or grey and waiting. A waiting exhibit starts to
 * brighten a moment after the scene transition, a little each frame in update(). On reaching its
 * own colour it plays its animation, tells its owner, becomes clickable and stores the flag. A tap
 * then opens an AtlasDialog of the same type.
 */
#include "game/album/AtlasItem.h"

#include "common/Common.h"
#include "common/album/AlbumPage.h"
#include "common/characters/HorseModel.h"
#include "common/saves/GameManager.h"
#include "common/scene/Staging.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "framework/utils/QVUtils.h"
#include "game/album/AtlasDialog.h"
#include "tables/AtlasTemplate.h"

#include <algorithm>

namespace vellora {

namespace {

constexpr float kColorChangeDelay = 0.8f;
constexpr float kLevelsPerSecond = 110;
constexpr int kTapGuardMilliseconds = 1500;
constexpr int kDialogZ = 10;
constexpr float kSettleSeconds = 0.01f;
constexpr float kStepSeconds = 0.13f;
constexpr float kWobbleDegrees = 10;

const GameManager& manager() {
    return *GameManager::sharedGameManager();
}

// The key under which the opened flag is both read and written. If the template's name or the
// suffix changed, flags already stored would no longer be found and the colour change would play
// again.
std::string openedKey(const AtlasTemplate& album) {
    return album.name + "isOpened";
}

/// Whether any of the album's numbers, which count from 1, is there.
bool holdsAny(const AtlasTemplate& album, const std::function<bool(int)>& isThere) {
    for (int number = 1; number <= album.count; ++number)
        if (isThere(number))
            return true;
    return false;
}

/// Rises by a whole level at least, or short frames would never get anywhere.
uint8_t brightened(uint8_t level, uint8_t target, float seconds) {
    // At 0.1 s a level of 100 rises by 11 to 111. At 0.005 s the rise would be 0.55, which the
    // cast cuts off, so it is lifted to 1 and gives 101. Capping at the target also keeps the sum
    // within 8 bits.
    const float rise = std::max(kLevelsPerSecond * seconds, 1.0f);
    return static_cast<uint8_t>(std::min<float>(level + rise, target));
}

void runActionMoveBy(Node* node) {
    QVBase* base = QVBase::convertToQVBase(node);
    if (!base)
        return;
    node->stopAllActions();
    // A new bounce may cut off an old one in mid-air. Without going back to the saved place, each
    // interruption would shift the node for good.
    base->restoreSavedPosition(kSettleSeconds);
    std::vector<TimedAction*> steps{moveBy(0.15f, {0, 15})};
    // Each rise is paired with an equal fall, so the moves, with the first 15, add up to 0 and the
    // node ends where it began, after 0.15 + 9 × 0.13 = 1.32 seconds.
    for (const int rise : {-15, 11, -11, 9, -9, 5, -5, 2, -2})
        steps.push_back(moveBy(kStepSeconds, Vec2(0, rise)));
    node->runAction(sequence(steps));
}

void runActionRotate(Node* node, float degrees) {
    QVBase* base = QVBase::convertToQVBase(node);
    if (!base)
        return;
    node->stopAllActions();
    // Turns, unlike moves, do not add up, so the swing must not start before the node hangs straight.
    base->restoreSavedRotation();
    // With 10 degrees the node passes through -10, 0, 10 and 0, so a swing ends upright and can be
    // repeated without drifting.
    TimedAction* swing = sequence(rotateBy(kStepSeconds, -degrees), rotateBy(kStepSeconds, degrees),
                                  rotateBy(kStepSeconds, degrees), rotateBy(kStepSeconds, -degrees));
    node->runAction(repeat(swing, 2));
}

} // namespace

AtlasItem* AtlasItem::create(AtlasType type, const std::string& file) {
    auto* item = autoNew<AtlasItem>();
    return item->initWithFile(file) && item->initColors(type) ? item : nullptr;
}

bool AtlasItem::initColors(AtlasType type) {
    m_atlasType = type;
    m_album = manager().getAtlasFromType(type);
    if (!m_album)
        return false;
    // Has to come before any greying, since this is the colour that update() works towards.
    m_savedColor = getColor();
    if (!hasContent()) {
        setColor(kAlbumGrey);
    } else if (checkIsOpenedBeforeExit()) {
        // Opened on an earlier visit: it keeps its colours and skips the waiting and the effects.
        setNodeClickEvent();
    } else {
        m_atlasColor = State::Waiting;
        setColor(kAlbumGrey);
        scheduleUpdate();
    }
    return true;
}

bool AtlasItem::hasContent() const {
    switch (m_atlasType) {
    case AtlasType::Pet:
        return checkPetsIsUnLocked();
    case AtlasType::Flower:
        return checkFlowersIsUnLocked();
    case AtlasType::Pony:
        // Model numbers start at 0, so 0 already means one pony.
        return HorseModel::getLatestModelNo() >= 0;
    case AtlasType::Dress:
        return manager().getDiyMaxNum() > 0;
    default:
        return checkIsExitPhotoFromUserDefault();
    }
}

bool AtlasItem::checkIsExitPhotoFromUserDefault() const {
    // A slot counts as filled as soon as it has a path; whether the picture loads is found out
    // only when its page is built.
    return holdsAny(*m_album, [this](int slot) { return !manager().getDiyFilePath(m_atlasType, slot).empty(); });
}

bool AtlasItem::checkPetsIsUnLocked() const {
    return holdsAny(*m_album, [](int pet) { return !manager().getPetsLocked(pet); });
}

bool AtlasItem::checkFlowersIsUnLocked() const {
    return holdsAny(*m_album, [](int flower) { return !manager().getFlowerLocked(flower); });
}

bool AtlasItem::checkIsOpenedBeforeExit() const {
    return Settings::instance().getBool(openedKey(*m_album));
}

void AtlasItem::setAtlasItemOpened() const {
    Settings::instance().setBool(openedKey(*m_album), true);
    Settings::instance().flush();
}

void AtlasItem::setNodeClickEvent() {
    m_atlasColor = State::Open;
    noClickMoveEffect();
    setInvisibleTouchAble(true);
    saveCurrentProperties();
    setOnClick([this](Node*, QVTouchEvent*) { onClickAtlasItem(); });
}

void AtlasItem::onEnterTransitionDidFinish() {
    QVSprite::onEnterTransitionDidFinish();
    // Waits until the room is fully in view. Until the flag is set, update() leaves the grey
    // alone.
    runActionDelay(kColorChangeDelay, [this] { beginColorChange(); });
}

void AtlasItem::onExit() {
    unscheduleUpdate();
    QVSprite::onExit();
}

void AtlasItem::update(float seconds) {
    QVSprite::update(seconds);
    const Color color = getColor();
    if (!m_colorChangeBegun || color == m_savedColor)
        return;
    // True only before the first step, because that step changes at least one channel; so the
    // sound and the grey particles start once.
    if (color == kAlbumGrey)
        doEventStartColorChangeAni();
    setColor({brightened(color.r, m_savedColor.r, seconds), brightened(color.g, m_savedColor.g, seconds),
              brightened(color.b, m_savedColor.b, seconds)});
    if (getColor() == m_savedColor)
        doEventItemColorToSelf();
}

void AtlasItem::doEventStartColorChangeAni() {
    Common::sound.play("P012:0002");
    playParticles("particles/grey.plist");
}

void AtlasItem::doEventItemColorToSelf() {
    m_colorChangeBegun = false;
    // The state must be Open before playColorChangeAni() calls back, because P012 ignores a pet
    // item that is not open yet.
    m_atlasColor = State::Open;
    playItemClickAni();
    playColorChangeAni();
    setNodeClickEvent();
    setAtlasItemOpened();
}

void AtlasItem::playColorChangeAni() {
    playParticles("particles/magic.plist");
    if (m_changeColorCallBack)
        m_changeColorCallBack(this);
}

void AtlasItem::playParticles(const std::string& file) {
    addParticlesBeside(file, *this);
}

void AtlasItem::onClickAtlasItem() {
    const bool secondDisplay = getName() == "neckshow" || getName() == "tiarashow02";
    // Second displays drop out before the guard is asked, so tapping one does not use up the
    // album's 1.5 seconds. The guard goes by album, which keeps a quick double tap from opening
    // two dialogs.
    if (secondDisplay || !QVUtils::canClick(m_album->name, kTapGuardMilliseconds))
        return;
    Common::sound.play("Common:button");
    playItemClickAni();
    if (AtlasDialog* dialog = AtlasDialog::create(m_atlasType))
        dialog->show(Director::instance().runningScene(), kDialogZ);
}

Node* AtlasItem::neighbour(const char* name) const {
    return getParent() ? getParent()->getChildByName(name) : nullptr;
}

void AtlasItem::playItemClickAni() {
    stopAllActions();
    const auto wobbleWith = [this](const char* frame, const char* light) {
        for (Node* node : {static_cast<Node*>(this), neighbour(frame), neighbour(light)})
            runActionRotate(node, kWobbleDegrees);
    };
    switch (m_atlasType) {
    case AtlasType::Necklace:
        // The other necklace display bounces along, and then the shared case moves this one.
        runActionMoveBy(neighbour("neckshow"));
        [[fallthrough]];
    case AtlasType::Crown:
    case AtlasType::Vase:
        runActionMoveBy(this);
        break;
    case AtlasType::Dress:
        // Both targets are absolute sizes taken from the saved scale, so a pulse that was cut off
        // cannot leave the dress too large. At a saved scale of 0.8 it grows to 0.88 and returns,
        // three times in 0.9 seconds.
        runAction(repeat(sequence(scaleTo(0.15f, getSavedScale() * 1.1f), scaleTo(0.15f, getSavedScale())), 3));
        break;
    case AtlasType::Pony:
        // Frame and light are separate nodes beside the picture, so they get the same swing to
        // look like one object.
        wobbleWith("ponyfra", "ponylight");
        break;
    case AtlasType::Flower:
        wobbleWith("bgzobrik", "flowerlight");
        break;
    default:
        // Types without an animation, the pets among them, leave here and so make no sound either.
        return;
    }
    Common::sound.play("P012:0003");
}

} // namespace vellora
