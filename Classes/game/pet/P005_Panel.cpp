/*
 * Holds the sliding panel and its six lists, of which the one belonging to m_step is shown.
 * initScroll wires up the items and parks the panel; later the panel is brought in or sent away by
 * actions built in bringPanel and parkPanel. Between two parts it leaves, changes lists and
 * returns in a single sequence. Once it has arrived, movePartsBackAndInEnded lets a list scroll
 * through its items if it has not done so before, and shows the finger tip for potions and food.
 */
#include "game/pet/P005.h"

#include "common/Common.h"
#include "common/menus/LockHelper.h"
#include "common/scene/Staging.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVButton.h"
#include "framework/widgets/QVScrollLayer.h"

namespace vellora {

namespace {

// The panel's lower left corner, in the window.
constexpr float kParkedX = -200;
constexpr float kShownX = -30;
constexpr float kPanelY = 25;

// Units a second.
constexpr float kPanelSpeed = 350;
constexpr float kListSpeed = 600;
constexpr float kFingerSpeed = 300;

constexpr Color kLockedTint{150, 150, 150};
constexpr int kMarkZ = 2000;

} // namespace

void P005::initScroll() {
    // Lists offered before Hatching hold parts; the other two hold potions and foods, whose locks
    // are set up by LockHelper below.
    for (size_t index = 0; index < kOffers.size(); ++index)
        initPartsScrollEvent(listAt(index), kOffers[index].step < Step::Hatching);
    LockHelper::initLockOnScrollLayer(LockCategory::MagicPotion, m_sceneLayout->getSubScrollLayer("water"), 0,
                                      kTreatCount);
    LockHelper::initLockOnScrollLayer(LockCategory::MagicFood, m_sceneLayout->getSubScrollLayer("food"), 0,
                                      kTreatCount);

    m_stepButton = m_sceneLayout->getSubButton("next");
    m_stepButton->setOnClick([this](Node*, QVTouchEvent*) { onClickNextStepButton(); });
    m_stepButton->setNormalAniType(QVButton::NormalAniType::Squash);
    setPartChosen(false);

    m_panel = m_sceneLayout->getSubLayer("UI");
    m_panel->setPosition(panelPositionAt(kParkedX));
    // The parked position is saved here because parkPanel returns to it and bringPanel measures
    // its way from it.
    m_panel->saveCurrentPosition();
}

void P005::initPartsScrollEvent(QVScrollLayer* list, bool ofParts) {
    // An item's stand-in inherits these callbacks, so they must go by the node that they are given.
    const auto calling = [this](auto handler) {
        return [this, handler](Node* item, QVTouchEvent* event) {
            return std::invoke(handler, this, static_cast<QVSprite*>(item), event);
        };
    };
    for (int number = 1; number <= list->getItemCount(); ++number) {
        const QVScrollItem* frame = list->getItem(number - 1);
        // Item n sits in entry n - 1 and carries the tag n. That tag is the number of the pet,
        // potion or food wherever an item is judged.
        auto* item = static_cast<QVSprite*>(frame->getContentNode()->getChildByTag(number));
        item->noClickMoveEffect();
        // The list has to see the same touch, or it couldn't be scrolled by a finger that starts
        // on an item.
        item->setTouchSwallowsTouches(false);
        // pullOut and flyBack rely on this saved scale and position.
        item->saveCurrentProperties();
        item->setOnTouchAble(calling(&P005::onPartsTouchAble));
        item->setOnWillMoveTo(calling(&P005::onPartsWillMoveTo));
        item->setOnTouchEnded(calling(&P005::onPartsTouchEnded));
        // Potions and foods are only given by dragging, so they get no click callback.
        if (!ofParts)
            continue;
        item->setOnClick(calling(&P005::onClickPartsItem));
        if (isPetLocked(number))
            frame->getContentBase()->setColorAndChildren(kLockedTint);
    }
}

void P005::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    for (size_t index = 0; index < kOffers.size(); ++index)
        setScrollLayerPos(listAt(index), index);
}

QVScrollLayer* P005::listAt(size_t index) const {
    return m_sceneLayout->getSubScrollLayer(kOffers[index].list);
}

QVScrollLayer* P005::listOfStep() const {
    for (const Offer& offer : kOffers) {
        if (offer.step == m_step)
            return m_sceneLayout->getSubScrollLayer(offer.list);
    }
    return nullptr;
}

void P005::setScrollLayerPos(QVScrollLayer* list, size_t index) {
    // Puts the list at the far end, from where its first showing scrolls back to the minimum.
    // Lists shown before in this run stay where they are.
    if (s_slidesIn[index])
        list->setPositionY(list->getMaxPosition());
}

void P005::runActionFromScrollLayerAtFirst(QVScrollLayer* list, size_t index) {
    // Reads the flag and clears it in one go, so later showings return here.
    if (!std::exchange(s_slidesIn[index], false))
        return;
    const float x = list->getPositionX();
    runActionScrollLayer(list, {x, list->getMaxPosition()}, {x, list->getMinPosition()}, kListSpeed);
}

void P005::setPartsVisible(QVScrollLayer* list, bool shown, int tag, bool mark) {
    list->setVisible(shown);
    if (!mark)
        return;
    for (const QVScrollItem* entry : list->getItems()) {
        Node* frame = entry->getContentNode();
        // The frame is found by the tag of its item, and only the first match gets the mark.
        if (frame->getChildByTag(tag)) {
            addParticles("particles/right.plist", frame, frame->getContentSize().center(), kMarkZ);
            return;
        }
    }
}

void P005::setAllPartsScrollNotVisible() {
    for (size_t index = 0; index < kOffers.size(); ++index)
        setPartsVisible(listAt(index), false);
}

void P005::setSelectPartsScrollItemVisible() {
    setAllPartsScrollNotVisible();
    // With no list for the step, all stay hidden. Ears get no mark, since the wish only comes from
    // choosing them.
    if (QVScrollLayer* list = listOfStep())
        setPartsVisible(list, true, wish(), m_step != Step::Ears);
}

float P005::findTimeFromLengthWithScrollLayer(Vec2 from, Vec2 to) {
    // From x -200 to -30 at the same height is 170 units, or about 0.49 seconds, if the parent
    // isn't scaled.
    return distanceBetween(from, to) / kPanelSpeed;
}

Vec2 P005::panelPositionAt(float x) const {
    return m_panel->getParent()->convertToNodeSpace({x, kPanelY});
}

TimedAction* P005::parkPanel() const {
    const Vec2 parked = m_panel->getSavedPosition();
    // The time is that of the whole way, even if the panel is stopped halfway and has less to go.
    return backIn(moveTo(findTimeFromLengthWithScrollLayer(panelPositionAt(kShownX), parked), parked));
}

TimedAction* P005::bringPanel() {
    const Vec2 shown = panelPositionAt(kShownX);
    return sequence(call([] { Common::sound.play("Common:0002"); }),
                    backOut(moveTo(findTimeFromLengthWithScrollLayer(m_panel->getSavedPosition(), shown), shown)),
                    call([this] { movePartsBackAndInEnded(); }));
}

void P005::onScrollLayerMoveIn() {
    m_panel->runAction(bringPanel());
}

void P005::onScrollLayerMoveBack() {
    // Ends an arrival still under way, together with its closing call, so that two moves don't
    // pull at the panel and no tip appears for a list that is leaving.
    m_panel->stopAllActions();
    m_panel->runAction(parkPanel());
}

void P005::movePartsScrollBackAndMoveIn(float wait) {
    // A quick player is done with a list before the panel has quite arrived.
    m_panel->stopAllActions();
    // The lists are exchanged only when the panel is parked. The step is read at that moment, so
    // the caller must have moved it on by then.
    m_panel->runAction(sequence(parkPanel(), delay(0.1f), call([this] { setSelectPartsScrollItemVisible(); }),
                                delay(wait), bringPanel()));
}

void P005::movePartsBackAndInEnded() {
    for (size_t index = 0; index < kOffers.size(); ++index) {
        if (kOffers[index].step == m_step)
            runActionFromScrollLayerAtFirst(listAt(index), index);
    }
    if (!isBuildingEgg())
        onShowFingerTips();
}

void P005::onShowFingerTips() {
    hideFingerTips(m_fingerSprite);
    // The tip runs from the middle of the panel to the middle of the pet, showing the drag. It is
    // worked out after the panel has arrived, so its position is final.
    showFingerTips(m_fingerSprite, getFingerParentPoint(m_panel, m_panel->getContentSize().center()),
                   getFingerParentPoint(m_pet, Pet::kSize.center()), 1, kFingerSpeed);
}

Vec2 P005::getFingerParentPoint(const Node* node, Vec2 offset) const {
    // The panel and the pet have different parents, so points go through world space to become
    // comparable.
    return m_fingerSprite->getParent()->convertToNodeSpace(node->convertToWorldSpace(offset));
}

} // namespace vellora
