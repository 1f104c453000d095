/*
 * Lets the child feed the guests with desserts and sugar cubes by dragging. Letting go asks the
 * chairs in turn for a guest who is free and whose mouth is near; the first to accept becomes
 * busy, plays the eating clip and gives thanks at its end. Food nobody takes flies back, except
 * that sugar may also dissolve in a full cup. Desserts are fixed layers that get hidden and dealt
 * out again, while a sugar cube is created for each touch and removed afterwards.
 */
#include "game/tea/P011.h"

#include "common/Common.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVSprite.h"
#include "game/tea/P011Constants.h"

namespace vellora {
namespace {

constexpr float kMouthReach = 80;
constexpr Vec2 kHeartsFromMouth{70, 0};
constexpr Vec2 kNudge{-20, 20};
constexpr float kDissolveSeconds = 0.3f;

Node* shadowOfDessert(const Node* dessert) {
    return dessert->getChildren().front();
}

Node* cubeOf(const Node* bowl) {
    return static_cast<Node*>(bowl->getUserObject());
}

} // namespace

void P011::pickUp(Node* node) {
    // Position and z-order are saved before the node is raised and nudged, because putBack returns
    // it to exactly these values.
    convertToQVBase(node)->saveCurrentPosition();
    convertToQVBase(node)->saveCurrentZOrder();
    setDraggingObjectZorder(node);
}

void P011::nudge(Node* node) {
    node->runAction(moveBy(0.1f, kNudge));
}

void P011::putBack(Node* node, Node* shadow) {
    QVBase* thing = convertToQVBase(node);
    // A nudge still running would disturb the flight home.
    node->stopAllActions();
    // Disabled until it lands; picked up on the way, it would save a point in mid-air as its home.
    thing->setEnabled(false, true);
    node->runAction(sequence(moveTo(kFlyBackSeconds, thing->getSavedPosition()), call([thing, shadow] {
                                 shadow->setVisible(true);
                                 thing->restoreSavedZOrder();
                                 thing->setEnabled(true, true);
                             })));
}

void P011::initDesserts() {
    for (int number = 1; Vec2 & place : m_dessertPositions)
        place = m_sceneLayout->getSubNode(QVUtils::stringAddInt("d", number++, 2) + "position")->getPosition();
    for (int number = 1; QVLayer * &dessert : m_dessertLayers) {
        dessert = m_sceneLayout->getSubLayer(QVUtils::stringAddInt("d", number++, 2) + "layer");
        makeDraggable(dessert, &P011::onDessertTouchAble, &P011::onDessertWillMoveTo, &P011::onDessertTouchEnded);
    }
    placeDesserts();
}

void P011::placeDesserts() {
    const size_t count = m_dessertLayers.size();
    // A layout that lost its desserts leaves the places empty.
    if (count == 0)
        return;
    const auto anyIndex = [count] { return static_cast<size_t>(QVUtils::randomInt(static_cast<int>(count))); };
    for (size_t swaps = 0; swaps < count; ++swaps)
        std::swap(m_dessertLayers.back(), m_dessertLayers[anyIndex()]);

    // Deals the shuffled layers from a random start and wraps around. With 5 desserts, 3 places
    // and start 4, the places get layers 4, 0 and 1. There must be at least as many desserts as
    // places, or one layer would be placed twice.
    for (size_t index = anyIndex(); const Vec2 place : m_dessertPositions) {
        QVLayer* dessert = m_dessertLayers[index++ % count];
        dessert->setPosition(place);
        shadowOfDessert(dessert)->setVisible(true);
        dessert->setVisible(true);
    }
}

bool P011::onDessertTouchAble(Node* dessert, QVTouchEvent*) {
    pickUp(dessert);
    shadowOfDessert(dessert)->setVisible(false);
    nudge(dessert);
    Common::sound.play("Common:0040");
    return true;
}

void P011::onDessertTouchEnded(Node* dessert, QVTouchEvent*) {
    P011Chair* chair = eatByAnyOne(dessert);
    if (!chair)
        return putBack(dessert, shadowOfDessert(dessert));

    chair->setEated(true);
    judgeStars();
    dessert->stopAllActions();
    dessert->setVisible(false);
    // An eaten dessert skips putBack, so its z-order is restored here; position and shadow are set
    // when it is dealt again.
    convertToQVBase(dessert)->restoreSavedZOrder();
    // Counts over the whole game: with 3 places the table is refilled after the 3rd, 6th and 9th
    // dessert eaten.
    if (++m_eatenDesserts % std::ssize(m_dessertPositions) == 0)
        placeDesserts();
}

bool P011::onSugarTouchAble(Node* bowl, QVTouchEvent* event) {
    QVSprite* cube = QVSprite::create(std::string(PATH_P011) + "sugar.png");
    // Refusing the touch matters, since the move and end handlers use the cube without checking
    // it.
    if (!cube)
        return false;
    cube->setName("sugar");
    cube->setPosition(event->position);
    bowl->getParent()->addChild(cube);
    setDraggingObjectZorder(cube);
    nudge(cube);
    // The bowl carries the cube of the current touch, which is how the later handlers find it.
    bowl->setUserObject(cube);
    return true;
}

bool P011::onSugarWillMoveTo(Node* bowl, QVTouchEvent* event) {
    // The bowl receives the touch but the cube has to travel, so the finger's offset is applied to
    // the cube by hand.
    cubeOf(bowl)->setPosition(cubeOf(bowl)->getPosition() + event->worldOffsetFromPrevious);
    return false;
}

void P011::onSugarTouchEnded(Node* bowl, QVTouchEvent*) {
    Node* cube = cubeOf(bowl);
    // The mouth is tried before the cup, so a cube within reach of both is eaten.
    if (eatByAnyOne(cube)) {
        cube->removeFromParent();
        judgeStars();
    } else if (isPutIntoFullCup(cube)) {
        cube->runAction(sequence(fadeOut(kDissolveSeconds), removeSelf()));
        Common::sound.play("P011:0009");
    } else {
        cube->runAction(sequence(moveTo(kFlyBackSeconds, bowl->getPosition()), removeSelf()));
    }
    // The cube finishes its last action alone; the bowl lets go of it so the next touch starts
    // afresh.
    bowl->setUserObject(nullptr);
}

// An empty chair has no guest, hence the null test. The distance is measured in world space and
// must be under 80: at 79 the food is taken, at 80 it is not.
bool P011::canTake(const P011Chara* chara, Node* node) {
    return chara && !chara->getIsBusying() &&
           distanceBetween(convertToQVBase(node)->getPositionWorld(), chara->getMouthPosition()) < kMouthReach;
}

bool P011::eatByOne(Node* food, P011Chair* chair) {
    P011Chara* chara = chair->getChara();
    if (!canTake(chara, food))
        return false;
    // Busy from here until sayThanks, so no second bite, tap clip or change of guest can break
    // into the eating clip.
    chara->setIsBusying(true);
    chara->perform("aniEat", [this, chara, mouth = chara->getMouthPosition()] { sayThanks(chara, mouth); });
    chara->playEatingSound();
    return true;
}

P011Chair* P011::eatByAnyOne(Node* food) {
    for (P011Chair* chair : m_chairs) {
        if (eatByOne(food, chair))
            return chair;
    }
    return nullptr;
}

void P011::sayThanks(P011Chara* chara, Vec2 mouth) {
    playParticle(PARTICLE_HEARTSMALL, m_sceneLayout, mouth + kHeartsFromMouth, kEffectZ);
    chara->playEatDrinkOverSound();
    playAniIdle(chara);
    chara->setIsBusying(false);
}

} // namespace vellora
