/*
 * Sets up the potion kitchen and holds the steps that pans and ingredients share. When the NPC's
 * talk ends, the pan panel rises; a chosen pan brings down the category buttons, and a tapped
 * category raises its panel of ingredients. A drag of either kind passes through mayTake,
 * startsPull, followFinger and dropCopy, with m_overDropArea carrying the last finger test to the
 * drop. The pan, the choices and the stars leave for the next scene through morphJudge.
 */
#include "game/potion/P003_001.h"

#include "common/Common.h"
#include "common/characters/PrincessModel.h"
#include "common/menus/ListPull.h"
#include "common/menus/LockHelper.h"
#include "common/rewards/ProgressBar.h"
#include "common/scene/Loading.h"
#include "common/scene/PLoader.h"
#include "common/scene/Staging.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "framework/layout/QVLayerJsonPreload.h"
#include "framework/nodes/QVSprite.h"
#include "framework/widgets/QVScrollLayer.h"
#include "game/potion/PotionRoom.h"

#include <cmath>
#include <ctime>

namespace vellora {

namespace {

constexpr const char* kLayoutFile = "game/json/p003_01.json";
constexpr int kPrincessZ = 9;
constexpr int kFireZ = 11;
constexpr Vec2 kFirePlace{813, 80};
/// Keeps a dragged item out from under the finger.
constexpr Vec2 kAboveFinger{0, 30};
/// The first panel rises at 350 units a second.
constexpr float kPanPanelSeconds = 0.5285714f;

const PLoader kLoader(GameNumber::PotionBrewing, &P003_001::createScene, &P003_001::asyncLoadSceneResource);

} // namespace

bool P003_001::asyncLoadSceneResource() {
    QVLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile);
    return true;
}

// The rows must stay in the order of the Category enum, since the category is the index: kFlower
// is 3, so 3 - 1 = 2 picks the "mf" row. kNoCategory would give -1, so callers have to rule it out
// first.
const P003_001::Shelf& P003_001::shelf(int category) {
    static constexpr Shelf kShelves[] = {
        {"crystal", "UI_crystal", "cry_layer01", "cry_item", LockCategory::Crystal},
        {"herb", "UI_herb", "herb_layer01", "herb_item", LockCategory::Herb},
        {"mf", "UI_mf", "mf_layer01", "mf_item", LockCategory::MagicFlower},
        {"pt", "UI_pt", "pt_layer01", "pt_item", LockCategory::Potion},
    };
    return kShelves[category - kCrystal];
}

// Unlike shelf, this takes any number: one outside crystal to potion gets the potion lock.
LockCategory P003_001::getLockCa(int category) {
    return shelf(category >= kCrystal && category <= kPotion ? category : kPotion).lock;
}

// Only the height counts, with half a unit of tolerance for rounding. The category buttons and the
// pan layer leave their places vertically, so this tells whether they have moved.
bool P003_001::isInPlace(const QVBase* node) {
    return std::abs(node->nodeInstance()->getPositionY() - node->getSavedPosition().y) < 0.5f;
}

bool P003_001::init() {
    if (!PBase::init())
        return false;
    initSceneJson(kLayoutFile);
    initPlayNpcAni();
    return true;
}

// The base call comes first, because the steps after it work on m_sceneLayout.
void P003_001::initSceneJson(const std::string& file) {
    PBase::initSceneJson(file);
    Random::seed(static_cast<uint32_t>(std::time(nullptr)));
    initMaterialTouch();
    initSceneUI();
    initLock();
    initPans();
    initCategoryButtons();
}

void P003_001::initSceneUI() {
    QVLayer* background = m_sceneLayout->getSubLayer("bg");
    m_princess = potion::addPrincess(*m_sceneLayout, background, kPrincessZ);
    initProgressBar();
    addParticles("particles/fire.plist", background, kFirePlace, kFireZ);
    potion::floatDecorations(*m_sceneLayout);
}

void P003_001::initLock() {
    LockHelper::initLockOnScrollLayer(LockCategory::Pan, panList(), 0, kItemsPerList);
    for (int category = kCrystal; category <= kPotion; ++category) {
        LockHelper::initLockOnScrollLayer(getLockCa(category), m_sceneLayout->getSubScrollLayer(shelf(category).list),
                                          0, kItemsPerList);
    }
}

// The panel takes no touches until it is up, so a pan cannot be pulled from a moving list. The
// first hint follows three seconds later, and itemPanAnima then decides for itself whether one is
// still needed.
void P003_001::onNpcTalkEndCallBack() {
    PBase::onNpcTalkEndCallBack();
    Common::sound.play("P003:0001");
    m_lastHintedPan = 0;
    m_currentShelf = kNoCategory;
    m_hintStopped = false;

    QVLayer* pans = m_sceneLayout->getSubLayer("UI_pan");
    pans->setEnabled(false);
    pans->runAction(sequence(delay(0.5f), moveBy(kPanPanelSeconds, kPanelRise),
                             call([pans] { pans->setEnabled(true); }), delay(3), call([this] { itemPanAnima(); })));

    m_princess->stopAllActions();
    potion::startStandby(m_princess);
}

// The window test comes first, so a touch on a part of an item scrolled out of the list never
// reaches the lock. Tags count from 1 and the lock's index from 0: the item tagged 3 asks about
// index 2.
bool P003_001::mayTake(Node* item, QVTouchEvent* event, QVScrollLayer* list, LockCategory lock,
                       TouchCallback onBought) {
    return list->containsTouchLocation(*event->touch) &&
           LockHelper::onLockItemClick(item->getParent(), event, lock, item->getTag() - 1, this, true,
                                       std::move(onBought));
}

bool P003_001::startsPull(const QVTouchEvent& event, const QVScrollLayer& list) {
    return !list.isScrollPaused() && event.isDragOutUp(30, 50, 10);
}

// The drop test uses the finger, not the raised copy: with the finger at (400, 300) the copy
// stands at (400, 330), but (400, 300) must lie in the area. Without a copy the flag keeps its
// value.
void P003_001::followFinger(const Node* item, const QVTouchEvent& event, const char* dropArea) {
    QVSprite* copy = pulledCopy(item);
    if (!copy)
        return;
    const Vec2 finger = m_sceneLayout->convertToNodeSpace(event.touch->location);
    copy->setPosition(finger + kAboveFinger);
    m_overDropArea = m_sceneLayout->getSubNode(dropArea)->getBoundingBox().contains(finger);
}

// The flag is cleared as it is read, so one drag's result cannot leak into the next. A copy that
// is returned is the caller's to animate and remove, and the caller must also enable the list
// again.
QVSprite* P003_001::dropCopy(Node* item, QVScrollLayer* list) {
    QVSprite* copy = letGoOfCopy(item, list);
    if (std::exchange(m_overDropArea, false))
        return copy;
    if (copy)
        flyBackToList(copy, list);
    return nullptr;
}

void P003_001::onClickNextButton(Node*, QVTouchEvent*) {
    Common::sound.play("Common:button");
    morphJudge();
}

void P003_001::morphJudge() {
    const Potion brewed{
        .result = Potion::resultOf(m_choices), .pan = m_panNumber, .stars = m_progressBar->getStarNum()};
    Loading::gotoScene(GameNumber::PotionDrinking, brewed.toArgument());
}

// Before a category is chosen the crystal panel stands in, which keeps shelf from being asked for
// kNoCategory.
QVLayer* P003_001::getCurUI() const {
    return m_sceneLayout->getSubLayer(shelf(m_currentShelf == kNoCategory ? kCrystal : m_currentShelf).panel);
}

void P003_001::setPanelsVisible(bool visible) {
    m_sceneLayout->getSubLayer("UI_pan")->setVisible(visible);
    getCurUI()->setVisible(visible);
}

void P003_001::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    setPanelsVisible(false);
}

void P003_001::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    setPanelsVisible(true);
}

} // namespace vellora
