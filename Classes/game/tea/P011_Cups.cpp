/*
 * Turns a full cup into an empty one by way of a drink. A drag that ends at the mouth of whoever
 * sits at the cup's chair sends the cup back to its place, where the drink begins; any other
 * release puts it back still full. The state goes from Full to Drinking at that release and to
 * Empty when the clip ends, which also marks the chair as served and lets the cup be touched
 * again. One chair number indexes the chairs, the cup layers and their states.
 */
#include "game/tea/P011.h"

#include "common/characters/Acting.h"
#include "common/characters/GuestModel.h"
#include "common/characters/PrincessModel.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVSprite.h"
#include "framework/utils/QVUtils.h"

#include <algorithm>

namespace vellora {
namespace {

constexpr int kHandZ = 62;
constexpr float kCupAppearSeconds = 0.2f;
constexpr float kHandOverSeconds = 0.3f;

// Moments of the drinking clips, in seconds.
constexpr float kFirstSip = 1.2f;
constexpr float kPrincessTakesCup = 0.4f;
constexpr float kPrincessLeavesCup = 3.7f;
constexpr float kDogLaps = 4;
constexpr float kCatLaps = 2;

} // namespace

void P011::initCups() {
    for (int number = 1; QVLayer * &cup : m_cupLayers) {
        cup = m_sceneLayout->getSubLayer(QVUtils::stringAddInt("cup", number++, 2) + "layer");
        cup->setAnchorIgnoredForPosition(false);
        makeDraggable(cup, &P011::onCupTouchAble, &P011::onCupWillMoveTo, &P011::onCupTouchEnded);
    }
}

// The middle cup is not faded in here. For the right chair, 2 + 1 makes the names end in 03.
void P011::assignCup(P011ChairNo chairNo) {
    if (chairNo == kMiddleChair)
        return;
    for (const char* stem : {"cup", "cupy"})
        m_sceneLayout->getSubSprite(QVUtils::stringAddInt(stem, chairNo + 1, 2))->runActionFadeIn(kCupAppearSeconds);
}

// Goes by the layout's names, where cup01layer belongs to the left chair. A name with neither 01
// nor 02 counts as the right chair, so pass cup layers only.
P011ChairNo P011::getChairNoByCup(const Node* cup) {
    const auto isNamed = [cup](const char* digits) { return cup->getName().find(digits) != std::string::npos; };
    return isNamed("01") ? kLeftChair : isNamed("02") ? kMiddleChair : kRightChair;
}

bool P011::isPutIntoFullCup(const Node* node) const {
    return std::ranges::any_of(m_cupLayers, [&](const Node* cup) {
        return m_cupStates[getChairNoByCup(cup)] == CupState::Full &&
               cup->getBoundingBox().intersects(node->getBoundingBox());
    });
}

bool P011::onCupTouchAble(Node* cup, QVTouchEvent*) {
    if (m_cupStates[getChairNoByCup(cup)] != CupState::Full)
        return false;
    pickUp(cup);
    return true;
}

bool P011::onCupWillMoveTo(Node* cup, QVTouchEvent*) {
    getShadowFromCup(cup)->setVisible(false);
    return true;
}

void P011::onCupTouchEnded(Node* cup, QVTouchEvent*) {
    const P011ChairNo chairNo = getChairNoByCup(cup);
    P011Chara* chara = m_chairs[chairNo]->getChara();
    if (!canTake(chara, cup))
        return putBack(cup, getShadowFromCup(cup));

    chara->setIsBusying(true);
    // From now on, so that no pour can begin while the cup goes down to the hand.
    m_cupStates[chairNo] = CupState::Drinking;
    m_cupLayers[chairNo]->setEnabled(false, true);
    // The cup flies to its place on the table, not to the mouth. The mouth is measured before the
    // flight and serves only for the thanks at the end.
    cup->runAction(sequence(moveTo(kHandOverSeconds, m_cupLayers[chairNo]->getSavedPosition()),
                            call([this, chairNo, mouth = chara->getMouthPosition()] { drink(chairNo, mouth); })));
}

void P011::drink(P011ChairNo chairNo, Vec2 mouth) {
    QVLayer* cup = m_cupLayers[chairNo];
    P011Chara* chara = m_chairs[chairNo]->getChara();
    getShadowFromCup(cup)->setVisible(true);
    cup->restoreSavedZOrder();
    emptyCup(cup, chara);

    // The hand is created while the arguments are evaluated, before perform starts the body's
    // clip, so both clips begin together.
    chara->perform("aniDrink", [this, chairNo, cup, chara, mouth, hand = addDrinkingHand(chara)] {
        sayThanks(chara, mouth);
        m_chairs[chairNo]->setDrunk(true);
        m_cupStates[chairNo] = CupState::Empty;
        cup->setEnabled(true, true);
        cup->setVisible(true);
        judgeStars();
        if (hand)
            hand->removeFromParent();
    });
}

ModelBase* P011::addDrinkingHand(const P011Chara* chara) {
    if (chara->isPet())
        return nullptr;
    ModelBase* hand = nullptr;
    if (chara->isPrincess()) {
        hand = PrincessModel::create(false);
        hand->setVisible(false);
        // Shown for 3.7 - 0.4 = 3.3 seconds, the span in which emptyCup hides the cup on the
        // table.
        hand->runAction(
            sequence(delay(kPrincessTakesCup), showSelf(), delay(kPrincessLeavesCup - kPrincessTakesCup), hideSelf()));
    } else {
        hand = GuestModel::create(chara->getModel()->getModelNo(), false);
    }
    hand->setName("hand");
    hand->setPosition(chara->getModel()->getPositionInNode(m_sceneLayout));
    m_sceneLayout->addChild(hand, kHandZ);
    hand->playAnimation("aniDrinkHand", false, kActionTrack);
    // It is the clip that hides the rest of the body.
    hand->getSkeleton()->update(0);
    return hand;
}

void P011::emptyCup(Node* cup, const P011Chara* chara) {
    Node* tea = getTeaFromCup(cup);
    if (chara->isPet()) {
        tea->runAction(fadeOut(chara->isDog() ? kDogLaps : kCatLaps));
        chara->playDrinkingSound();
        return;
    }
    // The tea goes while the cup is out of sight, so the cup comes back empty: after 3.7 seconds
    // for the princess, at the end of the clip for another guest.
    const auto takeCup = [cup, tea] {
        cup->setVisible(false);
        tea->setOpacity(0);
    };
    cup->runAction(sequence(delay(kFirstSip), call([chara] { chara->playDrinkingSound(); })));
    if (chara->isPrincess())
        cup->runAction(sequence(delay(kPrincessTakesCup), call(takeCup), delay(kPrincessLeavesCup - kPrincessTakesCup),
                                showSelf()));
    else
        takeCup();
}

} // namespace vellora
