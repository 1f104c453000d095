#pragma once

#include "framework/nodes/QVLayer.h"

namespace vellora {

/// How a dialog comes and goes. A subclass may give other numbers a meaning.
enum ZBModalDialogAnimationType { kDialogAsShown = -1, kDialogPop = 1, kDialogEaseBack = 2 };

/// Shows one node above a darkened window, takes every touch outside it, and answers the back key.
/// Add it to a parent, then call `show`.
class ZBModalDialog : public QVLayer {
public:
    using DialogCallback = std::function<void(ZBModalDialog*)>;

    /// Null without content.
    static ZBModalDialog* create(QVBase* content, bool removeOnClose = true) {
        return make<ZBModalDialog>(content, removeOnClose);
    }
    using QVLayer::init;
    virtual bool init(QVBase* content, bool removeOnClose);

    /// Does nothing while the dialog is visible.
    virtual void show(int type);
    /// Does nothing while the content is disabled, as it is once closing has begun.
    virtual void close(int type = kDialogAsShown);
    /// Presses the content's back or close button, or without one closes.
    virtual void invokeOrClose();

    bool isShowing() const { return isVisible(); }
    /// Whether the show animation has ended.
    bool isShown() const { return isVisible() && m_shown; }
    Node* getContentNode() const { return m_contentNode; }

    /// These two count from the mask's next fade.
    void setMaskOpacity(uint8_t opacity) { m_maskOpacity = opacity; }
    void setMaskDuration(float seconds) { m_maskSeconds = seconds; }
    /// Called when closing begins.
    void setOnDialogClose(DialogCallback callback) { m_onClose = std::move(callback); }
    /// Called when the show animation ends.
    void setOnDialogShown(DialogCallback callback) { m_onShown = std::move(callback); }
    /// Called for a tap outside the content.
    void setOnClickOutside(TouchCallback callback);
    /// Whether a tap outside the content counts as the back key; off to begin with.
    void setClickOutsideClose(bool closes);
    /// Whether the dialog answers the back key; on to begin with.
    void setKeyEscapeClose(bool closes);

    bool touchBegan(const Touch& touch) override;

protected:
    virtual void doEventClosed();
    /// Hides the dialog, and perhaps removes it, once the close animation is over.
    virtual void doCloseHide();
    virtual void doShowAnimation(int type);
    virtual void doCloseAnimation(int type);
    /// The show animation's last step.
    virtual void onDialogShown();
    virtual void doShowMaskLayer() { fadeMaskTo(m_maskOpacity); }
    virtual void doHideMaskLayer() { fadeMaskTo(0); }

    QVBase* m_content = nullptr;

private:
    void fadeMaskTo(uint8_t opacity);

    Handle<Node> m_contentNode;
    Handle<Node> m_mask;
    Handle<Node> m_backKey;
    uint8_t m_maskOpacity = 150;
    float m_maskSeconds = 0.5f;
    int m_showType = 0;
    bool m_removeOnClose = false;
    bool m_shown = false;
    DialogCallback m_onClose;
    DialogCallback m_onShown;
};

} // namespace vellora
