/*
 * Runs the crown game from loading to the final show. init builds the menu lists and puts out the
 * first crown; once the opening talk is over the slots flash, the menu comes out and a repeating
 * reminder starts. readyToShow ends the reminder and puts the designed crown on a princess, who
 * takes the stage.
 */
#include "game/crown/P007.h"

#include "common/characters/PrincessModel.h"
#include "common/scene/PLoader.h"
#include "engine/actions/Actions.h"
#include "game/kit/UTPictures.h"

namespace vellora {
namespace {

const PLoader kLoader(GameNumber::Crown, &P007::createScene);

constexpr const char* kReminderKey = "flashEmptySlot";
constexpr float kReminderSeconds = 6;
constexpr float kFirstFlashSeconds = 1;

constexpr int kButterflyZ = 10;
constexpr float kButterflyPause = 10;
constexpr float kButterflySegmentSeconds = 3;

constexpr float kZoomSeconds = 0.5f;
constexpr float kZoom = 1.3f;
constexpr Vec2 kStepDown{0, -100};
constexpr float kCheerSeconds = 1.5f;
constexpr float kAlbumMargin = 1.1f;

} // namespace

bool P007::init() {
    if (!initWithJsonLayerPath("game/json/p007.json"))
        return false;
    // The lists come first because initLockStatus works on them. changeCrown sets m_crown, which
    // the later callbacks use without a null check.
    initAllScrollLayer();
    changeCrown(0, false);
    preProccessStone();
    initLockStatus();
    return true;
}

void P007::onNpcTalkEndCallBack() {
    PBase::onNpcTalkEndCallBack();
    runActionDelay(kFirstFlashSeconds, [this] { flashEverySlot(); });
    initButterflyStayFly("game/03_minigame/P007/p007fly.plist", kButterflyZ, kButterflyPause, kButterflySegmentSeconds);
    getLevel1List()->showScrollLayer1();
    schedule(kReminderKey, kReminderSeconds, [this](float) { flashEmptySlot(); });
}

void P007::readyToShow() {
    FQBase::readyToShow();
    unschedule(kReminderKey);
    putMenuAway();

    PrincessModel* princess = PrincessModel::create(true);
    // Her usual crown is taken off first, so that it does not show together with the designed one.
    princess->getSkeleton()->clearSlotTexture("crown");
    princess->getSkeleton()->setSlotTexture("diytiaray", UTTexture2D::createTexture2D(m_crown, 1));
    putOnStage(princess, kCheerSeconds);
    getShowLayer()->runAction(scaleTo(kZoomSeconds, kZoom));
    princess->runAction(moveBy(kZoomSeconds, kStepDown));
}

void P007::saveNodeIntoAtlas() {
    // The margin leaves a border around the crown: one 200 wide gets a picture 220 wide.
    const Size size = m_crown->getContentSize() * kAlbumMargin;
    setNodeIntoAtlas(m_crown, AtlasType::Crown, static_cast<int>(size.width), static_cast<int>(size.height));
}

void P007::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    setMenuVisible(false);
}

void P007::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    setMenuVisible(true);
}

} // namespace vellora
