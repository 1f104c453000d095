#pragma once

#include "framework/nodes/QVLayer.h"

namespace vellora {

class QVSprite;
class ZBToolbar;

/// The title screen's strip of buttons ("info" and "music"), and the "arrow" that slides it out of sight and back.
class ToolBar : public QVLayer {
public:
    static ToolBar* create() { return make<ToolBar>(); }
    bool init() override;

    /// Told when the info dialog opens, and when it begins to close.
    void setOnDialogOpendCallBack(std::function<void()> callback) { m_onDialogOpened = std::move(callback); }
    void setOnDialogCloseCallBack(std::function<void()> callback) { m_onDialogClosed = std::move(callback); }
    /// Asks the host for its more-games button.
    static void showMoreGameButton();

    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    enum class RowState { Showing = 1, Shown, Hiding, Hidden };

    void initToolBar();
    void resetToolBarMusicPos();
    void initArrowButton();
    void onArrowButtonClick(QVSprite& arrow);
    static void onPlayButtonSound();
    void onHideToolBarEnded() { m_rowState = RowState::Hidden; }
    void onShowToolBarEnded() { m_rowState = RowState::Shown; }
    void onToolbarClick(Node* button);
    void showInfoDialog();
    void onDialogClosed();

    RowState m_rowState = RowState::Shown;
    ZBToolbar* m_row = nullptr;
    std::function<void()> m_onDialogOpened;
    std::function<void()> m_onDialogClosed;
};

} // namespace vellora
