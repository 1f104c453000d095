/*
 * Follows a menu item from the first touch to the drop. A touch is admitted, a pull to the right
 * creates the copy, and the release sends that copy home or onto the necklace. The icon's user
 * object links these steps, while m_inHand lets other code remove the copy. The items are locked
 * from the pull until the last step of the flight unlocks them.
 */
#include "common/Common.h"
#include "common/menus/ListPull.h"
#include "engine/actions/Actions.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/QVScrollLayer.h"
#include "game/necklace/Gem.h"
#include "game/necklace/Necklace.h"
#include "game/necklace/NecklaceMenuLayer.h"
#include "game/necklace/P006_Necklace.h"

// Dragging an item out of the menu. Its icon stays in its frame and keeps the touch, and holds the copy that moves.

namespace vellora {
namespace {

// Shortest time between two touches that are accepted.
constexpr int64_t kTouchGapMilliseconds = 705;
constexpr float kFingerSpeed = 300;

constexpr float kLiftSeconds = 0.2f;
constexpr float kLiftedScale = 1.2f;
constexpr float kStyleSwell = 2;
constexpr float kColorSwell = 1.5f;
constexpr Vec2 kLiftOffset{30, 0};
constexpr Vec2 kBesideFinger{15, 0};

constexpr float kFlyBackSeconds = 0.5f;
constexpr float kFlyOnSeconds = 0.25f;
constexpr float kVanishSeconds = 0.1f;
constexpr float kVanishedScale = 0.01f;

// Valid only for an icon that is a direct child of its menu item, since the cast is unchecked.
TwoDimMenuItem& itemOf(const Node* icon) {
    return *static_cast<TwoDimMenuItem*>(icon->getParent());
}

bool isGem(const TwoDimMenuItem& item) {
    return item.getCategory() == NecklaceMenuLayer::kGems;
}

} // namespace

// The first style's chain serves as the target whichever style is shown, so the place to drop does
// not depend on m_style.
QVSprite* P006_Necklace::getDropTarget() const {
    return m_sceneLayout->getSubSprite("necklace_0");
}

bool P006_Necklace::onNecklaceItemTouchAble(Node* icon, QVTouchEvent* event) {
    // Icons that are scrolled out of sight lie under the other buttons, whose taps must not use up the pause.
    if (!isAtLeisure() || !m_menu->getItemScroll()->containsTouchLocation(*event->touch) ||
        !QVUtils::canClick("NECKLACE_DIY", kTouchGapMilliseconds))
        return false;
    // The exchange runs only for a gem, so touching a style or colour first leaves the tip
    // pending.
    if (isGem(itemOf(icon)) && std::exchange(m_fingerTipPending, false))
        showGemFingerTip(*itemOf(icon).getIcon());
    return true;
}

// The finger is created on first use and then kept in m_finger, through which finishEveryMove
// hides it.
void P006_Necklace::showGemFingerTip(const QVSprite& icon) {
    if (!m_finger) {
        m_finger = QVSprite::create("game/03_minigame/01_common/ui/finger_001.png");
        m_finger->setName("gemFinger");
        addChild(m_finger, kFingerZ);
    }
    showFingerTips(m_finger, icon.getPositionWorld(), getDropTarget()->getPositionWorld(), 1, kFingerSpeed);
}

bool P006_Necklace::onNecklaceItemTouchMoved(Node* icon, QVTouchEvent* event) {
    TwoDimMenuItem& item = itemOf(icon);
    if (!pulledCopy(icon) && isAtLeisure() && event->isDragOutRight(20, 20, 10)) {
        // An item that is not available gives up its touch here, before a copy exists.
        if (m_menu->isItemAvailable(&item, event))
            pullCopyOut(item.getIcon(), item);
        else
            item.getIcon()->endThisTouch(event->touch);
    }
    // Looked up again because the copy may have been made just above, or its creation may have
    // failed.
    if (QVSprite* copy = pulledCopy(icon))
        copy->setPosition(event->touch->location + kBesideFinger);
    // The icon itself is not to follow the finger.
    return false;
}

void P006_Necklace::pullCopyOut(QVSprite* icon, const TwoDimMenuItem& item) {
    QVSprite* copy = isGem(item) ? Gem::create(item.getIndex()) : QVSprite::create(icon->getSpriteFileName());
    // Leaving before the lock keeps the game playable when no copy could be made.
    if (!copy)
        return;
    enableItemsInGame(false, icon);
    copy->setPosition(icon->getPositionWorld());
    addChild(copy, kCopyZ);
    // From here on pulledCopy finds the copy, which also stops a second pull in the same touch.
    icon->setUserObject(copy);
    m_inHand = copy;
    if (!isGem(item)) {
        const bool isStyle = item.getCategory() == NecklaceMenuLayer::kStyles;
        copy->runAction(scaleTo(kLiftSeconds, isStyle ? kStyleSwell : kColorSwell));
    }
    copy->runAction(spawn(scaleTo(kLiftSeconds, kLiftedScale), moveBy(kLiftSeconds, kLiftOffset)));
}

// For a gem this does more than answer: findInsertion stores the place in m_insertion, which
// flyToInsertion reads next. The small strand is tried first when both are worn. For a style or
// colour, any overlap with the target is a hit.
bool P006_Necklace::isMoveBackItem(Node* icon) {
    QVSprite* copy = pulledCopy(icon);
    if (isGem(itemOf(icon)))
        return !findInsertion(copy, m_smallNecklace);
    return !copy->getContentRectInWorld().intersects(getDropTarget()->getContentRectInWorld());
}

void P006_Necklace::onNecklaceItemTouchEnded(Node* icon, QVTouchEvent*) {
    QVSprite* copy = pulledCopy(icon);
    // There is no copy when the item was merely touched, and no menu once the show has replaced
    // the workshop.
    if (!copy || !m_menu)
        return;
    const TwoDimMenuItem& item = itemOf(icon);
    const int category = item.getCategory();
    const int index = item.getIndex();
    const bool missed = isMoveBackItem(icon);
    // The copy now belongs to its flight, and the icon is free for another pull.
    icon->setUserObject(nullptr);
    // What is left of its lift would be added to its flight.
    copy->stopAllActions();
    const auto putCopyAway = [this] {
        enableItemsInGame(true);
        removeNodeInHand();
    };

    if (missed) {
        // The icon's saved place is relative to its item, while the copy moves in this scene,
        // hence the conversion.
        const Vec2 home = item.convertToWorldSpace(item.getIcon()->getSavedPosition());
        copy->runAction(sequence(spawn(moveTo(kFlyBackSeconds, home), scaleTo(kFlyBackSeconds, 1)), call(putCopyAway)));
    } else if (isGem(item)) {
        // The gem becomes part of the strand, so m_inHand is only cleared; removeNodeInHand would
        // take the gem off the necklace again.
        flyToInsertion(static_cast<Gem*>(copy), [this, index] {
            m_inHand = nullptr;
            recordGem(index);
            enableItemsInGame(true);
        });
    } else {
        const auto apply = [this, category, index] {
            Common::sound.play("Common:0010");
            applyStyleOrColor(category, index);
        };
        // The change is applied after 0.25 + 0.1 seconds, when the copy has shrunk to a hundredth,
        // and the items are unlocked only after it.
        copy->runAction(sequence(moveTo(kFlyOnSeconds, getDropTarget()->getPositionWorld()),
                                 scaleTo(kVanishSeconds, kVanishedScale), call(apply), call(putCopyAway)));
    }
}

// Clears the pointer before removing the node, so a repeated call or an empty hand does nothing.
void P006_Necklace::removeNodeInHand() {
    if (Node* node = std::exchange(m_inHand, nullptr))
        node->removeFromParent();
}

} // namespace vellora
