/*
 * Lets the player take pieces from the lists, by tap or by drag, and puts them on the wand. Both
 * ways end in putOn, which swaps the piece, counts the category the first time and lights the
 * item's frame. The handlers work on m_category, so each one first calls turnToListOf to set it
 * from the touched item. The tags given out in setScrollItemTouch tie it together: they lead from
 * an item to its list, its lock and the piece's name.
 */
#include "game/wand/P004_001.h"

#include "common/Common.h"
#include "common/menus/ListPull.h"
#include "common/menus/LockHelper.h"
#include "common/rewards/ProgressBar.h"
#include "common/scene/Staging.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "framework/nodes/QVSprite.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/QVScrollLayer.h"
#include "game/wand/WandRoom.h"

namespace vellora {

namespace {

constexpr const char* kPlainFrame = "game/03_minigame/01_common/ui/frame007.png";
constexpr const char* kLitFrame = "game/03_minigame/01_common/ui/frame007_l.png";
constexpr const char* kItemKey = "magicWand";
constexpr int64_t kItemPause = 400;
constexpr int kCopyZ = 10;
constexpr Vec2 kBesideFinger{30, 0};
/// From the corner of the heads' layer.
constexpr Vec2 kSparkleOffset{80, 120};
/// By the number of categories changed.
constexpr ProgressStar kStars[] = {0, 0, 1, 1, 2, 3};

// Item 1 gives "001_0" and item 7 gives "007_6". The result must match the names of the wand's
// child nodes and the starting values in m_choices.
std::string pieceName(const Node* item) {
    return formatText("%03d_%d", item->getTag(), item->getTag() - 1);
}

void light(Node* frame, bool lit) {
    static_cast<QVSprite*>(frame)->loadSpriteTexture(lit ? kLitFrame : kPlainFrame);
}

} // namespace

// Rows follow the Category enum, with kHead (1) at index 0, so kNoCategory must not be passed. The
// sparkle's drag scale of 0 is never applied, since its items get no drag handlers.
const P004_001::Part& P004_001::part(int category) {
    static constexpr Part kParts[] = {
        {"wandh", LockCategory::WandHead, 10, "P004:0002", 0.9f},
        {"wandb", LockCategory::WandBody, 10, "P004:0003", 2.0f},
        {"wandw", LockCategory::WandHandle, 10, "P004:0004", 1.1f},
        {"wandd", LockCategory::WandDeco, 10, "P004:0006", 1.1f},
        {"particle", LockCategory::Texture, 5, "P004:0005", 0},
    };
    return kParts[category - kHead];
}

void P004_001::setScrollItemTouch() {
    for (int category = kHead; category <= getChoiseNum(); ++category) {
        QVScrollLayer* list = pieceList(category);
        // turnToListOf reads this tag from an item's grandparent to find the category.
        list->setTag(category);
        LockHelper::initLockOnScrollLayer(getLockCategory(category), list, 0, part(category).pieces);
        for (int number = 1; number <= list->getItemCount(); ++number) {
            QVSprite* item = m_sceneLayout->getSubSprite(formatText("itemImage_%02d_%02d", category, number));
            item->saveCurrentScale();
            item->setTouchSwallowsTouches(false);
            item->setTag(number);
            item->setUserTag(static_cast<float>(number));
            // The frame carries the same number as its item, so that onReplaceChick, when handed
            // the frame, can find the item inside it by tag.
            convertToQVBase(item->getParent())->setUserTag(static_cast<float>(number));
            item->setOnClick(std::bind_front(&P004_001::onReplaceChick, this));
            // Sparkles can only be tapped. Without a touch handler to check the lock, they are
            // checked in onReplaceChick instead.
            if (category == kSparkle)
                continue;
            item->setOnTouchAble(std::bind_front(&P004_001::onScrollItemTouchAble, this));
            item->setOnWillMoveTo(std::bind_front(&P004_001::onScrollItemWillMoveTo, this));
            item->setOnTouchEnded(std::bind_front(&P004_001::onScrollItemTouchEnded, this));
        }
    }
}

void P004_001::initChioseTexture() {
    // Stops before the last category, the sparkle, because the wand starts without one. In the
    // others the first frame is lit to match the starting piece.
    for (int category = kHead; category < getChoiseNum(); ++category)
        light(pieceList(category)->getChildByTag(0), true);
}

void P004_001::getWillChangePosition(int category) {
    // Anything outside 1 to 5 leaves the current category as it was, which keeps the index in
    // currentChoice and part valid.
    if (category < kHead || category > kSparkle)
        return;
    m_category = category;
    m_partName = part(category).layer;
}

QVScrollLayer* P004_001::turnToListOf(const Node* item) {
    // A list can still be touched for a moment after another category has been chosen.
    getWillChangePosition(item->getParent()->getParent()->getTag());
    return pieceList(m_category);
}

bool P004_001::mayTake(Node* item, QVTouchEvent* event) {
    // This call has to come first: it sets m_category, which the lock check on its right reads.
    // Items count from 1 and locks from 0, hence the tag minus one.
    return turnToListOf(item)->containsTouchLocation(*event->touch) &&
           LockHelper::onLockItemClick(item->getParent(), event, getLockCategory(m_category), item->getTag() - 1, this,
                                       true, std::bind_front(&P004_001::onReplaceChick, this));
}

bool P004_001::onScrollItemTouchAble(Node* item, QVTouchEvent* event) {
    return mayTake(item, event) && QVUtils::canClick(kItemKey, kItemPause);
}

bool P004_001::onScrollItemWillMoveTo(Node* item, QVTouchEvent* event) {
    QVScrollLayer* list = turnToListOf(item);
    const Vec2 finger = event->touch->location;
    const Vec2 place = convertToNodeSpace(finger + kBesideFinger);
    // A sideways drag pulls a copy out of the list; other movement is left to scrolling. The
    // original item stays put, which is why the method returns false and moves the copy itself.
    if (!list->isScrollPaused() && event->isDragOutLeftRight(20, 50, 10)) {
        Common::sound.play("Common:0004");
        QVSprite* copy = pullItemOut(static_cast<QVSprite*>(item), list, this, kCopyZ);
        copy->setSavedPosition(place);
        copy->runAction(scaleTo(0.2f, part(m_category).dragScale));
    }
    if (QVSprite* copy = pulledCopy(item)) {
        copy->setPosition(place);
        // The finger decides, not the copy, which is drawn 30 to the right of it.
        m_overWand = m_wand->getSelfRectInNode().contains(m_wand->convertToNodeSpace(finger));
    }
    return false;
}

void P004_001::onScrollItemTouchEnded(Node* item, QVTouchEvent*) {
    QVScrollLayer* list = turnToListOf(item);
    convertToQVBase(item)->restoreSavedScale();
    QVSprite* copy = letGoOfCopy(item, list);
    // m_overWand may be left over from an earlier drag, so it counts only together with a copy,
    // whose moves have just refreshed it.
    if (copy && m_overWand) {
        putOn(item);
        copy->runAction(sequence(fadeOut(0.1f), removeSelf()));
        list->setEnabled(true);
    } else if (copy) {
        flyBackToList(copy, list);
    }
    // The end of a long touch starts a pause of its own.
    QVUtils::canClick(kItemKey, kItemPause);
}

void P004_001::onReplaceChick(Node* node, QVTouchEvent* event) {
    // A frame has a child tagged with its own user tag, and that child is the item. An item has no
    // such child and is used as it is.
    Node* framed = node->getChildByTag(static_cast<int>(convertToQVBase(node)->getUserTag()));
    Node* item = framed ? framed : node;
    turnToListOf(item);
    if (m_category == kSparkle && !mayTake(item, event))
        return;

    // Only a decoration or sparkle comes off when tapped again. Head, body and handle can be
    // replaced but not removed.
    const bool isOptional = m_category == kDecoration || m_category == kSparkle;
    if (isOptional && currentChoice().piece == pieceName(item)) {
        takeOff();
        changeChoiseTexture(item->getParent(), false);
    } else {
        putOn(item);
    }
    playItemBounceEffect(item, 0.15f);
}

void P004_001::takeOff() {
    // The name is cleared here, so putOn must call this before it stores the new one. Ordinary
    // pieces are merely hidden, being part of the wand's layout, while a sparkle is a particle
    // node and is removed. The changed flag stays set, so taking a piece off costs no stars.
    const std::string piece = std::exchange(currentChoice().piece, {});
    if (m_category != kSparkle && !piece.empty())
        m_wand->getChildByName(m_partName)->getChildByName(piece)->setVisible(false);
    else if (m_category == kSparkle && m_sparkle)
        m_sparkle->removeFromParent();
}

void P004_001::putOn(Node* item) {
    takeOff();
    Choice& choice = currentChoice();
    choice.piece = pieceName(item);
    if (m_category == kSparkle) {
        m_sparkle =
            addParticles(formatText("particles/part%03d.plist", item->getTag()), m_wand,
                         m_wand->getChildByName(part(kHead).layer)->getPosition() + kSparkleOffset, wand::kMagicZ);
    } else {
        Node* piece = m_wand->getChildByName(m_partName)->getChildByName(choice.piece);
        piece->setVisible(true);
        addParticles("particles/004magic.plist", piece->getParent(), piece->getPosition(), wand::kMagicZ);
    }
    // A category counts once, on its first putOn, even if the piece is the one already worn.
    if (!std::exchange(choice.changed, true))
        setProcess();
    changeChoiseTexture(item->getParent(), true);
}

void P004_001::changeChoiseTexture(Node* frame, bool highlight) {
    // Passing false darkens the whole list, since no frame then qualifies. The category's sound
    // plays either way.
    for (Node* each : frame->getParent()->getChildren())
        light(each, highlight && each == frame);
    Common::sound.play(part(m_category).sound);
}

void P004_001::setProcess() {
    if (m_progressBar->isCompleted())
        return;
    // The count goes up before the lookup, so the first change reads index 1. Each category adds
    // at most one, which keeps the index within the table's last entry, 5.
    m_progressBar->setProgressStarNum(kStars[++m_changedCount]);
    if (m_progressBar->getStarNum() == 1)
        showNextButton();
}

} // namespace vellora
