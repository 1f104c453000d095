/*
 * Shows the letter and leads on to the title screen. Once the scene's transition is over the paper
 * flies in, and its arrival starts both a gentle breathing and the reading time. The end of that
 * time and a tap both lead to gotoTitle.
 */
#include "game/opening/Letter.h"

#include "common/Common.h"
#include "common/scene/SceneOf.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVSprite.h"
#include "framework/utils/QVUtils.h"
#include "game/opening/Welcome.h"

namespace vellora {
namespace {

constexpr Vec2 kPaperPlace{681, 384};
constexpr float kArrivalSeconds = 0.5f;
// Counted from the paper's arrival, so the switch comes 3.5 seconds after it starts to move.
constexpr float kReadingSeconds = 3;
constexpr float kBreathScale = 0.95f;

} // namespace

Scene* Letter::scene() {
    return sceneOf<Letter>();
}

bool Letter::init() {
    if (!QVLayer::init())
        return false;
    m_letterLayout = addCentredLayout(*this, "game/json/letter.json");
    // On failure sceneOf returns a scene without this layer.
    if (!m_letterLayout)
        return false;
    m_letterLayout->noClickMoveEffect()->setOnClick(std::bind_front(&Letter::onClickScene, this));
    return true;
}

void Letter::onEnterTransitionDidFinish() {
    QVLayer::onEnterTransitionDidFinish();
    playPaperAni();
}

void Letter::playPaperAni() {
    Common::sound.play("Home:0016_princess");
    m_letterLayout->getSubSprite("paper")->runAction(
        sequence(spawn(backOut(moveTo(kArrivalSeconds, kPaperPlace)), backOut(scaleTo(kArrivalSeconds, 1))),
                 callWithNode([this](Node* paper) { onPaperMoveEnded(paper); })));
    m_letterLayout->playAllAnimation();
}

void Letter::onPaperMoveEnded(Node* paper) {
    paper->stopAllActions();
    // Width and height take turns at 0.95, a second each.
    paper->runAction(repeatForever(sequence(scaleTo(1, kBreathScale, 1), scaleTo(1, 1, kBreathScale))));
    runAction(sequence(delay(kReadingSeconds), call([this] { gotoTitle(); })));
}

void Letter::onClickScene(Node*, QVTouchEvent*) {
    m_letterLayout->stopAllActions();
    // A second tap during the fade finds the layout disabled.
    m_letterLayout->setEnabled(false);
    gotoTitle();
}

void Letter::gotoTitle() {
    // A timed switch that fell due during the fade would replace the title screen by a second one.
    stopAllActions();
    QVUtils::showScene(Welcome::scene(), Welcome::kFadeSeconds, kWhite);
}

} // namespace vellora
