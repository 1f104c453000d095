/*
 * Moves the grooming on with the dryer, the comb, the scissors and the toothbrush. A handler gets
 * the dragged list icon, looks at the tool attached to it, and does nothing until that tool
 * reaches its part of the pony. Then it switches off dragging and, except for the toothbrush,
 * which opens the teeth dialog, lets a sequence of actions on the icon carry the tool. The work
 * ends in moveBackToolItem. Drying comes before combing, because it clears the showered state and
 * enables the comb.
 */
#include "game/pony/P009_Clean.h"

#include "common/Common.h"
#include "common/characters/HorseModel.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVSprite.h"
#include "framework/utils/QVUtils.h"

namespace vellora {
namespace {

// Fractions of the pony's rectangle.
constexpr Rect kDryerZone{0.25f, 0.5f, 0.45f, 0.5f};
constexpr Vec2 kDryerPlace{0.7f, 0.75f};
constexpr Rect kManeZone{0.1f, 0.6f, 0.3f, 0.4f};
constexpr Vec2 kCombStart{0.35f, 0.95f};
// Moves relative to the last point, as fractions of the pony's size. From kCombStart at (0.35,
// 0.95) the comb goes to (0.1, 0.75) and then to (0.05, 0.35).
constexpr Vec2 kCombStrokes[] = {{-0.25f, -0.2f}, {-0.05f, -0.4f}};
constexpr Rect kMouthZone{0.25f, 0.56f, 0.2f, 0.15f};

constexpr const char* kDryerSound = "P009:0005";
constexpr const char* kCombSound = "P009:0006";
constexpr const char* kSnipSound = "P009:0009";
constexpr float kDryingSeconds = 3;
constexpr float kSnipSeconds = 1.05f;
constexpr float kSnipAngle = 15;
constexpr Vec2 kBelowTuft{0, -25};

/// A snipping starts at `start` from the scissors, and flies by `least` plus a random part of `spread`.
struct FurFlight {
    Vec2 start, least, spread;
};
// The first kind flies 200 to 300 across and -30 to 30 up. The third has a negative spread across,
// so it flies 300 to 400 to the left.
constexpr FurFlight kFurFlights[] = {
    {{20, 10}, {200, -30}, {100, 60}},
    {{0, -25}, {-30, -250}, {60, -100}},
    {{-20, 25}, {-300, 0}, {-100, 60}},
};
constexpr int kFurKinds = std::size(kFurFlights);

// The random part is drawn from the size of the spread and gets its sign back afterwards, so -100
// gives a whole number between -100 and 0.
float randomPartOf(float spread) {
    const auto part = static_cast<float>(QVUtils::randomInt(std::abs(static_cast<int>(spread))));
    return spread < 0 ? -part : part;
}

// The target is converted to the parent's space when the action is built, not when it starts, so
// the parent must stay where it is in between.
TimedAction* moveToWorld(const Node* node, float seconds, Vec2 world) {
    return moveTo(seconds, node->getParent()->convertToNodeSpace(world));
}

} // namespace

void P009_Clean::handleHairdryerMovement(QVSprite* icon) {
    if (!partOfHorse(kDryerZone).contains(toolOf(icon)->getPositionWorld()))
        return;
    // Besides stopping the drag, this tells onToolItemTouchEnded to leave the icon alone when the
    // finger lifts. Otherwise the tool would be sent back in the middle of the drying.
    icon->setMoveAble(false);
    onPlayHairDryerAnimation(icon);
}

void P009_Clean::onPlayHairDryerAnimation(QVSprite* icon) {
    const auto switchOn = [this, dryer = toolOf(icon)] {
        QVSprite* wind = QVSprite::create(std::string(kPictures) + "/wind.png");
        // With the anchor in the middle of its right edge, the wind blows to the left from the
        // dryer's left side.
        wind->setAnchorPoint({1, 0.5f});
        wind->setPosition(0, 0.7f * dryer->getContentSize().height);
        wind->runAction(repeatForever(sequence(delay(0.5f), hideSelf(), delay(0.5f), showSelf())));
        dryer->addChild(wind);
        // moveBackToolItem reaches the wind through this user object, to stop and hide it.
        dryer->setUserObject(wind);
        m_horse->playHairdryerAnimationInCleanGame(!m_combDone);
        Common::sound.play(kDryerSound);
    };
    // The dryer travels for one second and blows for three, so onHairDried runs about four seconds
    // after the hit.
    icon->runAction(sequence(moveToWorld(icon, 1, pointOfHorse(kDryerPlace)), call(switchOn), delay(kDryingSeconds),
                             call([=, this] { onHairDried(icon); })));
}

void P009_Clean::onHairDried(QVSprite* icon) {
    toolOf(icon)->removeAllChildren();
    // A pony that is already dry skips all of this, and the dryer just goes back. The showered
    // state has to be cleared before the tool returns, since onToolItemBack disables the comb
    // while it is set.
    if (m_horse->isShowered()) {
        m_horse->setShowered(false);
        // Hair that has been combed once stays tidy, however often the pony is washed and dried
        // again.
        if (!m_combDone)
            m_horse->setMessy(true);
        enableCombTool(true);
        if (m_dryerState == Chore::Waiting) {
            m_dryerState = Chore::Done;
            playCleanParticle();
        }
    }
    moveBackToolItem(icon);
    Common::sound.stop(kDryerSound);
    checkGameFinished();
}

void P009_Clean::handleCombMovement(QVSprite* icon) {
    if (!partOfHorse(kManeZone).contains(toolOf(icon)->getPositionWorld()))
        return;
    icon->setMoveAble(false);
    onPlayCombAnimation(icon);
}

void P009_Clean::onPlayCombAnimation(QVSprite* icon) {
    const Vec2 size = m_horse->getContentRectInWorld().size().toVec2();
    // Called twice while this method is still running, so capturing by reference is enough. The
    // two calls take 1.25 and 1.5 seconds, 2.75 in all.
    const auto stroke = [&](float secondsToStart) {
        return sequence(moveToWorld(icon, secondsToStart, pointOfHorse(kCombStart)),
                        moveBy(0.5f, kCombStrokes[0] * size), moveBy(0.5f, kCombStrokes[1] * size));
    };
    const auto finish = [this, icon] {
        m_horse->setMessy(false);
        // The exchange sets the flag and returns its old value, so the particles and the check for
        // the end of the game come with the first combing only.
        if (!std::exchange(m_combDone, true)) {
            playCleanParticle();
            checkGameFinished();
        }
        Common::sound.stop(kCombSound);
        moveBackToolItem(icon);
    };
    m_horse->playCombAnimationInCleanGame();
    Common::sound.play(kCombSound);
    icon->runAction(sequence(stroke(0.25f), stroke(0.5f), call(finish)));
}

void P009_Clean::handleScissorsMovement(QVSprite* icon) {
    // For the scissors the attached tool is the leading blade, and its parent is the layer that
    // holds both blades.
    auto* scissors = static_cast<QVLayer*>(toolOf(icon)->getParent());
    // Decided once and passed along with the list. After the last real cut getRoans is empty too,
    // and only this flag still tells a real cut from a fake one.
    const bool fake = m_horse->getRoans().empty();
    std::vector<int> roans = fake ? m_horse->findFakeRoansToCut(scissors) : m_horse->findRoansToCut(scissors);
    if (roans.empty())
        return;
    icon->setMoveAble(false);
    m_horse->playIdleAnimationInCleanGame();
    cutNextRoan(icon, std::move(roans), fake);
}

// Cuts the first roan of the list and calls itself with the rest from the end of the sequence.
// Three roans take 3 x (0.25 + 1.05) = 3.9 seconds.
void P009_Clean::cutNextRoan(QVSprite* icon, std::vector<int> roans, bool fake) {
    if (roans.empty()) {
        moveBackToolItem(icon);
        m_horse->playIdleAnimationInCleanGame();
        // The mane counts as cut when no real roan is left on the pony, not merely when this list
        // has run out. Fake cuts change nothing here.
        if (!fake && m_horse->getRoans().empty()) {
            playCleanParticle();
            m_maneCut = true;
            checkGameFinished();
        }
        return;
    }
    const int roan = roans.front();
    roans.erase(roans.begin());
    auto* scissors = static_cast<QVLayer*>(toolOf(icon)->getParent());
    icon->runAction(sequence(moveToWorld(icon, 0.25f, m_horse->getRoanPositionWorld(roan) + kBelowTuft),
                             call([=, this] { onPlayScissorsAnimation(scissors); }), delay(kSnipSeconds),
                             call([=, this] {
                                 m_horse->removeRoan(roan);
                                 cutNextRoan(icon, roans, fake);
                             })));
}

void P009_Clean::onPlayScissorsAnimation(QVLayer* scissors) {
    Common::sound.play(kSnipSound);
    for (Node* blade : scissors->getChildren()) {
        const float closing = convertToQVBase(blade)->getUserTag() == kLeadingBladeTag ? -kSnipAngle : kSnipAngle;
        // Five closings of 0.2 seconds make one second, which fits into kSnipSeconds. The blades
        // turn in opposite directions and end at the angle they started from.
        blade->runAction(repeat(sequence(rotateBy(0.1f, closing), rotateBy(0.1f, -closing)), 5));
    }
    scissors->runActionDelay(kSnipSeconds, [] { Common::sound.stop(kSnipSound); });
    for (int kind = 0; kind < kFurKinds; ++kind)
        createRandomFur(scissors, kind);
}

void P009_Clean::createRandomFur(QVLayer* scissors, int kind) {
    QVSprite* fur = QVSprite::create(std::string(kPictures) + "/fur01.png");
    fur->setPosition(initFurPosition(scissors, kind));
    fur->setRotation(randomPartOf(360));
    // The snipping belongs to the scene and not to the scissors, so it keeps its own path when
    // they move on to the next roan.
    m_sceneLayout->addChild(fur);
    // Between 360 and 1080 degrees, so a snipping makes at least one full turn.
    TimedAction* spin = rotateBy(1, 360 + randomPartOf(720));
    fur->runAction(sequence(spawn(spin, moveBy(1, initFurOffset(kind))), fadeOut(0.2f), removeSelf()));
}

Vec2 P009_Clean::initFurPosition(QVLayer* scissors, int kind) const {
    if (kind < 0 || kind >= kFurKinds)
        return {0, 0};
    return m_sceneLayout->convertToNodeSpace(scissors->getPositionWorld() + kFurFlights[kind].start);
}

Vec2 P009_Clean::initFurOffset(int kind) {
    if (kind < 0 || kind >= kFurKinds)
        return {0, 0};
    const FurFlight& flight = kFurFlights[kind];
    return flight.least + Vec2{randomPartOf(flight.spread.x), randomPartOf(flight.spread.y)};
}

void P009_Clean::handleToothbrushMovement(QVSprite* icon) {
    const Rect brush = toolOf(icon)->getContentRectInWorld();
    // Only the left 30% and the upper 35% of the brush count as its head. For a brush 200 wide and
    // 100 high that is a box of 60 by 35, starting 65 above the lower edge.
    const Rect head{brush.x, brush.y + 0.65f * brush.height, 0.3f * brush.width, 0.35f * brush.height};
    if (!head.intersects(partOfHorse(kMouthZone)))
        return;
    popUpTeethDialog();
    Common::sound.play("Common:0007");
    toolOf(icon)->removeFromParent();
    icon->setMoveAble(false);
    moveBackToolItem(icon);
}

} // namespace vellora
