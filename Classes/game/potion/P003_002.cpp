/*
 * Runs the scene in which the brewed potion is drunk and a spell is picked. A frame slides in
 * first, and its notification carries the bottle number that starts the play: the bottle appears
 * and the shelf of books comes in from the right. Picking a book opens a dialog with its spell;
 * accepting ends the game and sends the shelf away, while closing lets the player pick again.
 * m_bookHintStopped ends the hints as soon as a book is picked.
 */
#include "game/potion/P003_002.h"

#include "common/Common.h"
#include "common/characters/Acting.h"
#include "common/dialogs/TipDialog.h"
#include "common/scene/PLoader.h"
#include "engine/actions/Actions.h"
#include "engine/input/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "framework/layout/QVLayerJsonPreload.h"
#include "framework/nodes/QVSprite.h"
#include "game/potion/P003_frame.h"
#include "game/potion/PotionRoom.h"

namespace vellora {

using potion::numbered2;
using potion::numbered3;

namespace {

constexpr const char* kLayoutFile = "game/json/p003_02.json";
constexpr int kBooks = 3;
constexpr int kPrincessZ = 5;
constexpr int kBottleZ = 21;
constexpr int kSparkleZ = 2000;
constexpr int kFrameZ = 8001;
constexpr int kDialogZ = 20001;
constexpr float kShelfAway = 100;
constexpr float kShelfShown = -100;
constexpr float kShelfSeconds = 0.5f;
constexpr float kHintSeconds = 2.5f;
constexpr float kFingerSpeed = 300;

const PLoader kLoader(GameNumber::PotionDrinking, &P003_002::createScene, &P003_002::asyncLoadSceneResource);

} // namespace

bool P003_002::asyncLoadSceneResource() {
    QVLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile);
    return true;
}

bool P003_002::init() {
    if (!PBase::init())
        return false;
    initSceneJson(kLayoutFile);
    return true;
}

void P003_002::initSceneJson(const std::string& file) {
    PBase::initSceneJson(file);
    m_princess = potion::addPrincess(*m_sceneLayout, m_sceneLayout, kPrincessZ);
    initScenePosition();

    m_frame = P003_frame::create(brewed().pan);
    if (!m_frame)
        return;
    // The frame starts a full window height below its place, centred across, and rises by that
    // same height to end at 0. A frame 600 wide in a window of 1000 stands at x 200.
    m_frame->setPosition((m_winSize.width - m_frame->getContentSize().width) / 2, -m_winSize.height);
    addChild(m_frame, kFrameZ);
    m_frame->runAction(sequence(delay(0.5f), moveBy(1, {0, m_winSize.height})));
    // The scene's play starts from this notification and not from init, so the books get their
    // click handlers only after the frame has sent it.
    Director::instance().notifications().addObserver(this, P003_frame::kStartNotification,
                                                     [this](void* number) { starNotification(number); });
}

// The observer's callback holds this scene's pointer, so it must be gone before the scene is.
void P003_002::onExit() {
    PBase::onExit();
    Director::instance().notifications().removeObserver(this, P003_frame::kStartNotification);
}

QVSprite* P003_002::book(int number) const {
    return m_sceneLayout->getSubSprite(numbered2("book", number));
}

// Gives a point at half the window's height, measured from its right edge and converted to the
// layout's space. In a window 1000 wide, kShelfAway means x 1100, out of view, and kShelfShown
// means 900.
Vec2 P003_002::shelfPlace(float beyondEdge) const {
    return m_sceneLayout->convertToNodeSpace({m_winSize.width + beyondEdge, m_winSize.height / 2});
}

void P003_002::initScenePosition() {
    m_sceneLayout->getSubNode("bookShelf")->setPosition(shelfPlace(kShelfAway));
    m_sceneLayout->getSubNode("bottleDone")->runAction(fadeOut(0.1f));
}

// The books can be clicked while the shelf is still sliding in. The hint waits until it has
// arrived.
void P003_002::initScene() {
    for (int number = 1; number <= kBooks; ++number) {
        book(number)->setTag(number);
        book(number)->setOnClick([this](Node* node, QVTouchEvent*) { bookClick(node); });
    }
    m_sceneLayout->getSubNode("bookShelf")
        ->runAction(sequence(moveTo(kShelfSeconds, shelfPlace(kShelfShown)), call([this] { bookAnimaCallBack(); })));
    scheduleOnce("bookClickUpdate", kHintSeconds, [this](float) { bookClickUpdate(); });
    potion::floatDecorations(*m_sceneLayout);
}

void P003_002::starNotification(void* bottleNumber) {
    initScene();
    potion::startStandby(m_princess);

    // The notification's pointer is the bottle number itself, not an address, so it is cast back
    // and never dereferenced.
    const int number = static_cast<int>(reinterpret_cast<intptr_t>(bottleNumber));
    m_potionBottle = m_sceneLayout->getSubLayer(numbered3("bottle", number));
    m_potionBottle->setVisible(true);
    m_potionBottle->setLocalZOrder(kBottleZ);
    m_potionBottle->runActionFadeIn(1);
    m_potionBottle->setMoveEffect(false);
    m_potionBottle->saveCurrentPosition();

    Common::sound.play("P003:0020");
    playParticle("particles/004magic.plist", m_potionBottle->getParent(), m_potionBottle->getPositionWorld(),
                 kSparkleZ);
}

// Books count from 1 and drawOtherIndex from 0, hence the shift both ways. The scale is saved
// before the breathing starts, so that bookClick can restore it when it cuts the hint short.
void P003_002::bookAnimaCallBack() {
    if (m_bookHintStopped)
        return;
    m_lastHintedBook = 1 + drawOtherIndex(kBooks, m_lastHintedBook - 1);
    QVSprite* hinted = book(m_lastHintedBook);
    hinted->saveCurrentScale();
    hinted->runAction(sequence(potion::breathe(hinted->getScale(), 0.5f, 3), call([this] { bookAnimaEndCallBack(); })));
}

// The three books are disabled together, so one pick opens one dialog. Their actions are stopped
// before the picked book starts to breathe, as stopping them later would also cancel the call that
// opens the spell.
void P003_002::bookClick(Node* picked) {
    // A book can be picked before the shelf has stopped and the hint has begun.
    m_bookHintStopped = true;
    for (int number = 1; number <= kBooks; ++number) {
        book(number)->stopAllActions();
        book(number)->restoreSavedScale();
        book(number)->setEnabled(false);
    }
    Common::sound.play("P003:0017");
    picked->runAction(sequence(potion::breathe(1, 0.15f, 2), call([this, picked] { openSpell(picked->getTag()); })));
}

// The dialog shows the spell with the picked book's number. The particles belong to this scene and
// not to the dialog, so both ways out of it have to call removeSpellParticle.
void P003_002::openSpell(int number) {
    TipDialog* dialog = TipDialog::create("game/json/p003_spell.json");
    if (!dialog)
        return;
    dialog->setOnOkCallBack([this](TipDialog*) { onOKDialog(); });
    dialog->setOnCloseCallBack([this](TipDialog*) { onCloseDialog(); });
    dialog->getSubSprite(numbered2("spell", number))->setVisible(true);
    dialog->show(this, kDialogZ);
    m_spellParticle = addParticles("particles/003spell.plist", this, windowCentre(), 0);
}

// The books can be picked again, but the hints do not resume, because m_bookHintStopped stays set.
void P003_002::onCloseDialog() {
    Common::sound.play("Common:close");
    for (int number = 1; number <= kBooks; ++number)
        book(number)->setEnabled(true);
    removeSpellParticle();
}

// The books are left disabled here, unlike in onCloseDialog, since the choice is final and the
// shelf slides out to the right.
void P003_002::onOKDialog() {
    Common::sound.play("Common:close");
    gameOverCallBack();
    removeSpellParticle();
    Common::sound.play("P003:0018");
    m_sceneLayout->getSubNode("bookShelf")->runAction(moveTo(kShelfSeconds, shelfPlace(kShelfAway)));
}

// The pointer is cleared as it is read, so a second call finds null and does nothing.
void P003_002::removeSpellParticle() {
    if (Node* particle = std::exchange(m_spellParticle, nullptr))
        particle->removeFromParent();
}

// Both ends are converted from world space to that of the finger's parent, because the finger is
// moved in that space and the bottle and mouth may have other parents.
void P003_002::judgeDrinkMedUpdate() {
    const Node* space = m_fingerSprite->getParent();
    const auto middleOf = [this, space](const char* name) {
        return space->convertToNodeSpace(m_sceneLayout->getSubBase(name)->getContentRectInWorld().center());
    };
    showFingerTips(m_fingerSprite, middleOf("bottle001_a"), middleOf("mouthLayer"), 1, kFingerSpeed);
}

// What counts is the touch reaching the mouth, not the bottle's own position. The bottle then
// stops being movable, so that further moves of the same drag do not send the shelf down again.
// The shelf leaves downwards by a window height, and the hint that follows does nothing if a book
// has been picked.
bool P003_002::onBottleWillMoveTo(Node*, QVTouchEvent* event) {
    if (!m_sceneLayout->getSubLayer("mouthLayer")->containsTouchLocation(*event->touch))
        return true;
    event->owner->setMoveAble(false);
    m_sceneLayout->getSubNode("bookShelf")
        ->runAction(sequence(moveBy(kShelfSeconds, {0, -m_winSize.height}), call([this] { bookAnimaCallBack(); })));
    return true;
}

} // namespace vellora
