#pragma once

#include "framework/layout/QVLayerJson1x.h"

namespace vellora {

/// A yes-or-no pop-up from a layout with the sprites "yes" and "no". The back key and a tap outside mean no.
class TipDialog : public QVLayerJson1x {
public:
    /// Runs while the dialog is closing.
    using Callback = std::function<void(TipDialog*)>;

    /// Null when the layout cannot be built.
    static TipDialog* create(const std::string& file) { return make<TipDialog>(file); }
    using QVLayerJson1x::init;
    virtual bool init(const std::string& file);
    bool initFromJsonFile(const std::string& file) override;

    void setOnOkCallBack(Callback callback) { m_onOk = std::move(callback); }
    void setOnCloseCallBack(Callback callback) { m_onClose = std::move(callback); }
    /// The only way to show it.
    virtual void show(Node* parent, int z);

    void onEnter() override;

protected:
    virtual void initButtonEvent();
    virtual void onClickOkButton(Node* node, QVTouchEvent* event);
    virtual void onClickClose(Node* node, QVTouchEvent* event);

private:
    /// Closes with a sound; false when the dialog has had its answer already.
    bool acceptAnswer(const char* sound);
    void closeMySelf();
    void doEventClickOk();
    void doEventClickClose();

    Callback m_onOk;
    Callback m_onClose;
    bool m_bannerWasVisible = false;
    bool m_answered = false;
};

} // namespace vellora
