#include "common/album/AlbumPage.h"

#include "common/Common.h"
#include "engine/scene/Director.h"
#include "framework/widgets/ZBModalDialog.h"

namespace vellora {

void anchorAtCentre(Node& node) {
    node.setAnchorPoint({0.5f, 0.5f});
    node.setAnchorIgnoredForPosition(false);
}

void centreInWindow(Node& page) {
    anchorAtCentre(page);
    page.setPosition(Director::instance().winSize().toVec2() / 2.0f);
    page.setScale(TO_SCALE_HEIGHT);
}

void standInFor(Node& placeholder, Node* node) {
    node->setPosition(placeholder.getPosition());
    placeholder.getParent()->addChild(node, placeholder.getLocalZOrder());
    placeholder.setVisible(false);
}

void closeDialogOf(const Node& page) {
    if (auto* dialog = dynamic_cast<ZBModalDialog*>(page.getParent()))
        dialog->close();
}

} // namespace vellora
