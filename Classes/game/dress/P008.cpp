/*
 * Runs the dress game from loading to the show and hands the finished dress on through the
 * settings. The player works on a dress form; at the end its pictures are written slot by slot
 * under temporary keys, the form is removed, and a princess appears in the same dress. The album
 * reads the dress from the settings too, so saveDIYToTemp has to come before both.
 */
#include "game/dress/P008.h"

#include "common/Common.h"
#include "common/characters/PrincessModel.h"
#include "common/saves/GameManager.h"
#include "common/scene/PLoader.h"
#include "engine/storage/Settings.h"
#include "framework/skeleton/QVSkeletonAnimation.h"

namespace vellora {
namespace {

const PLoader kLoader(GameNumber::Dress, &P008::createScene);

constexpr int kButterflyZ = 30;
constexpr float kButterflyPause = 10;
constexpr float kButterflySegmentSeconds = 3;
constexpr float kCheerSeconds = 1;
/// Tells the album to read the dress from the settings.
constexpr int kDressBeingMade = -1;

} // namespace

bool P008::init() {
    if (!initWithJsonLayerPath("game/json/p008.json"))
        return false;
    initAllScrollLayer();
    m_dressForm = m_sceneLayout->getSubSkeleton("role");
    if (!m_dressForm)
        return false;
    m_dressForm->playAnimation("aniDiy", true);
    // Applies the clip's first pose at once, without moving time on, before the form becomes
    // visible.
    m_dressForm->update(0);
    // Hidden in the layout, since the talk's backdrop is taken before the clip has made a dress form of the princess.
    m_dressForm->setVisible(true);
    // The tables of slots and pictures are filled before style 0 and colour 0 are put on.
    initSlotMappingTexture();
    initStyleTextureName();
    initFlowerTextureName();
    changeZoneTexture(0, false, false);
    changeZoneColor(0, false);
    initLockStatus();
    return true;
}

void P008::onNpcTalkEndCallBack() {
    PBase::onNpcTalkEndCallBack();
    Common::sound.play("P008:0003_princess");
    getLevel1List()->showScrollLayer1();
    initButterflyStayFly("game/03_minigame/P008/p008fly.plist", kButterflyZ, kButterflyPause, kButterflySegmentSeconds);
}

void P008::saveDIYToTemp() const {
    // getSlotPicture uses at(), which throws for a missing key, so m_slotPictures needs an entry
    // for each slot, even one that shows nothing.
    for (const std::string& slot : getAllSlotName())
        Settings::instance().setString(slot + "_temp", getSlotPicture(slot));
}

void P008::readyToShow() {
    FQBase::readyToShow();
    saveDIYToTemp();
    putMenuAway();
    // The member is cleared before the form goes, so it cannot be left pointing at a removed node.
    std::exchange(m_dressForm, nullptr)->removeFromParent();

    PrincessModel* princess = PrincessModel::create(true);
    princess->clearGloveAndCappaSlots();
    // Her gestures would put the saved gloves on again.
    princess->getSkeleton()->setEventListener({});
    GameManager::sharedGameManager()->takeOnTempDIYDress(princess->getSkeleton());
    putOnStage(princess, kCheerSeconds);
}

void P008::saveNodeIntoAtlas() {
    setNodeIntoAtlas(AtlasType::Dress, kDressBeingMade);
}

void P008::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    setMenuVisible(false);
}

void P008::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    setMenuVisible(true);
}

} // namespace vellora
