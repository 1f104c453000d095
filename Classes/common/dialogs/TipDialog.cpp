/*
 * Runs a yes-or-no dialog from layout to answer. `init` insists on both buttons before it wires
 * them, and `show` wraps the dialog in a modal, which `closeMySelf` later finds as its parent.
 * Both answers pass through `acceptAnswer`, which lets only the first one through, closes the
 * dialog and then leaves the matching callback to run. The advertising banner is hidden on
 * entering and brought back on closing if it was showing before.
 */
#include "common/dialogs/TipDialog.h"

#include "common/Common.h"
#include "common/scene/Staging.h"
#include "framework/nodes/QVSprite.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/ZBModalDialog.h"
#include "framework/widgets/ZBToolbar.h"

namespace vellora {

bool TipDialog::init(const std::string& file) {
    m_onOk = nullptr;
    m_onClose = nullptr;
    // Both sprites are checked here because `initButtonEvent` uses them without a test.
    if (!initFromJsonFile(file) || !getSubSprite("yes") || !getSubSprite("no"))
        return false;
    initButtonEvent();
    return true;
}

bool TipDialog::initFromJsonFile(const std::string& file) {
    if (!QVLayerJson1x::initFromJsonFile(file))
        return false;
    setName("tip");
    centreAt(this, windowCentre());
    return true;
}

void TipDialog::initButtonEvent() {
    QVSprite* no = getSubSprite("no");
    no->setTag(ZBToolbar::kCloseTag);
    no->setOnClick([this](Node* node, QVTouchEvent* event) { onClickClose(node, event); });
    getSubSprite("yes")->setOnClick([this](Node* node, QVTouchEvent* event) { onClickOkButton(node, event); });
}

void TipDialog::show(Node* parent, int z) {
    Common::sound.play("Common:popup");
    ZBModalDialog* modal = ZBModalDialog::create(this);
    modal->setClickOutsideClose(true);
    parent->addChild(modal, z);
    modal->show(kDialogEaseBack);
}

void TipDialog::onEnter() {
    QVLayerJson1x::onEnter();
    // Remembered so that closing does not bring up a banner that was not there before.
    m_bannerWasVisible = QVUtils::isAdsVisible();
    if (m_bannerWasVisible)
        QVUtils::hideAds();
}

void TipDialog::onClickOkButton(Node*, QVTouchEvent*) {
    if (acceptAnswer("Common:button"))
        doEventClickOk();
}

void TipDialog::onClickClose(Node*, QVTouchEvent*) {
    if (acceptAnswer("Common:close"))
        doEventClickClose();
}

bool TipDialog::acceptAnswer(const char* sound) {
    // A callback that enables the whole scene revives the buttons of the closing dialog too.
    if (std::exchange(m_answered, true))
        return false;
    Common::sound.play(sound);
    closeMySelf();
    return true;
}

void TipDialog::doEventClickOk() {
    // The dialog is already closing at this point. The local copy lets the callback set another
    // one without destroying itself.
    if (const Callback callback = m_onOk)
        callback(this);
}

void TipDialog::doEventClickClose() {
    if (const Callback callback = m_onClose)
        callback(this);
}

void TipDialog::closeMySelf() {
    if (auto* modal = dynamic_cast<ZBModalDialog*>(getParent()))
        modal->close();
    // The second test avoids asking for a banner that something else has already brought back.
    if (m_bannerWasVisible && !QVUtils::isAdsVisible())
        Common::showAds();
}

} // namespace vellora
