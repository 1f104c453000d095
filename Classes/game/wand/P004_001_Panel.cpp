/*
 * Runs the side panel: a list of categories and, beside it, one frame shared by the piece lists.
 * initUIPosition parks both out of the way, and bulidTopAnima brings the panel in after the talk.
 * A tap on a category goes through onChick to openFrame, which tucks the frame away, swaps the
 * visible list and brings the frame out again. m_openCategory tells which list is open, with
 * kNoCategory for none, while m_category is the one that pieces are taken from.
 */
#include "game/wand/P004_001.h"

#include "common/Common.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVSprite.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/QVScrollLayer.h"

namespace vellora {

namespace {

constexpr float kPanelDrop = 66;
constexpr float kPanelParking = 300;
constexpr Vec2 kPanelEntry{280, 0};
constexpr float kBarInset = 50;
constexpr float kBarScale = 0.8f;
constexpr float kSlideSpeed = 600;
constexpr int kMarkTag = 1;
constexpr int64_t kChoicePause = 400;

// The frame of the piece lists tucks itself away behind the choice list.
constexpr Vec2 kTuck{-100, 0};
constexpr float kTuckedScale = 0.25f;
constexpr float kFrameSeconds = 0.3f;

// Like comeOut, aims at absolute places worked out from the frame's saved position, so an
// animation cut short halfway still leads to the right spot next time.
TimedAction* tuckAway(const QVSprite& frame) {
    return spawn(moveTo(kFrameSeconds, frame.getSavedPosition() + kTuck), scaleTo(kFrameSeconds, kTuckedScale));
}

TimedAction* comeOut(const QVSprite& frame) {
    return spawn(moveTo(kFrameSeconds, frame.getSavedPosition()), scaleTo(kFrameSeconds, 1));
}

} // namespace

QVScrollLayer* P004_001::choiceList() const {
    return m_sceneLayout->getSubScrollLayer("ListViewChoise");
}

QVScrollLayer* P004_001::pieceList(int category) const {
    return m_sceneLayout->getSubScrollLayer(QVUtils::stringAddInt("ListViewDec_", category, 2));
}

// Also the upper bound of the loops over piece lists, so the layout needs a piece list for each
// child of the choice list.
int P004_001::getChoiseNum() const {
    return choiceList()->getChildrenCount();
}

void P004_001::initUIPosition() {
    QVLayer* panel = m_sceneLayout->getSubLayer("UI");
    panel->saveCurrentPosition();
    panel->runAction(moveTo(0.2f, panel->getSavedPosition() - Vec2(0, kPanelDrop)));
    panel->setVisible(false);

    QVSprite* frame = m_sceneLayout->getSubSprite("frame01");
    // Saved before the shift, as tuckAway and comeOut both measure from the open position. The
    // frame then starts just where tuckAway would leave it.
    frame->saveCurrentPosition();
    frame->setPosition(frame->getPosition() + kTuck);
    frame->setScale(kTuckedScale);
    frame->setVisible(false);
}

void P004_001::setScrollChoiseTouch() {
    // Tags run from 1 in list order and onChick reads them back as categories, so the items in the
    // layout must stand in the order of the Category enum.
    for (int category = kHead; const QVScrollItem* choice : choiceList()->getItems()) {
        choice->getContentBase()->noClickMoveEffect()->setOnClick(std::bind_front(&P004_001::onChick, this));
        choice->getContentNode()->setTag(category++);
    }
}

void P004_001::bulidTopAnima() {
    initProgressBar({m_visibleSize.width - kBarInset, m_visibleSize.height / 2}, kBarScale);

    // The panel belongs to the window's left edge, wherever that cuts the layout.
    Node* panel = m_sceneLayout->getSubNode("UI");
    panel->setVisible(true);
    // The panel starts 300 to the left and later moves 280 to the right. In a layout that is
    // neither scaled nor shifted, a panel at x = 0 is parked at -300 and comes to rest at -20.
    panel->setPositionX(
        m_sceneLayout->convertToNodeSpace({panel->getPositionX() - kPanelParking, m_visibleSize.height}).x);

    QVScrollLayer* choices = choiceList();
    choices->setPositionY(choices->getMaxPosition());
    const auto showChoices = [choices] {
        if (slideOnce(choices, kNoCategory))
            return;
        choices->setPositionY(choices->getMinPosition());
        choices->unscheduleUpdate();
    };
    panel->runAction(sequence(delay(0.5f), call([] { Common::sound.play("P004:0013"); }), moveBy(0.3f, kPanelEntry),
                              call(showChoices)));
}

// Marks the list as shown and acts on the old mark, so just the first call for a category slides.
// The marks are static and outlast the scene, so a second visit finds them set.
bool P004_001::slideOnce(QVScrollLayer* list, int category) {
    if (std::exchange(s_hasSlidIn[static_cast<size_t>(category)], true))
        return false;
    const float x = list->getPositionX();
    runActionScrollLayer(list, {x, list->getMaxPosition()}, {x, list->getMinPosition()}, kSlideSpeed);
    return true;
}

void P004_001::onChick(Node* choice, QVTouchEvent* event) {
    // The location is tested first, so a touch outside the list never reaches the canClick pause.
    if (!choiceList()->containsTouchLocation(*event->touch) || !QVUtils::canClick("magicUI01", kChoicePause))
        return;
    const int category = choice->getTag();
    Common::sound.play("Common:0002");
    playItemBounceEffect(m_sceneLayout->getSubNode(QVUtils::stringAddInt("ImageChoiseIma_", category, 2)), 0.15f);
    getWillChangePosition(category);
    // Tapping the open category closes it: with 2 open, a tap on 2 passes kNoCategory, and a tap
    // on 3 passes 3.
    openFrame(category == m_openCategory ? kNoCategory : category);
}

void P004_001::openFrame(int category) {
    for (const Node* choice : choiceList()->getChildren())
        choice->getChildByTag(kMarkTag)->setVisible(choice->getTag() == category);

    QVSprite* frame = m_sceneLayout->getSubSprite("frame01");
    std::vector<TimedAction*> steps;
    // The new category is recorded at once, though the lists change only when the sequence gets
    // there. From closed to 2 takes 0.3 seconds, from 2 to 3 takes 0.6 (tuck, swap, come out), and
    // closing ends with the tuck and hidden lists.
    if (std::exchange(m_openCategory, category) != kNoCategory)
        steps.push_back(tuckAway(*frame));
    steps.push_back(call([this, category] { showList(category); }));
    if (category != kNoCategory)
        steps.push_back(comeOut(*frame));
    frame->setVisible(true);
    frame->stopAllActions();
    frame->runAction(sequence(steps));
}

void P004_001::showList(int category) {
    // Categories start at 1, so kNoCategory matches no list and hides them all.
    for (int each = kHead; each <= getChoiseNum(); ++each)
        pieceList(each)->setVisible(each == category);
    if (category != kNoCategory)
        slideOnce(pieceList(category), category);
}

} // namespace vellora
