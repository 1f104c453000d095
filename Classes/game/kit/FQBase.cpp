/*
 * Takes a creation from the workshop to its show. Each frame the star tests feed the progress bar,
 * and the first star brings out the next button. leadToShow then closes the design and, after a
 * delay, readyToShow loads the show layer; from then on the next button goes to the base class.
 * m_designFinished and m_showLayer mark these stages, and m_sceneLayout points at the workshop
 * throughout, apart from the moment of loading. Stored creations are counted in the settings under
 * the game's name.
 */
#include "game/kit/FQBase.h"

#include "common/Common.h"
#include "common/characters/PrincessModel.h"
#include "common/rewards/ProgressBar.h"
#include "engine/actions/Actions.h"
#include "engine/storage/Settings.h"
#include "framework/nodes/QVButton.h"
#include "framework/utils/QVUtils.h"
#include "game/kit/FQScrollBase.h"
#include "game/kit/FQUtility.h"

#include <algorithm>

namespace vellora {
namespace {

constexpr const char* kShowFile = "game/json/DIYShow.json";
constexpr const char* kFinishSparkle = "particles/twinkle02.plist";
constexpr float kSecondsToShow = 2;
constexpr int64_t kNextDebounceMilliseconds = 2000;
constexpr float kFingerSpeed = 300;
constexpr int kShowSparkleZ = 100;
constexpr Vec2 kHaloAboveFeet{0, 400};
constexpr int kLastDiyPlace = 14;

// The category level maps to 1 and every other level to 2, so all item lists share one background
// and one window.
std::string nameOfLevel(const char* prefix, int level) {
    return QVUtils::stringAddInt(prefix, level == FQScrollBase::kCategoryLevel ? 1 : 2, 1);
}

} // namespace

bool FQBase::initWithJsonLayerPath(const std::string& file) {
    if (!PBase::init())
        return false;
    QVUtils::randomize();
    initSceneJson(file);
    if (!m_sceneLayout)
        return false;
    initStarBar();
    initProgressBar();
    loadSounds();
    initPlayNpcAni();
    initDiyParticle();

    // The handle keeps the finger alive between leaving the layout and joining the scene, as
    // m_fingerNode is a plain pointer. Once outside, its z-order counts against the layout as a
    // whole.
    const Handle<Node> finger = m_fingerNode = m_sceneLayout->getSubNode("finger");
    finger->removeFromParent(false);
    addChild(finger, kFrontZ);
    m_diyCounter = getDIYNumber();
    return true;
}

void FQBase::initStarBar() {
    m_sceneLayout->getSubNode("star_bar")->removeFromParent();
}

std::string FQBase::getMenuBackgroundInLayout(int level) const {
    return m_sceneLayout->getSubSprite(nameOfLevel("scrollBar_bg_level_", level))->getSpriteFileName();
}

Rect FQBase::getMenuWindowInLayout(int level) const {
    return m_sceneLayout->getSubLayer(nameOfLevel("scroll_level_", level))->getBoundingBox();
}

void FQBase::onEnter() {
    PBase::onEnter();
    scheduleUpdate();
}

void FQBase::onExit() {
    unscheduleUpdate();
    PBase::onExit();
}

void FQBase::update(float) {
    updateStarState();
}

// The tests run in rising order and do not depend on each other, so the highest one met is set
// last; meeting only the third asks for three stars at once.
void FQBase::updateStarState() {
    if (testConditionToOneStar())
        m_progressBar->setProgressStarNum(1);
    if (testConditionToTwoStar())
        m_progressBar->setProgressStarNum(2);
    if (testConditionToThreeStar())
        m_progressBar->setProgressStarNum(3);
    if (!m_nextButton->isVisible() && m_progressBar->getStarNum() > 0)
        showNextButton();
}

void FQBase::onClickNextButton(Node* node, QVTouchEvent* event) {
    if (!QVUtils::canClick("nextbutton", kNextDebounceMilliseconds))
        return;
    // Between the first press and the show neither branch applies, so a press then does nothing.
    if (m_showLayer) {
        PBase::onClickNextButton(node, event);
    } else if (!m_designFinished) {
        Common::sound.play("Common:button");
        Common::sound.play("Common:0033");
        playParticle(kFinishSparkle, this, m_winSize.center(), kFrontZ);
        leadToShow();
    }
}

// Both kinds of next button end here, and the flag lets only the first call through, so the show
// is scheduled once.
void FQBase::leadToShow() {
    // The debounce goes by the wall clock, which runs on in the background while the wait for the show does not.
    if (std::exchange(m_designFinished, true))
        return;
    m_nextButton->setEnabled(false);
    onDesignFinished();
    runAction(sequence(delay(kSecondsToShow), call([this] { readyToShow(); })));
}

void FQBase::readyToShow() {
    // Ends the star tests, so the score stands from here on.
    unscheduleUpdate();
    // The base loads a layout only while it has none.
    QVLayerJson1x* workshop = std::exchange(m_sceneLayout, nullptr);
    initSceneJson(kShowFile);
    m_showLayer = std::exchange(m_sceneLayout, workshop);
    // The show covers it, so drawing it would only cost time.
    workshop->setVisible(false);
    m_nextButton->setEnabled(true);
    Common::sound.play("Common:0009");

    // The show file must load and hold "role", whose place and z-order are read here, before
    // putOnStage replaces it.
    const Node* role = m_showLayer->getSubNode("role");
    Node* stage = role->getParent();
    playParticle("particles/p011back.plist", stage, stage->convertToWorldSpace(role->getPosition() + kHaloAboveFeet),
                 role->getLocalZOrder() - 1);
    playParticle("particles/show02.plist", m_showLayer,
                 m_showLayer->convertToWorldSpace(m_showLayer->getContentSize().center()), kShowSparkleZ);

    m_showLayer->noClickMoveEffect();
    m_showLayer->setOnClick([this](Node* node, QVTouchEvent* event) { onClickShowDiyLayer(node, event); });
}

void FQBase::putOnStage(PrincessModel* princess, float cheerWait) {
    m_showLayer->replaceSubNode("role", princess);
    princess->playNormalSkeletonAniTimer(true);
    princess->setPrincessModelClickEvent();
    playDiyShowPrincessAni(princess, cheerWait);
}

void FQBase::onClickShowDiyLayer(Node* node, QVTouchEvent* event) {
    playParticle("particles/show.plist", node->getParent(), event->touch->location, kShowSparkleZ);
}

void FQBase::fingerTips(Node* node) {
    hideFingerTips(m_fingerSprite);
    showFingerTips(m_fingerSprite, FQUtility::WorldPosition(node),
                   FQUtility::WorldPosition(m_sceneLayout->getSubNode("deco_0")), 1, kFingerSpeed);
}

Node* FQBase::getChildrenByCondition(const Node* node, const std::function<bool(Node*)>& condition) {
    const auto found = std::ranges::find_if(node->getChildren(), condition);
    return found == node->getChildren().end() ? nullptr : found->get();
}

int FQBase::getDIYNumber(const std::string& gameName) {
    return Settings::instance().getInt(gameName);
}

void FQBase::setDIYNumber(int count) {
    Settings::instance().setInt(getGameName(), count);
}

// m_diyCounter is both the count and the next free place. At 14 the creation goes to place 14 and
// the count becomes 15. The next call finds 15, has coverFirstWhenOverflow make room, is clamped
// to 14 and ends at 15 again. An override must therefore free the last place, or the creation
// stored there is written over.
void FQBase::saveDIY() {
    if (m_diyCounter > kLastDiyPlace)
        coverFirstWhenOverflow();
    m_diyCounter = std::clamp(m_diyCounter, 0, kLastDiyPlace);
    saveDIYContent(m_diyCounter);
    setDIYNumber(++m_diyCounter);
}

FQSkeletonAnimationHelper* FQBase::createSkeletonAnimation(const std::string& json, const std::string& atlas,
                                                           const std::string& name, const std::string& nodeName) {
    auto* helper = FQSkeletonAnimationHelper::createWithFileAndTarget(json, atlas, m_sceneLayout->getSubNode(nodeName));
    // A failed load leaves the map as it was; a repeated name replaces the earlier entry.
    if (helper)
        m_skeletonAnimations[name] = helper;
    return helper;
}

FQSkeletonAnimationHelper* FQBase::skAnimation(const std::string& name) const {
    const auto found = m_skeletonAnimations.find(name);
    return found == m_skeletonAnimations.end() ? nullptr : found->second.get();
}

QVSprite* FQBase::createNextStepButton(const std::string& file) {
    QVSprite* button = QVSprite::create(file);
    if (!button)
        return nullptr;
    const Size size = button->getContentSize();
    button->setPosition(m_winSize.width - size.width, size.height);
    button->setOnClick([this](Node* node, QVTouchEvent*) {
        node->setVisible(false);
        FQUtility::playParticle(this, kFinishSparkle, m_winSize.center());
        leadToShow();
    });
    addChild(button, kFrontZ);
    return button;
}

void FQBase::restoreSpriteState(QVSprite* sprite, float seconds, TimedAction* then) {
    sprite->restoreSavedPosition(seconds);
    sprite->restoreSavedScale(seconds);
    if (seconds > 0) {
        sprite->setMoveAble(false);
        // The z-order comes back only on arrival, so the sprite keeps its present one on the way,
        // and dragging returns after that. resumeMoveble turns dragging on whatever its state was
        // before.
        sprite->runAction(sequence(delay(seconds), call([sprite] { sprite->restoreSavedZOrder(); }),
                                   callWithNode(resumeMoveble), then));
        return;
    }
    sprite->restoreSavedZOrder();
    if (then)
        sprite->runAction(then);
}

// Nodes that are not a QVBase are passed over.
void FQBase::resumeMoveble(Node* node) {
    if (QVBase* base = QVBase::convertToQVBase(node))
        base->setMoveAble(true);
}

} // namespace vellora
