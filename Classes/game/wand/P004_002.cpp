/*
 * Has the player trace a random pattern with the wand and rewards her with a magic pet. init takes
 * over the wand, picks pattern and pet, then builds the drawing layers, the chain of points and
 * the tool, in that order. While she traces, update repaints the strokes through the pattern's
 * mask into m_trace. finishLine ends the tracing and, after a short celebration, complteGame
 * reveals and unlocks the pet chosen at the start.
 */
#include "game/wand/P004_002.h"

#include "common/Common.h"
#include "common/characters/Pet.h"
#include "common/rewards/ProgressBar.h"
#include "common/saves/GameManager.h"
#include "common/scene/Idling.h"
#include "common/scene/PLoader.h"
#include "common/scene/Staging.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/render/RenderTarget.h"
#include "framework/canvas/QVCanvas.h"
#include "framework/canvas/QVPen.h"
#include "framework/skeleton/QVSkeletonAnimation.h"
#include "framework/skeleton/QVSkeletonDataCache.h"
#include "framework/utils/QVUtils.h"
#include "game/wand/SpritePoint.h"
#include "game/wand/WandRoom.h"

namespace vellora {

namespace {

constexpr int kFirstPet = 9;
// Both ends count, so a last pet of 12 would give 4: pets 9, 10, 11 and 12.
constexpr int kPetCount = Pet::kLastMagicPet - kFirstPet + 1;
constexpr float kPenSize = 3.4f;
constexpr float kSecondsUntilBreathing = 3;
constexpr int kFinishedLineZ = 100;
constexpr int kFlashZ = 500;
constexpr int kPetZ = 100;
constexpr Vec2 kPetRise{0, 200};
constexpr float kPetScale = 0.8f;
/// The bar only carries the stars to the reward.
constexpr Vec2 kBarOutOfSight{-100, -100};

const PLoader kLoader(GameNumber::SpellTracing, &P004_002::createScene);

} // namespace

bool P004_002::init() {
    // Adopting takes over the reference added by P004_001 without adding another, and the handle
    // drops it when init returns. m_tool is a plain pointer, so the wand needs another owner, such
    // as a parent node, by then.
    const auto tool = Handle<QVLayer>::adopt(static_cast<QVLayer*>(m_sceneData));
    m_tool = tool;
    QVUtils::randomize();
    m_pattern = QVUtils::randomInt(kPatternCount) + 1;
    m_petNumber = kFirstPet + QVUtils::randomInt(kPetCount);
    // Pattern 2 gives "line002_check_". Both prefixes must be set before the points are built, as
    // pointAt and initPointSprite form node names from them.
    m_checkPrefix = formatText("line00%d_check_", m_pattern);
    m_pointPrefix = formatText("line00%d_pt", m_pattern);
    if (!m_tool || !PBase::init())
        return false;

    const std::string pet = Pet::magicPetStem(m_petNumber);
    // Loaded now under the number that summonPet uses at the end.
    QVSkeletonDataCache::getInstance()->addSkeletonData(pet + ".json", pet + ".atlas");
    initSceneJson("game/json/p004_02.json");
    initCanvas();
    initPointSprite();
    initTool();
    scheduleUpdate();

    m_sceneLayout->getSubNode("glitter")->runAction(glowing(1.5f));
    wand::uncorkBottles(*m_sceneLayout);
    wand::windClock(*m_sceneLayout);
    m_sceneLayout->getSubSkeleton("aniCircle")->playAnimation("aniCircle", true);
    runActionDelay(kSecondsUntilBreathing, [this] {
        // Looked up when the delay ends, so a player who has already touched the wand gets no
        // prompt.
        if (!m_touched)
            playBigSamllAnimation();
    });
    return true;
}

void P004_002::initCanvas() {
    m_mask = m_sceneLayout->getSubSprite(formatText("line00%d_b", m_pattern));
    m_mask->setVisible(false);
    m_mask->saveCurrentPosition();
    // Multiplying is what confines the strokes to the pattern when update paints the mask over
    // them.
    m_mask->setBlendFunc(kBlendMultiply);
    const Size size = m_mask->getContentScaleSize();

    m_canvas = QVCanvas::create(size.width, size.height);
    centreAt(m_canvas, m_mask->getPosition());
    // The canvas doesn't draw from touches by itself, and it stays hidden: its strokes reach the
    // screen only through m_trace.
    m_canvas->setTouchDrawEnabled(false);
    m_canvas->setTouchDrawOutside(true);
    m_canvas->setVisible(false);
    m_canvas->saveCurrentPosition();
    m_mask->getParent()->addChild(m_canvas);
    m_canvas->setPen(QVPen::create("pen/solid_brush.png"));
    m_canvas->getPen()->setPenSize(kPenSize);

    m_outline = m_sceneLayout->getSubSprite(formatText("line00%d_a", m_pattern));
    m_outline->setVisible(true);
    fadeCallBack();
    m_outline->saveCurrentPosition();
    m_outline->runAction(bobbing(0.5f, 5));

    // As large as the mask and centred on it, so that what visitNode paints in the middle lines up
    // with the pattern on screen. Fractions of the size are cut off by the casts.
    m_trace = RenderTarget::create(static_cast<int>(size.width), static_cast<int>(size.height));
    centreAt(m_trace, m_mask->getPosition());
    m_trace->getTexture()->setSmooth(true);
    m_outline->getParent()->addChild(m_trace, m_outline->getLocalZOrder() + 1);
}

void P004_002::fadeCallBack() {
    m_outline->setOpacity(0);
    m_outline->runAction(fadeIn(1));
}

void P004_002::update(float) {
    // Rebuilt from nothing each frame. The strokes must be painted before the mask, which
    // multiplies what is already there. visitNode moves both nodes to the middle of the target, so
    // their saved positions are put back afterwards.
    m_trace->beginWithClear();
    visitNode(m_canvas);
    visitNode(m_mask);
    m_trace->end();
    m_canvas->restoreSavedPosition();
    m_mask->restoreSavedPosition();
}

void P004_002::visitNode(Node* node) {
    // A hidden node would not be painted, so it is shown just for this call.
    node->setVisible(true);
    node->setPosition(m_canvas->getCanvasSize().center());
    m_trace->paint(*node);
    node->setVisible(false);
}

void P004_002::initPointSprite() {
    SpritePoint* previous = nullptr;
    for (int number = 1; number <= kPointCount; ++number) {
        const std::string name = QVUtils::stringAddInt(m_pointPrefix, number, 3);
        SpritePoint* point = SpritePoint::create(m_sceneLayout->getSubSprite(name)->getSpriteFileName());
        // The new point takes the placeholder's name and image. pointAt asks for a SpritePoint, so
        // it can find the points only after this loop has replaced them.
        m_sceneLayout->replaceSubNode(name, point);
        point->number = number;
        // Links the points both ways in order of number; the first has no previous point.
        point->previous = previous;
        if (previous)
            previous->next = point;
        previous = point;
    }
    m_currentPoint = pointAt(1);
}

SpritePoint* P004_002::pointAt(int number) const {
    return m_sceneLayout->findSubNode<SpritePoint>(QVUtils::stringAddInt(m_pointPrefix, number, 3));
}

void P004_002::finishLine(const Touch& touch) {
    // The line is completed while the finger is still down, so the touch is ended here by hand
    // before the wand is hidden and locked.
    m_tool->endThisTouch(&touch);
    m_tool->setVisible(false);
    m_tool->setMoveAble(false);
    m_trace->setVisible(false);
    m_outline->setVisible(false);

    m_finishedLine = QVSprite::create(m_mask->getSpriteFileName());
    m_finishedLine->setPosition(m_mask->getSavedPosition());
    m_finishedLine->setScale(m_mask->getScale());
    m_mask->getParent()->addChild(m_finishedLine, kFinishedLineZ);
    // Holds its own copy of the pointer, because the smoke burst runs long after this method has
    // returned.
    const auto burst = [line = m_finishedLine](const char* file) {
        addParticles(file, line->getParent(), line->getPosition(), wand::kMagicZ);
    };
    burst("particles/twinkle04.plist");

    // Six pulses of 0.15 seconds take 0.9, and with the delay of 1.3 complteGame follows after
    // about 2.2 seconds. The last pulse returns the line to a scale of 1.
    std::vector<TimedAction*> pulses;
    for (const float scale : {1.2f, 0.8f, 1.2f, 0.8f, 1.2f, 1.0f})
        pulses.push_back(scaleTo(0.15f, scale));
    m_finishedLine->runAction(sequence(sequence(pulses), call([burst] { burst("particles/smoke.plist"); }), delay(1.3f),
                                       call([this] { complteGame(); })));
}

void P004_002::complteGame() {
    unscheduleUpdate();
    Common::sound.play("P004:0008");
    Node* flash = ColorLayer::create(kWhite);
    addChild(flash, kFlashZ);
    // Full white for half a second covers the switch from the finished line to the light and the
    // pet, then it fades.
    flash->runAction(sequence(delay(0.5f), fadeOut(0.5f), hideSelf()));

    Node* light = m_sceneLayout->getSubNode("light");
    light->setVisible(true);
    light->runAction(glowing(0.8f));
    summonPet();

    initProgressBar(kBarOutOfSight);
    // The wand's tag holds the stars earned in P004_001, set there just before the change of
    // scene.
    m_progressBar->setProgressStarNum(m_tool->getTag());
    // Unlocks the pet even if summonPet could not create it, as that method returns quietly in
    // such a case.
    GameManager::sharedGameManager()->setPetsUnLock(m_petNumber);
    m_finishedLine->setVisible(false);
    showNextButton();
    scheduleOnce("gameOver", 3, std::bind_front(&P004_002::gameOverCallBack, this));
}

void P004_002::summonPet() {
    Pet* pet = Pet::create(m_petNumber);
    if (!pet)
        return;
    pet->setPosition(pet->getPosition() + kPetRise);
    pet->setScale(kPetScale);
    // Saved after scaling, so that 0.8 counts as the pet's resting scale from here on.
    pet->saveCurrentScale();
    m_sceneLayout->getSubNode("magicPet")->addChild(pet, kPetZ);
    playItemBounceEffect(pet, 0.15f);
    pet->setPetClickEvent();
    pet->setLightVisible(false);
    pet->runAction(bobbing(0.5f, 10));
}

void P004_002::saveNodeIntoAtlas() {
    // Files the picture under the pet that was summoned, using the number drawn in init.
    setNodeIntoAtlas(AtlasType::Pet, m_petNumber);
}

} // namespace vellora
