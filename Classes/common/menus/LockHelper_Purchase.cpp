/*
 * Decides whether a click on a marked item goes on, and sells the item for stars if the player
 * agrees. A click on a priced item is stopped: too few stars bring up the star tip, enough bring
 * up a dialog. The answer comes after the click has ended, so what the click carried is kept in a
 * request attached to the dialog. On OK the stars are spent, the node is marked available, and the
 * saved callback can carry on with the interrupted click.
 */
#include "common/dialogs/TipDialog.h"
#include "common/menus/LockHelper.h"
#include "common/rewards/Star.h"
#include "common/scene/PBase.h"
#include "common/scene/Staging.h"
#include "framework/nodes/QVButton.h"
#include "framework/utils/QVUtils.h"

#include <algorithm>

namespace vellora {

namespace {

constexpr int kDialogZ = 9999;
constexpr int64_t kRepeatMilliseconds = 550;
/// From the item towards the middle of the window.
constexpr Vec2 kPanelOffset{250, 100};
constexpr Vec2 kLayoutCentre{682, 384};

/// The click that the use-star dialog has interrupted. The dialog owns it.
struct UseStarRequest : Object {
    Handle<Node> node;
    // Its touch pointer leads to `touch` below, so the two have to stay together in one object.
    std::optional<QVTouchEvent> event;
    Touch touch;
    LockCategory category{};
    int index = 0;
    PBase* scene = nullptr;
    QVBase::TouchCallback callback;
};

} // namespace

bool LockHelper::onLockItemClick(Node* node, QVTouchEvent* event, LockCategory category, int index, PBase* scene,
                                 bool runCallback, QVBase::TouchCallback callback) {
    const std::string& mark = QVBase::convertToQVBase(node)->getUserString();
    if (mark == kAvailable)
        return true;
    // Comes after the check for available items, so those are not held up. The key is the same for
    // every item, not one per item.
    if (!QVUtils::canClick("LOCK_ITEM", kRepeatMilliseconds))
        return false;
    // A node that carries neither mark is not for sale, and its click goes on.
    if (mark != kPrice)
        return true;

    // `index` counts from 0 and lock numbers from 1. A total equal to the price is enough.
    if (Star::getTotalStar() < getItemPrice(category, index + 1))
        scene->showStarTipDialog();
    else
        showUseStarDialog(node, event, category, index, scene, runCallback, std::move(callback));
    return false;
}

void LockHelper::showUseStarDialog(Node* node, QVTouchEvent* event, LockCategory category, int index, PBase* scene,
                                   bool runCallback, QVBase::TouchCallback callback) {
    TipDialog* dialog = TipDialog::create("game/json/usestar.json");
    if (!dialog)
        return;
    auto* request = autoNew<UseStarRequest>();
    request->node = node;
    request->category = category;
    request->index = index;
    request->scene = scene;
    if (runCallback)
        request->callback = std::move(callback);
    if (event) {
        // The request keeps its own event and touch, the touch by its location only. The copied
        // event still points at the caller's touch until it is turned to the copy.
        request->event = *event;
        request->touch = Touch::at(event->touch ? event->touch->location : Vec2());
        request->event->touch = &request->touch;
    }
    dialog->setUserObject(request);
    dialog->setOnOkCallBack(onUseStarDialogOKClick);
    updateMenuPositionInUseStarDialog(node, dialog);
    dialog->show(scene, kDialogZ);
}

// Places the panel next to the item, on the side towards the middle. An item at (-500, 200) from
// the centre gives `inwards` (1, -1) and a wanted place of (-250, 100).
void LockHelper::updateMenuPositionInUseStarDialog(Node* node, TipDialog* dialog) {
    const Vec2 fromCentre = QVBase::convertToQVBase(node)->getPositionWorld() - windowCentre();
    const Vec2 inwards{fromCentre.x < 0 ? 1 : -1, fromCentre.y < 0 ? 1 : -1};
    const Node* panel = dialog->getSubSprite("bg");
    // Beside an item at the window's edge, the answers would be out of reach.
    const Vec2 leeway = windowCentre() - panel->getBoundingBox().size().center();
    const Vec2 wanted = fromCentre + inwards * kPanelOffset;
    // With a window centre of (682, 384) and a panel of 600 by 400, the leeway is (382, 184)
    // either way. `std::clamp` needs a panel no larger than the window, or its bounds would be
    // reversed.
    const Vec2 place{std::clamp(wanted.x, -leeway.x, leeway.x), std::clamp(wanted.y, -leeway.y, leeway.y)};
    const Vec2 shift = kLayoutCentre + place - panel->getPosition();
    // One shift for all three keeps the answers where the layout has them in relation to the
    // panel.
    for (const char* name : {"bg", "no", "yes"}) {
        Node* part = dialog->getSubNode(name);
        part->setPosition(part->getPosition() + shift);
    }
}

void LockHelper::onUseStarDialogOKClick(TipDialog* dialog) {
    // The handle keeps the request alive once the dialog has let go of it on the next line.
    const Handle<UseStarRequest> request = static_cast<UseStarRequest*>(dialog->getUserObject());
    dialog->setUserObject(nullptr);
    if (!request)
        return;
    if (!purchaseItemByStar(request->category, request->index + 1)) {
        request->scene->showStarTipDialog();
        return;
    }

    QVBase::convertToQVBase(request->node)->setUserString(kAvailable);
    // The badge is only hidden here; where a refresh is running, the next `markItem` removes it.
    for (const int tag : {kStarTag, kPriceTag}) {
        if (Node* part = request->node->getChildByTag(tag))
            part->setVisible(false);
    }
    if (request->callback)
        request->callback(request->node, request->event ? &*request->event : nullptr);
}

} // namespace vellora
