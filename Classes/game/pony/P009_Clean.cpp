/*
 * Runs the washing scene around the tools: set-up, the entrance of the tool list, the progress bar
 * and the tooth-brushing dialog. When the talk ends, the list slides in, and after that the
 * per-frame update begins. Each finished task sets its flag and calls checkGameFinished, which
 * counts the flags afresh and raises the bar to match. The first task brings the next button, and
 * the sixth the celebration.
 */
#include "game/pony/P009_Clean.h"

#include "common/Common.h"
#include "common/characters/HorseModel.h"
#include "common/rewards/ProgressBar.h"
#include "common/scene/Loading.h"
#include "common/scene/PLoader.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVSprite.h"
#include "framework/widgets/QVScrollLayer.h"
#include "framework/widgets/ZBModalDialog.h"
#include "game/pony/P009_TeethDialog.h"

namespace vellora {
namespace {

const PLoader kLoader(GameNumber::PonyWashing, &P009_Clean::createScene);

constexpr int kTaskCount = 6;
// The bar's total after one task, two tasks and so on, not the share of each.
constexpr float kPercentOfTasks[kTaskCount] = {16, 32, 50, 66, 82, 100};
constexpr float kScrollHintSpeed = 600;
constexpr Vec2 kHeartsOffset{-25, 250};
constexpr int kHeartsZ = 2000;
constexpr int kDialogZ = 999;

// Ends where it began: a height of 20 goes up 20, down 20, up 10 and down 10, in one second
// altogether.
TimedAction* hopTwice(float height) {
    return sequence(sineOut(moveBy(0.3f, {0, height})), sineOut(moveBy(0.3f, {0, -height})),
                    sineOut(moveBy(0.2f, {0, height / 2})), sineIn(moveBy(0.2f, {0, -height / 2})));
}

} // namespace

bool P009_Clean::init() {
    if (!PBase::init())
        return false;
    // The layout comes first, because the pony is added to it and the soap box is looked up in it.
    initSceneJson("game/json/p009clean.json");
    initMenuLayer();
    if (!initHorseModel())
        return false;
    initPlayNpcAni();
    initProgressBar2();
    m_progressBar->setVisible(false);
    m_progressBar->setProgressVisible();
    m_progressBar->saveCurrentPosition();
    initIdleLayer();
    initSoapBox();
    return true;
}

bool P009_Clean::initHorseModel() {
    return placeHorse(HorseModel::createForCleanGame(), 0);
}

void P009_Clean::onNpcTalkEndCallBack() {
    PBase::onNpcTalkEndCallBack();
    m_sceneLayout->playAllAnimation();

    const auto showOffList = [this] {
        // The flag is cleared as it is read, so later visits in the same run skip the scrolling.
        if (!std::exchange(m_showItemsInScroll, false))
            return;
        const float x = m_toolScroll->getPositionX();
        runActionScrollLayer(m_toolScroll, {x, m_toolScroll->getMaxPosition()}, {x, m_toolScroll->getMinPosition()},
                             kScrollHintSpeed);
    };
    // The shower, the towel and the idle timer all depend on update, so none of them runs before
    // the list is ready.
    const auto begin = [this] {
        m_toolScroll->setEnabled(true, true);
        scheduleUpdate();
        m_idleCounting = true;
    };
    // A tool pulled out any sooner would be carried off by the sliding list.
    m_toolScroll->setEnabled(false, true);
    // The list is usable 0.5 + 0.5 + 0.5 + 0.75 = 2.25 seconds after the talk ends.
    m_toolPanel->runAction(sequence(delay(0.5f), call([] { Common::sound.play("Common:0002"); }),
                                    moveBy(0.5f, {m_toolPanel->getContentSize().width, 0}), delay(0.5f),
                                    call(showOffList), delay(0.75f), call(begin)));
    Common::sound.play("P009:0008");
}

void P009_Clean::update(float seconds) {
    onShowerUpdate(seconds);
    onTowelUpdate(seconds);
    P009_Base::update(seconds);
}

void P009_Clean::onExit() {
    // The back key works with the shower in hand.
    Common::sound.stop(kShowerSound);
    P009_Base::onExit();
}

void P009_Clean::onSnapshotBefore() {
    P009_Base::onSnapshotBefore();
    m_toolPanel->setVisible(false);
}

void P009_Clean::onSnapshotClosed() {
    P009_Base::onSnapshotClosed();
    m_toolPanel->setVisible(true);
}

void P009_Clean::onClickNextButton(Node*, QVTouchEvent*) {
    Common::sound.play("Common:button");
    // Stops a second tap from asking for the next scene again while this one is being left.
    setEnabled(false, true);
    clearIdleStatus();
    Loading::gotoScene(GameNumber::PonyMakeup);
}

int P009_Clean::checkGameFinished() {
    // Counting flags instead of adding one makes it harmless to repeat a task that is already
    // done.
    const int count = m_combDone + m_maneCut + m_teethDone + m_washDone + (m_towelState == Chore::Done) +
                      (m_dryerState == Chore::Done);
    onGameFinished(count);
    return count;
}

void P009_Clean::onGameFinished(int count) {
    if (count < 1 || count > kTaskCount)
        return;
    // The bar is given the difference to its target: a third task with the bar at 32 adds 18. On a
    // repeated call the difference is 0, which also keeps the next button from being shown twice.
    const float lacking = kPercentOfTasks[count - 1] - m_progressBar->getPercentage();
    m_progressBar->addProgress(lacking);
    if (count == 1 && lacking > 0)
        showNextButton();
    if (count == kTaskCount) {
        Common::sound.play("Common:0033");
        playParticleTwinkle02(m_sceneLayout, m_winSize.center());
    }
}

void P009_Clean::playCleanParticle() {
    Common::sound.play("P009:0023");
    playParticle("particles/heartup.plist", m_horse, m_horse->getPositionWorld() + kHeartsOffset, kHeartsZ);
}

void P009_Clean::popUpTeethDialog() {
    P009_TeethDialog* teeth = P009_TeethDialog::create(this);
    if (!teeth)
        return;
    ZBModalDialog* modal = ZBModalDialog::create(teeth, true);
    modal->setOnDialogClose([teeth](ZBModalDialog*) { teeth->onClosing(); });
    addChild(modal, kDialogZ);
    modal->show(kDialogEaseBack);
    // Keeps the idle timer from giving hints behind the dialog. It stays stopped until
    // onTeethDialogClosed.
    unscheduleUpdate();
}

void P009_Clean::onTeethDialogClosed(bool brushed) {
    // The flag is never taken back, so closing a later dialog without brushing loses nothing.
    if (brushed) {
        m_teethDone = true;
        checkGameFinished();
    }
    scheduleUpdate();
}

void P009_Clean::initSoapBox() {
    QVSprite* box = m_sceneLayout->getSubSprite("hezi");
    box->setCustomizeTouchRect({{0, 25}, box->getContentSize()});
    box->noClickMoveEffect();
    box->setOnClick(std::bind_front(&P009_Clean::onSoapBoxClick, this));
}

void P009_Clean::onSoapBoxClick(Node* node, QVTouchEvent*) {
    Common::sound.play("Common:0040");
    QVBase* box = convertToQVBase(node);
    // The box is deaf until its one-second hop is over, so that hops cannot pile up.
    box->setEnabled(false, false);
    m_sceneLayout->getSubNode("feizao")->runAction(
        sequence(hopTwice(20), call([box] { box->setEnabled(true, false); })));
    m_sceneLayout->getSubNode("paomola")->runAction(hopTwice(18));
}

} // namespace vellora
