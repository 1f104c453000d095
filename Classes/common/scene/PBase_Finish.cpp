/*
 * Leads from the offered next button to the queued reward. A tap goes through `onClickNextButton`
 * to `playShowStarAni`, which disables the scene and starts the fireworks; 2.5 seconds later
 * `playCompletedAni` shows the stars and queues their command. Only then does `saveNodeIntoAtlas`
 * run, because `setNodeIntoAtlas` hangs its command on the last one queued.
 */
#include "common/Common.h"
#include "common/rewards/GameCommand.h"
#include "common/rewards/ShowStar.h"
#include "common/saves/GameManager.h"
#include "common/scene/PBase.h"
#include "common/scene/Staging.h"
#include "engine/actions/Actions.h"
#include "engine/input/NotificationCenter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "framework/nodes/QVButton.h"

namespace vellora {

namespace {

constexpr int kFireworkZ = 5555;
constexpr int kStarDialogZ = 9999;
constexpr float kFireworkInterval = 0.25f;
constexpr float kFireworksSeconds = 2.5f;
constexpr Vec2 kFireworkOffsets[] = {{-200, 200}, {200, 180},  {180, -190}, {-170, -210},
                                     {100, 80},   {-110, -90}, {60, 100}};

} // namespace

void PBase::showNextButton() {
    if (m_nextButton->isVisible())
        return;
    // `initPhotoButton` put it in the corner that the next button now takes; its saved position is
    // further left.
    if (m_photoButton)
        m_photoButton->restoreSavedPosition(0.5f);
    m_nextButton->setVisible(true);
    m_nextButton->stopAllActions();
    // `setHudVisible` reads this tag to know whether the button may come back after a snapshot.
    m_nextButton->setUserTag(kNextShownTag);

    // After 0.3 seconds come six steps of 0.1, with peaks of 1.2, 1.15 and 1.1 times the saved
    // scale. The idle squash starts last, when the scale is back at the saved one.
    std::vector<TimedAction*> steps{delay(0.3f)};
    for (const float factor : {1.2f, 1.0f, 1.15f, 1.0f, 1.1f, 1.0f})
        steps.push_back(scaleTo(0.1f, factor * m_nextButton->getSavedScale()));
    steps.push_back(call([this] { m_nextButton->setNormalAniType(QVButton::NormalAniType::Squash); }));
    m_nextButton->runAction(sequence(steps));
}

void PBase::onClickNextButton(Node* node, QVTouchEvent*) {
    Common::sound.play("Common:button");
    // Disabled before the finish starts, so that a second tap cannot bring a second reward.
    if (QVBase* button = convertToQVBase(node))
        button->setEnabled(false, true);
    playShowStarAni();
}

void PBase::playShowStarAni() {
    setEnabled(false, true);
    Common::sound.play("Common:0015");
    Director::instance().notifications().post(kShowCompletedNotification);

    float wait = 0;
    for (const Vec2 offset : kFireworkOffsets) {
        if (Node* firework = addParticles("particles/yanhua.plist", this, m_winSize.center() + offset, kFireworkZ)) {
            firework->setVisible(false);
            firework->runAction(sequence(delay(wait), fadeIn(0.15f), showSelf()));
        }
        // The seven fireworks begin 0.25 seconds apart, the last at 1.5. Each turns visible 0.15
        // later, so the last one shows at 1.65 and has 0.85 seconds before the dialog.
        wait += kFireworkInterval;
    }
    runActionDelay(kFireworksSeconds, [this] { playCompletedAni(); });
}

void PBase::playCompletedAni() {
    // A scene without a progress bar finishes with 0 stars, and still gets its dialog and its
    // command.
    const ProgressStar stars = m_progressBar ? m_progressBar->getStarNum() : 0;
    ShowStar::create(stars)->show(this, kStarDialogZ);
    playCompletedSound();

    GameStarCommand* reward = GameStarCommand::create();
    reward->setStarNum(stars);
    reward->setGameNumber(getGameNumber());
    GameManager::sharedGameManager()->addCommand(reward);
    saveNodeIntoAtlas();
}

void PBase::playCompletedSound() {
    switch (getGameNumber()) {
    case GameNumber::PotionDrinking:
    case GameNumber::SpellTracing:
    case GameNumber::PetHatching:
        Common::sound.play("Common:0030");
        break;
    case GameNumber::Necklace:
    case GameNumber::Crown:
    case GameNumber::Dress:
        Common::sound.play("Common:0029");
        break;
    case GameNumber::PonyMakeup:
    case GameNumber::Vase:
        Common::sound.play("Common:0031");
        break;
    // The other games end without a further sound.
    default:
        break;
    }
}

void PBase::setNodeIntoAtlas(Node* node, AtlasType type, int width, int height) {
    linkBehindReward(GameAtlasCommand::create(node, type, width, height));
}

void PBase::setNodeIntoAtlas(AtlasType type, int value) {
    linkBehindReward(GameSkeletonCommand::create(type, value));
}

// The command does not join the queue itself but follows its last entry, which is the star reward
// when this is called from `saveNodeIntoAtlas`. With nothing pending, it is linked to nothing.
void PBase::linkBehindReward(GameCommand* command) {
    const auto& pending = GameManager::sharedGameManager()->getCommands();
    if (!pending.empty())
        pending.back()->setNextCommand(command);
}

} // namespace vellora
