/*
 * Builds the parents' dialog from its layout and wires its buttons to actions outside the game:
 * opening a page, writing an e-mail and asking for a rating. The three actions are free functions
 * in a table of button names, and `show` attaches each to the sprite of that name. They leave the
 * dialog open; the close button or a tap outside ends it.
 */
#include "common/dialogs/InfoDialog.h"

#include "common/Common.h"
#include "common/scene/Staging.h"
#include "framework/host/BuildValues.h"
#include "framework/host/HostAction.h"
#include "framework/layout/QVLayerJson1x.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/ZBModalDialog.h"
#include "framework/widgets/ZBToolbar.h"

namespace vellora {

namespace {

void likeUs() {
    // Chinese players get the Chinese page, except on Google Play, where the general one is used.
    const bool chinesePage = Common::isChinese() && QVUtils::getPlatformStoreName() != "GOOGLE_PLAY";
    QVUtils::openURL(chinesePage ? BuildValues::kChineseSocialPageLink : BuildValues::kSocialPageLink);
}

void contactUs() {
    const std::string version = QVUtils::callaction_retstr(HostAction::AppVersion);
    // The address and the subject travel as one string, parted by a bar.
    QVUtils::callaction_void(HostAction::SendEMail, std::string(BuildValues::kSupportAddress) +
                                                        "|Feedback about Vellora!(Android) V" + version);
}

void rateUs() {
    QVUtils::promptForRating("", InfoDialog::kRatingMessage, BuildValues::kStoreLink, false);
}

constexpr std::pair<const char*, void (*)()> kButtons[] = {
    {"likeUs", likeUs}, {"contactUs", contactUs}, {"rateUs", rateUs}};

} // namespace

bool InfoDialog::isAllowedByStore() {
    const std::string store = QVUtils::getPlatformStoreName();
    return store != "Huawei_InTouch" && store != "AIYOUXI" && store != "XIAOMI";
}

ZBModalDialog* InfoDialog::show(Node* parent, int z) {
    Common::sound.play("Common:popup");
    QVLayerJson1x* layout = QVLayerJson1x::create("infoDialog/infoDialog.json");
    if (!layout)
        return nullptr;
    layout->setName("infoDialog");
    centreAt(layout, windowCentre());
    // The modal wraps the layout and has to exist before the close handler below captures it.
    ZBModalDialog* modal = ZBModalDialog::create(layout);

    for (const auto& [name, work] : kButtons) {
        // The function pointer is captured by value, so the handler does not depend on the loop.
        layout->setSubNodeOnClick(name, [work](Node*, QVTouchEvent*) {
            Common::sound.play("Common:button");
            work();
        });
    }
    const QVBase* close = layout->setSubNodeOnClick("close", [modal](Node*, QVTouchEvent*) {
        Common::sound.play("Common:close");
        modal->close();
    });
    // A layout without a close button is accepted; a tap outside still closes it.
    if (close)
        close->nodeInstance()->setTag(ZBToolbar::kBackTag);

    modal->setClickOutsideClose(true);
    parent->addChild(modal, z);
    modal->show(kDialogPop);
    return modal;
}

} // namespace vellora
