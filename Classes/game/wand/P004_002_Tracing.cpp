/*
 * Lets the player trace a pattern by dragging the wand tool from point to point while its path is
 * drawn on the canvas. initTool sets up the tool, the hint and the first check area, and the touch
 * handlers do the rest. A move inside an open area draws; coming near the next point advances
 * m_index and m_currentPoint together and opens another area, until finishLine takes over at
 * kPointCount. Letting go earlier sets the tool back.
 */
#include "game/wand/P004_002.h"

#include "common/Common.h"
#include "common/scene/Idling.h"
#include "common/scene/Staging.h"
#include "engine/actions/Actions.h"
#include "framework/canvas/QVCanvas.h"
#include "framework/utils/QVUtils.h"
#include "game/wand/SpritePoint.h"

#include <cmath>

namespace vellora {

namespace {

constexpr int kToolZ = 1000;
constexpr Vec2 kToolStart{500, 200};
constexpr float kSecondsUntilDraggable = 1.5f;
constexpr const char* kHintTimer = "hint";
constexpr float kHintInterval = 7;
/// A step that ends further than this from the last stroke draws nothing.
constexpr float kLongestStep = 120;
/// How near to a point the tool must come, along each axis.
constexpr float kReach = 80;
constexpr int64_t kPointPause = 50;
/// A tool that is let go of falls back by so many points.
constexpr int kSetback = 2;

} // namespace

void P004_002::initTool() {
    m_tool->removeFromParent();
    m_canvas->getParent()->addChild(m_tool, kToolZ);
    m_tool->setPosition(kToolStart);
    m_tool->setCustomizeTouchRect(m_tool->getSelfRectInNode());
    m_tool->noClickMoveEffect();
    // The pulse and onToolTouchAble return to this scale, and an early release returns to this
    // position, so it has to be saved after setPosition.
    m_tool->saveCurrentScale();
    m_tool->saveCurrentPosition();
    m_tool->setOnTouchAble(std::bind_front(&P004_002::onToolTouchAble, this));
    m_tool->setOnMoving(std::bind_front(&P004_002::onToolMoving, this));
    m_tool->setOnTouchEnded(std::bind_front(&P004_002::onToolTouchEnded, this));
    // A touch would stop the fade halfway.
    m_tool->setMoveAble(false);
    m_tool->runAction(bobbing(1, 5));
    m_tool->runActionFadeIn(1, 0.5f, true, 2);
    runActionDelay(kSecondsUntilDraggable, [this] {
        m_tool->setMoveAble(true);
        Node* halo = m_tool->getChildByName("wand_a");
        halo->setOpacity(255);
        halo->runAction(glowing(0.8f));
    });

    m_hint = m_sceneLayout->getSubSprite(QVUtils::stringAddInt("hint", m_pattern, 2));
    m_hint->setVisible(true);
    m_hint->setOpacity(0);
    Common::sound.play("P004:0015");
    schedule(kHintTimer, 0, std::bind_front(&P004_002::nextPromptUpdate, this));
    openCheckArea(1);
}

void P004_002::nextPromptUpdate(float) {
    // The first call comes from the zero-interval timer and sets the same key to 7 seconds; later
    // calls leave the timer alone. Three flashes of 1.2 seconds end after 3.6, well before the
    // next call.
    if (m_hintCount++ == 0)
        schedule(kHintTimer, kHintInterval, std::bind_front(&P004_002::nextPromptUpdate, this));
    m_hint->runAction(repeat(sequence(fadeIn(0.35f), delay(0.5f), fadeOut(0.35f)), 3));
}

void P004_002::playBigSamllAnimation() {
    // scaleTo takes absolute values, so the steps are multiples of the saved scale. The last one
    // returns to it, which lets the 3.3-second cycle repeat without a jump.
    const float scale = m_tool->getSavedScale();
    m_tool->runAction(repeatForever(sequence(delay(0.3f), scaleTo(0.5f, 1.05f * scale), scaleTo(1, 0.95f * scale),
                                             scaleTo(1, 1.05f * scale), scaleTo(0.5f, scale))));
}

void P004_002::openCheckArea(int number) {
    m_reachedAreas.emplace_back(m_sceneLayout->getSubLayer(QVUtils::stringAddInt(m_checkPrefix, number, 3)));
}

bool P004_002::onToolTouchAble(Node*, QVTouchEvent* event) {
    m_touched = true;
    // Tool minus finger in canvas space: with the tool at (300, 200) and the finger at (320, 150)
    // the offset is (-20, 50), so the stroke follows the tool.
    m_canvas->setTouchDrawOffset(m_tool->getPositionInNode(m_canvas) -
                                 m_canvas->convertToNodeSpace(event->touch->location));
    // The pulse may be stopped in mid-step, hence the restored scale.
    m_tool->stopAllActions();
    m_tool->restoreSavedScale();
    Common::sound.play("Common:0040");
    return true;
}

void P004_002::onToolMoving(Node*, QVTouchEvent* event) {
    // By index, since reaching a point adds an area.
    for (size_t index = 0; index < m_reachedAreas.size(); ++index) {
        QVLayer* area = m_reachedAreas[index];
        if (!area->getSelfRectInNode().contains(m_tool->getPositionInNode(area)))
            continue;
        unschedule(kHintTimer);
        Common::sound.play("P004:0007");
        if (std::exchange(m_firstStrokePending, false)) {
            beginFirstStroke(*event->touch);
            continue;
        }
        // m_lastToolPosition stays as it is here, so after a jump drawing resumes once the tool is
        // back within 120 of the last stroke.
        if (distanceBetween(m_tool->getPosition(), m_lastToolPosition) > kLongestStep)
            return;
        m_lastToolPosition = m_tool->getPosition();
        m_canvas->doTouchMoved(*event->touch);
        if (!reachesNextPoint())
            continue;
        if (++m_index == kPointCount)
            return finishLine(*event->touch);
        openCheckArea(m_index);
        // The point has to move on with m_index, because reachesNextPoint compares the two;
        // marking it done lets its successor be reached.
        m_currentPoint = m_currentPoint->next;
        m_currentPoint->done = true;
    }
    showLineSparkle();
}

void P004_002::beginFirstStroke(const Touch& touch) {
    // The starting point counts as reached, or the previous->done test would block the second one.
    m_currentPoint->done = true;
    m_canvas->doTouchBegan(touch);
    m_lastToolPosition = m_tool->getPosition();
    m_outline->stopAllActions();
    m_outline->restoreSavedPosition();
}

bool P004_002::reachesNextPoint() const {
    const SpritePoint* point = m_currentPoint->next;
    const Vec2 way = point->getPosition() - m_tool->getPosition();
    // Each axis is tested alone: 70 across and 75 up is near enough, though the straight distance
    // is about 103. canClick comes last, so it is asked only when all else holds.
    return std::abs(way.x) <= kReach && std::abs(way.y) <= kReach && !point->done && point->previous->done &&
           m_currentPoint->number == m_index && QVUtils::canClick("moveTool", kPointPause);
}

void P004_002::showLineSparkle() {
    if (m_lineSparkle)
        return;
    Node* handles = m_tool->getChildByName("wandw");
    m_lineSparkle = addParticles("particles/line.plist", handles, handles->getChildByName("001_0")->getPosition(), 0,
                                 ParticleSystem::PositionType::Free);
}

void P004_002::onToolTouchEnded(Node*, QVTouchEvent* event) {
    m_canvas->doTouchEnded(*event->touch);
    // Emptying the member lets the next drag make a new sparkle.
    if (const Handle<Node> sparkle = std::exchange(m_lineSparkle, {}).get())
        sparkle->removeFromParent();
    if (m_index == kPointCount)
        return;

    playBigSamllAnimation();
    // With m_index at 5 the tool jumps to pointAt(3); at 1 or 2 it goes back to its saved start
    // instead. m_index itself is not lowered.
    if (m_index > kSetback) {
        m_tool->setPosition(pointAt(m_index - kSetback)->getPosition());
        Common::sound.play("P004:0016");
    } else {
        m_tool->restoreSavedPosition(0.2f);
    }
}

} // namespace vellora
