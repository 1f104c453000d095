#pragma once

#include "framework/widgets/ZBModalDialog.h"

namespace vellora {

/// A modal dialog whose content zooms in from a tenth of its size, whatever the animation type.
class ZBModalDialogEx : public ZBModalDialog {
public:
    /// Null without content.
    static ZBModalDialogEx* create(QVBase* content, bool removeOnClose = true) {
        return make<ZBModalDialogEx>(content, removeOnClose);
    }

protected:
    void doShowAnimation(int type) override;
};

} // namespace vellora
