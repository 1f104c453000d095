/*
 * Runs a strip of buttons that an arrow slides out of sight and back, and opens the info dialog
 * from it. The buttons sit in a row of their own, while the arrow is a child of the tool bar
 * itself and so stays in reach when the row is gone. A row state lets a slide start only when the
 * last one has ended. While the info dialog is open, the tool bar is disabled and the host's
 * more-games button is hidden; closing the dialog undoes both.
 */
#include "common/menus/ToolBar.h"

#include "common/Common.h"
#include "common/dialogs/InfoDialog.h"
#include "engine/actions/Actions.h"
#include "framework/host/BuildValues.h"
#include "framework/nodes/QVButton.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/ZBModalDialog.h"
#include "framework/widgets/ZBToolbar.h"

namespace vellora {

namespace {

constexpr int kRowZ = 100;
constexpr int kDialogZ = 1000;
constexpr int kInfoTag = 126;
constexpr float kArrowX = 20;
constexpr float kInfoX = 110;
constexpr float kMusicX = 180;
constexpr float kButtonY = 7;
constexpr Vec2 kHiddenOffset{0, -100};
constexpr float kSlideSeconds = 0.5f;
constexpr int kMoreGamesSide = 74;
constexpr const char* kHideArrowFile = "button/tool001.png";
constexpr const char* kShowArrowFile = "button/tool002.png";

// With the anchor at the lower left corner, the positions given to buttons are those of their
// corners.
void standOnCorner(Node* button, const char* name) {
    button->setName(name);
    button->setAnchorPoint({0, 0});
}

} // namespace

bool ToolBar::init() {
    m_onDialogOpened = nullptr;
    m_onDialogClosed = nullptr;
    if (!QVLayer::init())
        return false;
    setContentSize(kDesignSize);
    // Makes the anchor set on the next line count when the layer is placed.
    setAnchorIgnoredForPosition(false);
    standOnCorner(this, "toolBar");
    initToolBar();
    initArrowButton();
    return true;
}

void ToolBar::initToolBar() {
    m_row = ZBToolbar::create([this](Node* button, QVTouchEvent*) { onToolbarClick(button); });
    // Saved before any slide, since both slides work out their targets from this position.
    m_row->saveCurrentPosition();
    addChild(m_row, kRowZ);

    if (InfoDialog::isAllowedByStore())
        standOnCorner(m_row->addButton("button/uiButton014.png", kInfoX, kButtonY, kInfoTag), "info");
    // Added with a placeholder picture at 0, 0; the real pictures and the place follow in the next
    // two calls.
    standOnCorner(m_row->addButton(QVSprite::kPlaceholderFile, 0, 0, ZBToolbar::kMusicTag), "music");
    m_row->setMusicButtonFile("button/uiButton015.png", "button/uiButton016.png");
    resetToolBarMusicPos();
}

void ToolBar::resetToolBarMusicPos() {
    if (Node* music = m_row->getButtonByTag(ZBToolbar::kMusicTag))
        music->setPosition(kMusicX, kButtonY);
}

void ToolBar::initArrowButton() {
    QVSprite* arrow = QVSprite::create(kHideArrowFile);
    // Without its picture there is no arrow, and the row simply stays shown.
    if (!arrow)
        return;
    standOnCorner(arrow, "arrow");
    arrow->setPosition(kArrowX, kButtonY);
    arrow->setOnClick([this, arrow](Node*, QVTouchEvent*) { onArrowButtonClick(*arrow); });
    addChild(arrow);
}

void ToolBar::onPlayButtonSound() {
    Common::sound.play("Common:button");
}

// A click during a slide makes the sound and does nothing else, because neither `Showing` nor
// `Hiding` matches a branch.
void ToolBar::onArrowButtonClick(QVSprite& arrow) {
    onPlayButtonSound();
    if (m_rowState == RowState::Shown) {
        arrow.loadSpriteTexture(kShowArrowFile);
        m_rowState = RowState::Hiding;
        // The target is taken from the saved position, not the current one, so repeated slides do
        // not drift: a row saved at (0, 0) goes to (0, -100) and back to (0, 0).
        m_row->runAction(sequence(backIn(moveTo(kSlideSeconds, m_row->getSavedPosition() + kHiddenOffset)),
                                  call([this] { onHideToolBarEnded(); })));
    } else if (m_rowState == RowState::Hidden) {
        arrow.loadSpriteTexture(kHideArrowFile);
        m_rowState = RowState::Showing;
        m_row->runAction(sequence(backOut(moveTo(kSlideSeconds, m_row->getSavedPosition())),
                                  call([this] { onShowToolBarEnded(); })));
    }
}

void ToolBar::onToolbarClick(Node* button) {
    // Clicks on other buttons, music included, lead to nothing here.
    if (button->getTag() == kInfoTag)
        showInfoDialog();
}

void ToolBar::showInfoDialog() {
    // The dialog becomes a child of the parent, not of the tool bar, which is disabled below.
    ZBModalDialog* dialog = InfoDialog::show(getParent(), kDialogZ);
    // With no dialog there would be no close callback to enable the tool bar again, so nothing is
    // changed.
    if (!dialog)
        return;
    setEnabled(false, true);
    QVUtils::hideMoreGameButton();
    dialog->setOnDialogClose([this](ZBModalDialog*) { onDialogClosed(); });
    if (m_onDialogOpened)
        m_onDialogOpened();
}

void ToolBar::onDialogClosed() {
    showMoreGameButton();
    setEnabled(true, true);
    // The owner is told last, when the tool bar is already enabled again.
    if (m_onDialogClosed)
        m_onDialogClosed();
}

void ToolBar::showMoreGameButton() {
    QVUtils::showMoreGameButton(-1, -1, kMoreGamesSide, kMoreGamesSide, BuildValues::kMoreGamesAppId,
                                BuildValues::kPromoLink, QVAlignment::Start, '1');
}

void ToolBar::onEnterTransitionDidFinish() {
    QVLayer::onEnterTransitionDidFinish();
    if (!QVUtils::isIosLowPerformanceDevice())
        showMoreGameButton();
}

void ToolBar::onExit() {
    // The more-games button belongs to the host and is no child of this layer, so it would not go
    // away with it.
    QVUtils::hideMoreGameButton();
    QVLayer::onExit();
}

} // namespace vellora
