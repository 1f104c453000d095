/*
 * Places album pages in the window, swaps real nodes in for layout placeholders and closes the
 * dialog around a page.
 */
#include "common/album/AlbumPage.h"

#include "common/Common.h"
#include "common/scene/Staging.h"
#include "framework/widgets/ZBModalDialog.h"

namespace vellora {

void centreInWindow(Node& page) {
    centreAt(&page, windowCentre());
    page.setScale(TO_SCALE_HEIGHT);
}

// The placeholder is hidden but stays in the tree, so its position, size and order can still be
// read afterwards. It must have a parent.
void standInFor(Node& placeholder, Node* node) {
    node->setPosition(placeholder.getPosition());
    placeholder.getParent()->addChild(node, placeholder.getLocalZOrder());
    placeholder.setVisible(false);
}

void closeDialogOf(const Node& page) {
    // The cast gives null when the page has no parent or another kind of parent, and then nothing
    // happens.
    if (auto* dialog = dynamic_cast<ZBModalDialog*>(page.getParent()))
        dialog->close();
}

} // namespace vellora
