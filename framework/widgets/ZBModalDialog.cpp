/*
 * Runs a dialog through init, show and close. The content's enabled state marks the phase: init
 * switches it off, show restores it, and close acts only while it is on. The mask fades on its
 * own, the content animates on its own node, and hiding is timed on the dialog itself. The back
 * key, and outside taps if wanted, go through invokeOrClose, which prefers the content's own
 * button.
 */
#include "framework/widgets/ZBModalDialog.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/scene/Director.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/ZBToolbar.h"

namespace vellora {

namespace {

constexpr int kBackKeyZ = -1;
constexpr int kMaskZ = 1;
constexpr int kContentZ = 100;
constexpr float kFadeInSeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.2f;
constexpr float kHideAfterSeconds = 0.6f;
constexpr float kRemoveAfterSeconds = 0.7f;

Rect windowRect() {
    return {{0, 0}, Director::instance().winSize()};
}

QVBase* findCloseButton(const Node* content) {
    QVBase* back = QVBase::convertToQVBase(QVUtils::findChildByTag(content, ZBToolbar::kBackTag));
    return back ? back : QVBase::convertToQVBase(QVUtils::findChildByTag(content, ZBToolbar::kCloseTag));
}

} // namespace

bool ZBModalDialog::init(QVBase* content, bool removeOnClose) {
    if (!content || !QVLayer::init())
        return false;
    m_removeOnClose = removeOnClose;
    setVisible(false);
    setClickAble(true);
    noClickMoveEffect();
    setCustomizeTouchRect(windowRect(), false);

    m_mask = ColorLayer::create(kBlack, 0);
    addChild(m_mask, kMaskZ);

    m_content = content;
    m_contentNode = content->nodeInstance();
    content->saveCurrentScale();
    content->saveCurrentPosition();
    content->saveCurrentRotation();
    content->setClickAble(true);
    content->noClickMoveEffect();
    content->setTouchSwallowsTouches(true);
    // Saved before switching off, because show restores these states.
    content->saveCurrentEnabled(true);
    content->setEnabled(false, true);
    addChild(m_contentNode, kContentZ);

    setKeyEscapeClose(true);
    return true;
}

void ZBModalDialog::show(int type) {
    if (isVisible())
        return;
    m_showType = type;
    m_shown = false;
    m_contentNode->setVisible(false);
    m_content->restoreSavedEnabled(true);
    setVisible(true);

    // The window is converted to the dialog's own space, so the mask covers it wherever the dialog
    // stands.
    const Rect window = transformRect(getWorldToNodeTransform(), windowRect());
    m_mask->setContentSize(window.size());
    m_mask->setPosition(window.origin());
    doShowMaskLayer();
    doShowAnimation(type);
}

void ZBModalDialog::doShowAnimation(int type) {
    const float scale = m_content->getSavedScale();
    m_contentNode->stopAllActions();
    m_contentNode->setScale(scale / 2);
    // For another type nothing here reveals the content or calls onDialogShown, so a subclass that
    // uses one must do both.
    if (type != kDialogPop && type != kDialogEaseBack)
        return;

    // At a saved scale of 1 the pop runs through 0.5, 1.2, 0.8 and 1 in 0.4 seconds.
    TimedAction* grow = type == kDialogPop
                            ? sequence(scaleTo(0.2f, scale * 1.2f), scaleTo(0.1f, scale * 0.8f), scaleTo(0.1f, scale))
                            : backOut(scaleTo(0.5f, scale));
    m_content->runActionFadeInSavedOpacity(kFadeInSeconds);
    // The action belongs to the content, which may outlive the dialog, hence the weak reference.
    m_contentNode->runAction(sequence(showSelf(), grow, call([dialog = Weak<ZBModalDialog>(this)] {
                                          if (dialog)
                                              dialog->onDialogShown();
                                      })));
}

void ZBModalDialog::onDialogShown() {
    m_shown = true;
    if (const DialogCallback callback = m_onShown)
        callback(this);
}

void ZBModalDialog::close(int type) {
    if (!m_content || !m_content->isEnabled())
        return;
    // The close callback may remove the dialog while this method still runs.
    const Handle<Node> self = this;
    // Switched off before the callback, so a nested close returns at once.
    m_content->setEnabled(false, true);
    // Has to precede doCloseHide, whose timed actions run on the same node.
    stopAllActions();
    doHideMaskLayer();
    doEventClosed();
    doCloseHide();
    doCloseAnimation(type == kDialogAsShown ? m_showType : type);
}

void ZBModalDialog::doEventClosed() {
    if (const DialogCallback callback = m_onClose)
        callback(this);
}

void ZBModalDialog::doCloseHide() {
    // Both close animations end within 0.5 seconds, before the dialog is hidden; removal comes
    // after that. Until the hiding, show does nothing.
    runAction(sequence(delay(kHideAfterSeconds), hideSelf()));
    if (m_removeOnClose)
        runActionDelayRemoveSelf(kRemoveAfterSeconds);
}

void ZBModalDialog::doCloseAnimation(int type) {
    const float scale = m_content->getSavedScale();
    m_contentNode->stopAllActions();
    if (type == kDialogPop) {
        m_content->runActionFadeOut(kFadeOutSeconds, 0.2f, false);
        m_contentNode->runAction(sequence(scaleTo(0.2f, scale * 1.3f), scaleTo(0.2f, scale * 0.1f), hideSelf()));
    } else if (type == kDialogEaseBack) {
        m_content->runActionFadeOut(kFadeOutSeconds, 0.3f, false);
        m_contentNode->runAction(sequence(spawn(fadeOut(0.5f), backIn(scaleTo(0.5f, 0.5f))), hideSelf()));
    }
}

void ZBModalDialog::fadeMaskTo(uint8_t opacity) {
    // An unfinished fade in must not go on against the fade out.
    m_mask->stopAllActions();
    m_mask->runAction(fadeTo(m_maskSeconds, opacity));
}

void ZBModalDialog::invokeOrClose() {
    const QVBase* button = findCloseButton(m_contentNode);
    const TouchCallback press = button ? button->getOnClick() : nullptr;
    if (!press) {
        close();
        return;
    }
    // Keeps the button alive while its own callback runs, which may close the dialog.
    const Handle<Node> node = button->nodeInstance();
    // A button that is disabled or hidden leaves the dialog open. The callback gets a null event
    // and has to cope with it.
    if (button->isEnabled() && QVUtils::isVisibleInParent(node))
        press(node, nullptr);
}

void ZBModalDialog::setOnClickOutside(TouchCallback callback) {
    setOnClick(std::move(callback));
    // Even without a callback, nothing behind the dialog may get the touch.
    setClickAble(true);
}

void ZBModalDialog::setClickOutsideClose(bool closes) {
    const TouchCallback closer = [this](Node*, QVTouchEvent*) { invokeOrClose(); };
    setOnClickOutside(closes ? closer : nullptr);
}

void ZBModalDialog::setKeyEscapeClose(bool closes) {
    if (closes && !m_backKey) {
        m_backKey = ZBToolbar::createBackKey([this] { invokeOrClose(); });
        addChild(m_backKey, kBackKeyZ);
    } else if (!closes && m_backKey) {
        m_backKey->removeFromParent();
        m_backKey.reset();
    }
}

bool ZBModalDialog::touchBegan(const Touch& touch) {
    // Touches on the content are left to it.
    return isVisible() && isEnabled() && !m_content->containsTouchLocation(touch) && QVLayer::touchBegan(touch);
}

} // namespace vellora
