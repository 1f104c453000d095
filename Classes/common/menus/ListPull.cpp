/*
 * Lets the player drag an item out of a scrolling list by means of a copy on the stage.
 * `pullItemOut` stops the list and ties the copy to the item as its user object, `letGoOfCopy`
 * unties it and lets the list scroll again, and `flyBackToList` sends the copy home and enables
 * the list.
 */
#include "common/menus/ListPull.h"

#include "common/Common.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVSprite.h"
#include "framework/widgets/QVScrollLayer.h"

namespace vellora {

namespace {

constexpr float kFlyBackSeconds = 0.2f;

} // namespace

QVSprite* copyItemTo(QVSprite* item, Node* stage, int z) {
    auto* copy = static_cast<QVSprite*>(item->cloneToNode(stage, z));
    // The item may be tinted or faded in the list, but its copy starts out in full colour.
    copy->setColorAndChildren(kWhite);
    copy->setOpacityAndChildren(255);
    return copy;
}

QVSprite* pullItemOut(QVSprite* item, QVScrollLayer* list, Node* stage, int z) {
    list->pauseScroll();
    list->setEnabled(false);
    // The item may be in the middle of a bounce or a hint.
    item->stopAllActions();
    // Done before the cloning, so the copy saves the resting scale as the one to fly back to.
    item->restoreSavedScale();

    QVSprite* copy = copyItemTo(item, stage, z);
    copy->saveCurrentPosition();
    copy->saveCurrentScale();
    item->setUserObject(copy);
    return copy;
}

QVSprite* pulledCopy(const Node* item) {
    return dynamic_cast<QVSprite*>(item->getUserObject());
}

QVSprite* letGoOfCopy(Node* item, QVScrollLayer* list) {
    QVSprite* copy = pulledCopy(item);
    // A second release finds no copy and leaves the list alone.
    if (!copy)
        return nullptr;
    item->setUserObject(nullptr);
    // The list scrolls again but stays disabled until `flyBackToList` has finished; a caller who
    // keeps the copy must enable it.
    list->resumeScroll();
    list->updateScrollPosition(0, 0);
    return copy;
}

void flyBackToList(QVSprite* copy, QVScrollLayer* list) {
    Common::sound.play("Common:0012");
    copy->stopAllActions();
    copy->runAction(sequence(
        spawn(scaleTo(kFlyBackSeconds, copy->getSavedScale()), moveTo(kFlyBackSeconds, copy->getSavedPosition())),
        call([list = Weak<QVScrollLayer>(list)] {
            if (list)
                list->setEnabled(true);
        }),
        removeSelf()));
}

} // namespace vellora
