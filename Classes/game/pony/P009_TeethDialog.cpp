/*
 * Shows the pony's teeth enlarged and lets the player brush the dirt off. While the tip of the
 * brush is over the teeth, each move sounds, foams and fades the dirt under the brush head a
 * little. When the last dirt has faded, the brush is locked, stars appear and the dialog closes
 * after a short delay. It can be cancelled earlier, and onClosing tells the cleaning scene whether
 * all the teeth were done.
 */
#include "game/pony/P009_TeethDialog.h"

#include "common/Common.h"
#include "common/scene/Staging.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "framework/nodes/QVSprite.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/ZBModalDialog.h"
#include "game/pony/P009_Clean.h"

namespace vellora {
namespace {

// Both ends are included, which makes five pieces of dirt.
constexpr int kFirstTooth = 2;
constexpr int kLastTooth = 6;
// The foam's user tags.
constexpr float kFoamIdle = 4004;
constexpr float kFoaming = 4005;
// In the brush's space.
constexpr Rect kBrushHead{-20, 380, 130, 150};
constexpr Vec2 kBrushTip{45, 452.5f};
constexpr float kHeldScale = 1.25f;
constexpr float kSparkleSeconds = 1.5f;
constexpr int kSparkleZ = 2000;
constexpr const char* kBrushingSound = "P009:0002";
constexpr const char* kSparkleSound = "Common:0010";

// The scales are absolute, so the node ends at 1 whatever its scale was before.
TimedAction* pulse(float step) {
    return sequence(scaleTo(step, 0.75f), scaleTo(step, 1));
}

} // namespace

bool P009_TeethDialog::init(P009_Clean* scene) {
    if (!initFromJsonFile("game/json/p009magnify.json"))
        return false;
    m_cleanScene = scene;
    // Has to come before the loop below, which measures the teeth in world coordinates. Moving the
    // dialog later would leave m_teethRect behind.
    centreAt(this, windowCentre());
    initToothbrush();

    m_foam = getSubSprite("foam");
    m_foam->setUserTag(kFoamIdle);
    m_foam->setVisible(false);
    m_foam->followNode(m_brush, {-250, 0}, false, true);
    setSubNodeOnClick(
        "cancel", [this](Node*, QVTouchEvent*) { close(); }, kNoEffect);

    for (int tooth = kFirstTooth; tooth <= kLastTooth; ++tooth) {
        QVSprite* dirt = getSubSprite(QVUtils::stringAddInt("tee", tooth, 2));
        const Rect rect = dirt->getContentRectInWorld();
        // The first rectangle is taken as it is, so that the empty initial one doesn't stretch the
        // union.
        m_teethRect = m_dirt.empty() ? rect : m_teethRect.united(rect);
        m_dirt.push_back(dirt);
    }
    return true;
}

void P009_TeethDialog::initToothbrush() {
    m_brush = getSubSprite("toothbrush");
    m_brush->saveCurrentPosition();
    m_brush->saveCurrentScale();
    m_brush->setVisible(true);
    m_brush->loadSpriteTexture(P009_Clean::getItemSpriteFileName(P009_Clean::kToothbrush));
    m_brush->noClickMoveEffect();
    m_brush->setOnTouchAble(std::bind_front(&P009_TeethDialog::onToothbrushTouchAble, this));
    m_brush->setOnWillMoveTo(std::bind_front(&P009_TeethDialog::onToothbrushTouchMoved, this));
    m_brush->setOnTouchEnded(std::bind_front(&P009_TeethDialog::onToothbrushTouchEnded, this));

    const Size window = Director::instance().winSize();
    // The brush starts 250 beyond the right edge and slides 650 to the left, so it stops 400
    // inside. In a window 1000 wide it goes from 1250 to 600.
    m_brush->setPositionWorld({window.width + 250, window.height / 2});
    // Touches are refused for the first 0.75 seconds, or a finger could grab the brush while it is
    // still sliding in.
    const auto enable = [this](bool enabled) { return call([=, this] { m_brush->setEnabled(enabled, false); }); };
    m_brush->runAction(sequence(enable(false), delay(0.5f), moveBy(0.25f, {-650, 0}), enable(true)));
}

bool P009_TeethDialog::onToothbrushTouchAble(Node*, QVTouchEvent* event) {
    // The brush glides until its centre is under the finger, wherever it was touched.
    const Vec2 toFinger = event->touch->location - m_brush->getContentRectInWorld().center();
    m_brush->runAction(spawn(moveBy(0.2f, toFinger), scaleTo(0.2f, kHeldScale)));
    return true;
}

bool P009_TeethDialog::onToothbrushTouchMoved(Node*, QVTouchEvent*) {
    // The tip is tested against the area around all the teeth, so the gaps between them foam and
    // sound as well.
    if (!m_teethRect.contains(m_brush->convertToWorldSpace(kBrushTip))) {
        Common::sound.stop(kBrushingSound);
        stopFoaming();
        return true;
    }
    Common::sound.play(kBrushingSound);
    // This runs on every move, and the tag keeps the endless pulse from being started again each
    // time.
    if (m_foam->getUserTag() == kFoamIdle) {
        m_foam->setUserTag(kFoaming);
        m_foam->setVisible(true);
        m_foam->runAction(repeatForever(pulse(0.2f)));
    }
    for (QVSprite* dirt : m_dirt) {
        // Clean teeth must be left out. Otherwise scrub would count them again, and the number
        // would no longer match the teeth that are done.
        if (dirt->getOpacity() != 0 && kBrushHead.contains(dirt->getPositionInNode(m_brush)))
            scrub(dirt);
    }
    return true;
}

void P009_TeethDialog::scrub(Node* dirt) {
    // A tooth gets its suds once and remembers them as its user object. If they couldn't be
    // created, the next stroke tries again.
    if (!dirt->getUserObject()) {
        const int belowBrush = m_brush->getLocalZOrder() - 1;
        if (ParticleSystem* suds = addParticles("particles/shuaya.plist", this, dirt->getPosition(), belowBrush)) {
            suds->runAction(repeat(pulse(0.25f), 3));
            m_brushParticles.push_back(suds);
            dirt->setUserObject(suds);
        }
    }
    // At least 5 goes per stroke, so full opacity of 255 lasts 51 strokes at most. The lower limit
    // matters: 8 less 10 would be -2, which becomes 254 as a uint8_t and makes the tooth dirty
    // again.
    const int left = std::max(dirt->getOpacity() - (QVUtils::randomInt(10) + 5), 0);
    dirt->setOpacity(static_cast<uint8_t>(left));
    // The count goes up only for a tooth that has just reached zero, and the last one ends the
    // game.
    if (left == 0 && ++m_cleanedTeeth == m_dirt.size())
        onGameFinished();
}

void P009_TeethDialog::onToothbrushTouchEnded(Node*, QVTouchEvent*) {
    m_brush->restoreSavedScale(0.25f);
    m_foam->setVisible(false);
    stopFoaming();
}

void P009_TeethDialog::stopFoaming() {
    m_foam->stopAllActions();
    // Back to idle, so that the next move over the teeth can start the pulse again. Hiding the
    // foam is left to the caller.
    m_foam->setUserTag(kFoamIdle);
}

void P009_TeethDialog::onGameFinished() {
    // Without this the player could go on brushing during the delay before the dialog closes.
    m_brush->setMoveAble(false);
    stopFoaming();
    m_foam->setVisible(false);
    for (ParticleSystem* suds : m_brushParticles) {
        suds->stopAllActions();
        suds->setVisible(false);
    }
    onPlayTwinkleEffect();
    runActionDelay(kSparkleSeconds, [this] {
        Common::sound.play(kSparkleSound);
        close();
    });
}

void P009_TeethDialog::onPlayTwinkleEffect() {
    addParticles("particles/yellowstar.plist", this, getContentSize().center(), kSparkleZ);
    Common::sound.play(kSparkleSound);
}

void P009_TeethDialog::close() {
    // Outside a modal dialog there is nothing to close, and the call has no effect.
    if (auto* modal = dynamic_cast<ZBModalDialog*>(getParent()))
        modal->close();
}

void P009_TeethDialog::onClosing() {
    m_brush->setMoveAble(false);
    // Also reached after a cancel, when fewer teeth have been counted and the scene is told false.
    m_cleanScene->onTeethDialogClosed(m_cleanedTeeth == m_dirt.size());
}

} // namespace vellora
