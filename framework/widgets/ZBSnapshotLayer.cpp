/*
 * Turns a texture into a framed picture on a layer that stays hidden until it is shown. Both
 * captures end in `show`, which swaps the picture, makes the frame if needed, lays everything out
 * and then reveals the controls, either at once or after a flash. The layout steps read each
 * other's results, so their order matters. `setControlVisibleEnabled` is the common switch for
 * frame, picture and buttons, while the layer's own visibility is set apart from it. Clicks and
 * the back key both end in the one stored callback.
 */
#include "framework/widgets/ZBSnapshotLayer.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "framework/nodes/QVButton.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/ZBToolbar.h"

namespace vellora {

namespace {

enum ZOrder { kBackgroundZ, kPictureZ, kButtonZ, kFlashZ = 10010 };

constexpr const char* kBackgroundFile = "snapshotBg.png";
constexpr float kFlashScale = 1000;
constexpr float kFlashSeconds = 0.25f;
constexpr float kPauseAfterFlashSeconds = 0.3f;

} // namespace

bool ZBSnapshotLayer::init(TouchCallback onClick) {
    if (!QVUtils::fileExists(kBackgroundFile)) {
        Log::missing("file", kBackgroundFile);
        return false;
    }
    if (!QVLayer::init())
        return false;
    m_onButtonClick = std::move(onClick);
    setClickAble(true);
    noClickMoveEffect();
    setCustomizeTouchRect({{0, 0}, Director::instance().winSize()}, false);
    setVisible(false);
    setEnabled(false, true);

    // The back key hides the layer through `hide(true)`, which itself reports the close button,
    // since no button was touched.
    addChild(ZBToolbar::createBackKey([this] { hide(true); }));
    return true;
}

void ZBSnapshotLayer::makeBackground() {
    if (m_background)
        return;
    Sprite* background = Sprite::create(kBackgroundFile);
    m_background = background ? background : Sprite::create();
    addChild(m_background, kBackgroundZ);
    if (!background)
        return;
    const Size visible = Director::instance().visibleSize();
    // Zero means that no scale was set, so the frame is fitted: a 600 wide picture on a 720 wide
    // screen gives 1.2. The result is kept for later shows.
    if (m_scaleToWidth == 0)
        m_scaleToWidth = visible.width / m_background->getContentSize().width;
    if (m_scaleToHeight == 0)
        m_scaleToHeight = visible.height / m_background->getContentSize().height;
}

void ZBSnapshotLayer::onEnter() {
    QVLayer::onEnter();
    // Only the first entry records which row buttons are meant to be visible. A later one would
    // find them hidden by `hide` and record that instead.
    if (std::exchange(m_hasEntered, true))
        return;
    for (QVButton* button : m_row)
        button->saveCurrentVisible();
}

QVButton* ZBSnapshotLayer::addButton(const std::string& file, int tag, float scale, float x, float y,
                                     const std::string& selectedSuffix, const std::string& selectedExtra,
                                     int touchPriority) {
    QVButton* button = QVButton::create(file);
    button->setGlobalZOrder(getGlobalZOrder());
    button->setPosition(x, y);
    button->setScale(scale);
    button->setSelectedSpriteSuffix(selectedSuffix, selectedExtra);
    if (!selectedSuffix.empty() && !selectedExtra.empty())
        button->noClickMoveEffect();
    button->setTouchPriority(touchPriority);
    button->setOnClick([this](Node* node, QVTouchEvent* event) { onButtonClick(node, event); });
    button->setEnabled(false, true);
    // The close button stays out of `m_row`, because the layouts place it at the frame's corner
    // and it has no saved visibility.
    if (tag == ZBToolbar::kCloseTag)
        m_closeButton = button;
    else
        m_row.emplace_back(button);
    addChild(button, kButtonZ, tag);
    return button;
}

void ZBSnapshotLayer::snapShow(Node* node, const Rect& rect, bool cameraEffect, bool frameSize) {
    show(QVUtils::captureScreen(node, rect, frameSize), cameraEffect);
}

void ZBSnapshotLayer::snapShow(const std::string& file, bool cameraEffect) {
    show(QVUtils::captureScreenFromFile(file), cameraEffect);
}

void ZBSnapshotLayer::show(Texture* texture, bool cameraEffect) {
    if (!texture)
        return;
    Sprite* picture = Sprite::createWithTexture(texture);
    if (m_picture)
        m_picture->removeFromParent();
    m_picture = picture;
    // The anchor is the middle of the top edge, so both layouts position the picture by its top
    // and let it hang down from there.
    m_picture->setAnchorPoint({0.5f, 1});
    addChild(m_picture, kPictureZ);

    const Size window = Director::instance().winSize();
    // The frame must exist and be centred before the layouts, which read its size, scale and
    // bounding box. A square window takes the landscape layout.
    makeBackground();
    m_background->setPosition(window.center());
    if (window.height > window.width)
        layOutPortrait();
    else
        layOutLandscape();
    // The row is placed between the picture's and the frame's lower edges, so it needs both in
    // their final places.
    layOutRow();
    shrinkToScreen();

    setVisible(true);
    if (cameraEffect)
        playCameraEffect();
    else
        setControlVisibleEnabled(true);
}

void ZBSnapshotLayer::playCameraEffect() {
    if (!m_flash) {
        Sprite* white = Sprite::create("snapshotEffect.png");
        m_flash = white ? white : Sprite::create();
        m_flash->setScale(kFlashScale);
        addChild(m_flash, kFlashZ);
    }
    // The flash is a child of this layer, which `shrinkToScreen` may have scaled, so the window's
    // centre is converted to the layer's space.
    m_flash->setPosition(convertToNodeSpace(Director::instance().winSize().center()));
    setControlVisibleEnabled(false);
    // A repeated call restarts the flash. Without this, the earlier sequence would go on and bring
    // the controls back too early.
    m_flash->stopAllActions();
    m_flash->setVisible(true);
    m_flash->setOpacity(255);
    // The controls return after 0.25 + 0.3 = 0.55 seconds. The flash is hidden before the pause,
    // so the pause shows neither flash nor picture.
    m_flash->runAction(sequence(fadeOut(kFlashSeconds), hideSelf(), delay(kPauseAfterFlashSeconds),
                                call([this] { onCameraEffectEnded(); })));
}

void ZBSnapshotLayer::setControlVisibleEnabled(bool on) {
    setEnabled(on, true);
    if (m_closeButton)
        m_closeButton->setVisible(on);
    // A button that was hidden at the first entry stays hidden even when the rest is switched on.
    for (QVButton* button : m_row)
        button->setVisible(on && button->getSavedVisible());
    if (m_background)
        m_background->setVisible(on);
    if (m_picture)
        m_picture->setVisible(on);
}

void ZBSnapshotLayer::hide(bool withCallback) {
    setVisible(false);
    setControlVisibleEnabled(false);
    // The copy keeps the function alive if the callback replaces the stored one. Without a close
    // button there is no node to report, and the layer just hides.
    const TouchCallback callback = m_onButtonClick;
    if (withCallback && m_closeButton && callback)
        callback(m_closeButton, nullptr);
}

void ZBSnapshotLayer::onButtonClick(Node* node, QVTouchEvent* event) {
    // Hiding without a callback avoids reporting the click twice, as it is passed on below
    // together with its event.
    if (node->getTag() == ZBToolbar::kCloseTag)
        hide(false);
    if (const TouchCallback callback = m_onButtonClick)
        callback(node, event);
}

} // namespace vellora
