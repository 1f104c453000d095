/*
 * Gives a game screen its frame: the top layer for controls, the layout, the progress bar, the
 * music and the way home. wrapInScene stores the scene data, runs init and puts the screen into a
 * new scene. initPlayNpcAni hides the star counter, progress bar and photo button for a talk, and
 * onNpcTalkEndCallBack brings them back. Leaving goes through Loading, whose s_isLoading keeps the
 * home button from acting during a switch.
 */
#include "common/scene/PBase.h"

#include "common/Common.h"
#include "common/dialogs/TipDialog.h"
#include "common/rewards/ProgressBar.h"
#include "common/rewards/Star.h"
#include "common/scene/Loading.h"
#include "common/scene/Staging.h"
#include "common/talk/NpcTalking.h"
#include "engine/actions/Actions.h"
#include "engine/input/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "framework/nodes/QVButton.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/ZBToolbar.h"

namespace vellora {

namespace {

constexpr int kProgressBarZ = 100;
constexpr int kTalkZ = 900;
constexpr int kTopLayerZ = 1000;
constexpr int kTipZ = 9999;
constexpr int kSkipZ = 100;
constexpr int kSkipTag = 5569;
constexpr float kTopLayerY = 8;
constexpr Vec2 kSkipFromTopRight{104.5f, 45};
constexpr float kHudFadeSeconds = 0.5f;

constexpr GameNumber kGamesThatEarnStars[] = {GameNumber::WandDecoration, GameNumber::Crown, GameNumber::TeaParty,
                                              GameNumber::Necklace, GameNumber::Dress};

// The ranges follow the order of GameNumber. TeaParty is 14 and would fall into the last range, 10
// to 15, so it is tested first. Home and Title, 16 and 17, get the default.
const char* musicOf(GameNumber game) {
    using enum GameNumber;
    if ((game >= Bedroom && game <= PetHatching) || game == TeaParty)
        return "BG:002";
    if (game >= Necklace && game <= Dress)
        return "BG:003";
    if (game >= PonyWashing && game <= Album)
        return "BG:004";
    return "BG:001";
}

} // namespace

Scene* PBase::wrapInScene(void* data) {
    // Set before init, so that init can already read it.
    m_sceneData = data;
    if (!init())
        return nullptr;
    Scene* scene = Scene::create();
    scene->addChild(this);
    return scene;
}

bool PBase::init() {
    if (!QVLayer::init())
        return false;
    const Director& director = Director::instance();
    m_winSize = director.winSize();
    m_visibleSize = director.visibleSize();
    m_visibleOrigin = director.visibleOrigin();
    m_visibleRect = {m_visibleOrigin, m_visibleSize};

    m_topLayer = QVLayer::create();
    if (!m_topLayer)
        return false;
    m_topLayer->setPositionY(kTopLayerY);
    // Saved after the shift, so the stored position includes it.
    m_topLayer->saveCurrentPosition();
    addChild(m_topLayer, kTopLayerZ);

    // The back key acts as the home button on every screen but the home map. m_homeButton is read
    // when the key is pressed, as initHomeButton runs only later.
    if (getGameNumber() == GameNumber::Home)
        initPopupMenu();
    else
        addChild(ZBToolbar::createBackKey([this] { onClickHomeButton(m_homeButton, nullptr); }));

    initSnapshot();
    initAdsBanner();
    initNextButton();
    initFingerSprite();
    initHomeButton();
    initPhotoButton({});
    initStar({});
    return true;
}

void PBase::onEnterTransitionDidFinish() {
    QVLayer::onEnterTransitionDidFinish();
    showGameAds();
    playGameBgMusic();
}

void PBase::onExit() {
    QVLayer::onExit();
    QVUtils::hideAds();
}

std::string PBase::getGameName() const {
    return Common::getGameName(getGameNumber());
}

void PBase::playGameBgMusic() {
    Common::sound.playBackgroundMusic(musicOf(getGameNumber()));
}

void PBase::initSceneJson(const std::string& file) {
    // The first layout stays; after a failed load the pointer is still null, so another call can
    // try again.
    if (m_sceneLayout)
        return;
    m_sceneLayout = QVLayerJson1x::create(file);
    if (!m_sceneLayout)
        return;
    centreAt(m_sceneLayout, m_winSize.center());
    m_sceneLayout->saveCurrentProperties();
    addChild(m_sceneLayout, 0);
}

// A point of (0, 0) stands for the default place, which in a 960 by 640 window is (900, 320). The
// scale multiplies the one that the bar already has.
void PBase::initProgressBar(Vec2 point, float scale, const std::string& file) {
    addProgressBar(file, point == Vec2() ? Vec2(m_winSize.width - 60, m_winSize.height / 2) : point);
    if (m_progressBar)
        m_progressBar->setScale(m_progressBar->getScale() * scale);
}

void PBase::initProgressBar2(Vec2 point) {
    addProgressBar("game/json/starBar001.json",
                   point == Vec2() ? Vec2(m_winSize.width - 40, m_winSize.height / 2 - 80) : point);
    if (m_progressBar)
        m_progressBar->setRotation(-90);
}

void PBase::addProgressBar(const std::string& file, Vec2 point) {
    m_progressBar = ProgressBar::create(file);
    if (!m_progressBar)
        return;
    // The point is in window coordinates and is converted because the bar becomes a child of the
    // layout, which must exist by now.
    m_progressBar->setPosition(m_sceneLayout->convertToNodeSpace(point));
    m_sceneLayout->addChild(m_progressBar, kProgressBarZ);
}

void PBase::initPlayNpcAni() {
    for (Node* part : std::initializer_list<Node*>{m_starCounter, m_progressBar, m_photoButton}) {
        if (part)
            part->setVisible(false);
    }
    NpcTalking* talk = NpcTalking::create(m_sceneLayout, getGameNumber());
    talk->setPosition(m_winSize.center());
    talk->setNpcTalkEndCallBack([this] { onNpcTalkEndCallBack(); });
    addChild(talk, kTalkZ);

    // Moved to the top layer, the button no longer goes away with the talk, so
    // onNpcTalkEndCallBack removes it by its tag.
    if (const Handle<QVButton> skip = talk->getSkipButton(); skip && skip->isVisible()) {
        skip->removeFromParent(false);
        skip->setPosition(m_winSize.toVec2() - kSkipFromTopRight);
        m_topLayer->addChild(skip, kSkipZ, kSkipTag);
    }
}

void PBase::onNpcTalkEndCallBack() {
    // By then the talk has removed itself, and its guest can go.
    scheduleOnce("purge", 2, [](float) { purgeUnusedContent(); });
    // Comes before the photo button's sequence, which disables that button again for the 2.5 s of
    // its fade and delay.
    setEnabled(true, true);
    for (QVBase* part : std::initializer_list<QVBase*>{m_starCounter, m_progressBar}) {
        if (part) {
            part->nodeInstance()->setVisible(true);
            part->runActionFadeIn(kHudFadeSeconds);
        }
    }
    if (QVButton* photo = m_photoButton) {
        // It appears where the skip button was, under a finger that may still be tapping.
        photo->setOpacityAndChildren(0);
        photo->runAction(sequence(call([photo] { photo->setEnabled(false); }), showSelf(), fadeIn(kHudFadeSeconds),
                                  delay(2), call([photo] { photo->setEnabled(true); })));
    }
    if (Node* skip = m_topLayer->getChildByTag(kSkipTag))
        skip->removeFromParent();
}

void PBase::onClickHomeButton(Node*, QVTouchEvent*) {
    // The loading screen blocks touches but not the back key, and would refuse to take a disabled scene away.
    if (Loading::s_isLoading)
        return;
    Common::sound.play("Common:button");
    // Comes after the check above, because a refused request would leave the scene disabled.
    setEnabled(false, true);
    Director::instance().notifications().post(kGoHomeNotification);
    onGoHomeBefore();
    Loading::gotoScene(GameNumber::Home);
}

void PBase::showStarTipDialog() {
    TipDialog* tip = TipDialog::create("game/json/nostars.json");
    if (!tip)
        return;
    QVSprite* cancel = tip->getSubSprite("cancel");
    cancel->setVisible(false);
    // Every other game is itself a way to earn stars.
    if (getGameNumber() != GameNumber::Bedroom) {
        // Here the no button takes the place and picture of the hidden cancel button, and the
        // other text is shown.
        tip->getSubSprite("yes")->setVisible(false);
        QVSprite* no = tip->getSubSprite("no");
        no->setPosition(cancel->getPosition());
        no->loadSpriteTexture(cancel->getSpriteFileName());
        tip->getSubSprite("words")->setVisible(false);
        tip->getSubSprite("wordsp01")->setVisible(true);
    }
    tip->setOnOkCallBack([this](TipDialog* answered) { onStarTipDialogOkClick(answered); });
    tip->show(this, kTipZ);
}

void PBase::onStarTipDialogOkClick(TipDialog*) {
    // Ignored by gotoScene when a switch is already under way.
    Loading::gotoScene(kGamesThatEarnStars[QVUtils::randomInt(std::size(kGamesThatEarnStars))]);
}

} // namespace vellora
