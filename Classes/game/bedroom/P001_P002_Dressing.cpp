/*
 * Places the princess in the room, has her react to taps and to being left alone, and dresses her.
 * A drag passes through three handlers: the first accepts the touch and notes where the picture
 * was, the second pulls out a copy and moves it, and the last flies the copy to her or back. The
 * copy is kept as the picture's user object, which marks the drag as under way until it lands. A
 * drop that hits ends in onMakeupItemChanged, where the choice is saved and put on. The idle count
 * is shared by update and a layer that watches touches.
 */
#include "common/characters/PrincessModel.h"
#include "common/dialogs/TipDialog.h"
#include "common/menus/ListPull.h"
#include "common/scene/Loading.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVSprite.h"
#include "framework/touch/QVActions.h"
#include "framework/widgets/QVScrollLayer.h"
#include "game/bedroom/MakeupMenuLayer.h"
#include "game/bedroom/P001_P002.h"

namespace vellora {
namespace {

constexpr Vec2 kPrincessPlace{716.5f, 15};
constexpr int kPrincessZ = 100;
// Used for a tap and for an idle reaction alike: she takes no new tap, or the idle count stays
// off, for this long.
constexpr float kReactionSeconds = 1.5f;
constexpr float kPatienceSeconds = 3;
constexpr int kIdleLayerZ = 99999;
constexpr int kIdleLayerPriority = -99999;
constexpr int kDialogZ = 9999;

constexpr int kCarriedZ = 101;
/// A carried item shows beside the finger, and larger.
constexpr Vec2 kCarriedOffset{-30, 0};
constexpr float kCarriedGrowth = 1.5f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kFlightSeconds = 0.35f;

/// Where an item can be dropped and where it lands, in shares of the princess's height.
struct DropTarget {
    float bottom;
    float height;
    float landing;
};

// Indexed by the item's category. With a figure 400 high, a dress may be dropped on the lowest 280
// and lands 140 above the bottom. Each landing lies inside its own band.
constexpr DropTarget kDropTargets[PrincessOutfit::kKindCount] = {
    {0.5f, 0.5f, 0.875f}, // hair
    {0.5f, 0.5f, 0.875f}, // crown
    {0, 0.7f, 0.35f},     // dress
    {0.25f, 0.6f, 0.55f}, // gloves
    {0.5f, 0.5f, 0.625f}, // cape
    {0.5f, 0.5f, 0.625f}, // necklace
};

// The touch handlers are given the picture, and the menu item is its parent.
MakeupMenuItem* itemOf(const Node* picture) {
    return static_cast<MakeupMenuItem*>(picture->getParent());
}

} // namespace

void P001_P002::initPrincessModel() {
    m_princess = PrincessModel::create(true);
    m_princess->setAnchorPoint(kAnchorMiddle);
    m_princess->setPosition(kPrincessPlace);
    m_princess->setPrincessPlaySound(true);
    m_sceneLayout->addChild(m_princess, kPrincessZ);

    // She has no extent until she has been posed.
    QVSkeletonAnimation* skeleton = m_princess->getSkeleton();
    skeleton->update(0.000001f);
    const Rect figure = skeleton->getContentRectInWorld();
    // The figure is measured in world coordinates but the touch area is set in her own, so the
    // origin is converted. The size is taken over as it is.
    m_princess->setCustomizeTouchRect({m_princess->convertToNodeSpace(figure.origin()), figure.size()});
    m_princess->noClickMoveEffect();
    // Taps go through to the furniture behind her, where onDecorationItemClick turns down those
    // that are on her figure.
    m_princess->setTouchSwallowsTouches(false);
    m_princess->setOnClick(std::bind_front(&P001_P002::onPrincessClick, this));
    m_princess->setVisible(false);
}

// Two boxes follow her outline better than one. For a figure of 200 by 400 at the origin, the
// upper box spans x 50 to 150 and the lower one the full width, so a tap at (20, 300), beside her
// head, does not count as hers. The extent is read afresh for each touch, as her pose and place
// can change.
bool P001_P002::isPrincessContainsTouch(const Touch& touch) const {
    const auto [x, y, width, height] = m_princess->getSkeleton()->getContentRectInWorld();
    const Rect top{x + width / 4, y + height / 2, width / 2, height / 2};
    const Rect skirt{x, y, width, height / 2};
    return top.contains(touch.location) || skirt.contains(touch.location);
}

void P001_P002::onPrincessClick(Node*, QVTouchEvent* event) {
    // Her touch area is the whole box around the figure, so the empty corners are sorted out here.
    if (!isPrincessContainsTouch(*event->touch))
        return;
    // She is disabled while she reacts, so that further taps do not cut the animation short.
    m_princess->runAction(sequence(QVActionSetEnabled::create(false, false),
                                   call([this] { m_princess->playMakeupRandomAnimation(); }), delay(kReactionSeconds),
                                   QVActionSetEnabled::create(true, false)));
}

// Covers the screen to notice touches without taking them: it swallows none, so the nodes below
// still get theirs.
void P001_P002::initIdleLayer() {
    m_idleLayer = QVLayer::create();
    m_idleLayer->setContentSize(m_winSize);
    m_idleLayer->setAnchorPoint({0, 0});
    m_idleLayer->setPosition(m_visibleOrigin);
    m_idleLayer->setTouchPriority(kIdleLayerPriority);
    m_idleLayer->setTouchSwallowsTouches(false);
    m_idleLayer->setClickAble(true);
    m_idleLayer->noClickMoveEffect();
    m_idleLayer->setOnTouchAble(std::bind_front(&P001_P002::onIdleLayerTouchAble, this));
    m_idleLayer->setOnTouchEnded(std::bind_front(&P001_P002::onIdleLayerTouchEnded, this));
    addChild(m_idleLayer, kIdleLayerZ);
}

bool P001_P002::onIdleLayerTouchAble(Node*, QVTouchEvent*) {
    setIdleCounting(false);
    return true;
}

void P001_P002::onIdleLayerTouchEnded(Node*, QVTouchEvent*) {
    // While a reaction is pending, its own delayed call restarts the count. Starting here would
    // count the time of the animation as idle.
    if (!m_idleReactionPending)
        setIdleCounting(true);
}

// Starting and stopping both clear the time, so a count begins from zero and never resumes.
void P001_P002::setIdleCounting(bool counting) {
    m_idleCounting = counting;
    m_idleSeconds = 0;
}

// Adds up the time since the last touch and, once it passes 3 seconds, has her move. The count
// then rests for 1.5 seconds, so an untouched princess moves about every 4.5 seconds.
void P001_P002::update(float seconds) {
    PBase::update(seconds);
    if (!m_idleCounting)
        return;
    m_idleSeconds += seconds;
    if (m_idleSeconds <= kPatienceSeconds)
        return;
    m_princess->playMakeupRandomAnimation();
    setIdleCounting(false);
    m_idleReactionPending = true;
    runActionDelay(kReactionSeconds, [this] {
        m_idleReactionPending = false;
        setIdleCounting(true);
    });
}

void P001_P002::onMakeupItemChanged(Node* node, QVTouchEvent*) {
    const auto* item = static_cast<MakeupMenuItem*>(node);
    // The comparison has to come before the save; afterwards the two would be equal and a change
    // would go unnoticed.
    if (item->getIndex() != getSavedMakeupItem(item->getKind()))
        m_outfitChanged = true;
    saveMakeupItem(item->getKind(), item->getIndex());
    m_princess->onMakeupItemChanged(item->getKind(), item->getIndex(), true);
}

// Taking an item off is saved as kNoItem, so the empty place is remembered like any other choice.
void P001_P002::onMakeupItemCancelled(Node* node, QVTouchEvent*) {
    const PrincessMakeupKind kind = static_cast<MakeupMenuItem*>(node)->getKind();
    m_outfitChanged = true;
    saveMakeupItem(kind, PrincessOutfit::kNoItem);
    m_princess->onMakeupItemChanged(kind, PrincessOutfit::kNoItem, false);
}

bool P001_P002::onMakeupItemTouchAble(Node* node, QVTouchEvent* event) {
    // Refuses a picture whose copy is still out, perhaps flying home from the last drag, and
    // touches outside the list's window, where scrolled items may still lie.
    if (pulledCopy(node) || !m_makeupMenu->getItemScroll()->containsTouchLocation(*event->touch))
        return false;
    // This position is where the copy flies back to when it misses her.
    event->owner->saveCurrentPosition();
    // Caught in its bounce, the picture would keep that size for good.
    if (node->getNumberOfRunningActions() == 0)
        event->owner->saveCurrentScale();
    return true;
}

// Once a copy is out it follows the finger. Until then only a drag out to the left pulls one, so
// other drags do not take an item from the list.
bool P001_P002::onMakeupItemTouchMoved(Node* node, QVTouchEvent* event) {
    if (QVSprite* copy = pulledCopy(node))
        copy->setPositionWorld(event->touch->location + kCarriedOffset);
    else if (event->isDragOutLeft(20, 20, 10))
        pullOutMakeupItem(itemOf(node), event);
    return false;
}

void P001_P002::pullOutMakeupItem(MakeupMenuItem* item, QVTouchEvent* event) {
    QVSprite* picture = item->getIcon();
    // A pull begins within the reach of a click, and must not count as both.
    item->setIsClick(false);
    if (!m_makeupMenu->isItemAvailable(item, event))
        return picture->endThisTouch(event->touch);

    // The lists stay held until the copy has landed, since a miss flies back to a place in them.
    m_makeupMenu->setListsHeld(true);
    QVSprite* copy = QVSprite::create(picture->getSpriteFileName());
    copy->setTextureRect(picture->getTextureRect());
    copy->setName("carried");
    copy->setAnchorPoint(picture->getAnchorPoint());
    copy->setScale(picture->getScale());
    // The copy belongs to the room's scene and not to the list, so it can be carried across to
    // her. Its world position is set after it has a parent to convert for.
    addChild(copy, kCarriedZ);
    copy->setPositionWorld(picture->getPositionWorld());
    copy->runAction(spawn(scaleBy(kGrowSeconds, kCarriedGrowth), moveBy(kGrowSeconds, kCarriedOffset)));
    picture->setUserObject(copy);
}

void P001_P002::onMakeupItemTouchEnded(Node* node, QVTouchEvent* event) {
    QVSprite* copy = pulledCopy(node);
    if (!copy)
        return;
    const Handle<MakeupMenuItem> item = itemOf(node);
    const DropTarget& target = kDropTargets[item->getCategory()];
    const Rect figure = m_princess->getSkeleton()->getContentRectInWorld();
    // The whole picture of the copy is tested against the band, not the finger, so touching the
    // band with an edge is enough.
    const bool hit = copy->getContentRectInWorld().intersects(
        {figure.x, figure.y + target.bottom * figure.height, figure.width, target.height * figure.height});

    // A hit lands on her middle line at the height for the category; a miss lands where the
    // picture sat in its item.
    const Vec2 landing = hit ? Vec2(figure.midX(), figure.y + target.landing * figure.height)
                             : item->convertToWorldSpace(event->owner->getSavedPosition());
    TimedAction* flight = moveTo(kFlightSeconds, convertToNodeSpace(landing));
    // The copy grew by half when it was pulled, so on a miss it shrinks back to the size of the
    // picture it returns to.
    if (!hit)
        flight = spawn(flight, scaleTo(kFlightSeconds, event->owner->getSavedScale()));

    // Runs when the flight is over, so she changes only as the item reaches her. The mark in the
    // list is set only if that category is still on show, because the index would point to another
    // item in a different one. Clearing the user object lets the picture be dragged again.
    const auto land = [this, item, hit] {
        if (hit) {
            onMakeupItemChanged(item, nullptr);
            if (m_makeupMenu->getSelectedCategory() == item->getCategory())
                m_makeupMenu->setItemSelectStatus(item->getIndex());
        }
        item->getIcon()->setUserObject(nullptr);
        m_makeupMenu->setListsHeld(false);
    };
    // Stops the growth from the pull, which would otherwise work against the flight after a quick
    // release.
    copy->stopAllActions();
    copy->runAction(sequence(flight, hideSelf(), call(land), removeSelf()));
}

void P001_P002::showDIYTipDialog(MakeupMenuItem* item) {
    TipDialog* dialog = TipDialog::create("game/json/diypop.json");
    if (!dialog)
        return;
    // The item goes along with the dialog, so that the OK handler can tell which workshop to open.
    dialog->setUserObject(item);
    dialog->setOnOkCallBack(std::bind_front(&P001_P002::onDIYTipDialogOkClick, this));
    if (item->getKind() == PrincessMakeupKind::Acc)
        dialog->getSubSprite("words")->loadSpriteTexture("game/02_main/ui/neckpop.png");
    else if (item->getKind() == PrincessMakeupKind::Crown)
        dialog->getSubSprite("words")->loadSpriteTexture("game/02_main/ui/tiarapop.png");
    dialog->show(this, kDialogZ);
}

void P001_P002::onDIYTipDialogOkClick(TipDialog* dialog) {
    const PrincessMakeupKind kind = static_cast<MakeupMenuItem*>(dialog->getUserObject())->getKind();
    // Kinds other than crown and dress lead to the necklace workshop.
    Loading::gotoScene(kind == PrincessMakeupKind::Crown   ? GameNumber::Crown
                       : kind == PrincessMakeupKind::Dress ? GameNumber::Dress
                                                           : GameNumber::Necklace);
}

} // namespace vellora
