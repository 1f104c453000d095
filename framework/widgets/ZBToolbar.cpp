/*
 * Routes touches and key presses on a bar of tagged buttons into one click handler, and keeps the
 * music button's picture in step with the sound setting. A touch goes through the button's click
 * function and the back key through `onBackKey`, and both call the virtual `onMenuButtonClick`, so
 * a subclass sees them alike. The times of the last accepted keys are static, so a press taken by
 * one tool bar is refused by the others.
 */
#include "framework/widgets/ZBToolbar.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "framework/host/HostAction.h"
#include "framework/nodes/QVButton.h"
#include "framework/utils/QVUtils.h"

namespace vellora {

namespace {

constexpr int64_t kKeyPauseMilliseconds = 800;
constexpr const char* kDefaultMusicOnFile = "button/music_def_on.png";
constexpr const char* kDefaultMusicOffFile = "button/music_def_off.png";

// Accepts a press only when more than 800 ms have passed since the last accepted one. A refused
// press leaves the time alone, so repeated pressing does not prolong the pause. The back and menu
// keys each pass their own time.
bool acceptKeyPress(int64_t& lastAccepted) {
    const int64_t now = QVUtils::millisecond();
    if (now - lastAccepted <= kKeyPauseMilliseconds)
        return false;
    lastAccepted = now;
    return true;
}

} // namespace

ZBToolbar* ZBToolbar::createBackKey(std::function<void()> onBack) {
    ZBToolbar* toolbar = create({});
    if (toolbar)
        toolbar->setOnBackKey(std::move(onBack));
    return toolbar;
}

bool ZBToolbar::init(TouchCallback onClick) {
    if (!QVLayer::init())
        return false;
    auto* keys = autoNew<KeyListener>();
    keys->onReleased = [this](Key key) { onKeyReleased(key); };
    Director::instance().events().addListener(keys, this);
    m_onClick = std::move(onClick);
    return true;
}

void ZBToolbar::onEnter() {
    QVLayer::onEnter();
    musicButtonStatus();
}

QVButton* ZBToolbar::addButton(const std::string& file, float x, float y, int tag, float scale,
                               const std::string& selectedSuffix, const std::string& selectedExtra, int zOrder,
                               int touchPriority) {
    QVButton* button = QVButton::create(file);
    button->setPosition(x, y);
    button->setScale(scale);
    button->setSelectedSpriteSuffix(selectedSuffix, selectedExtra);
    button->setTouchPriority(touchPriority);
    // The weak reference makes a click do nothing if the button outlives the tool bar.
    button->setOnClick([toolbar = Weak<ZBToolbar>(this)](Node* node, QVTouchEvent* event) {
        if (toolbar)
            toolbar->onMenuButtonClick(node, event);
    });
    addChild(button, zOrder, tag);
    return button;
}

QVButton* ZBToolbar::getButtonByTag(int tag) const {
    return dynamic_cast<QVButton*>(getChildByTag(tag));
}

void ZBToolbar::onMenuButtonClick(Node* node, QVTouchEvent* event) {
    if (node->getTag() == kMusicTag) {
        // Both settings take the opposite of the music's state, so they agree afterwards even if
        // they differed before. The callback below already sees the new setting.
        const bool mute = !QVUtils::getIsBGMusicMute();
        QVUtils::setIsBGMusicMute(mute);
        QVUtils::setIsEffectMute(mute);
        musicButtonStatus();
    }
    if (const TouchCallback callback = m_onClick)
        callback(node, event);
}

void ZBToolbar::setMusicButtonFile(const std::string& onFile, const std::string& offFile) {
    m_musicOnFile = onFile;
    m_musicOffFile = offFile;
}

void ZBToolbar::musicButtonStatus() {
    QVButton* button = getButtonByTag(kMusicTag);
    if (!button)
        return;
    const bool mute = QVUtils::getIsBGMusicMute();
    // Each state falls back on its own, so setting just one of the two files keeps the default for
    // the other.
    const std::string& chosen = mute ? m_musicOffFile : m_musicOnFile;
    const std::string fallback = mute ? kDefaultMusicOffFile : kDefaultMusicOnFile;
    button->loadSpriteTexture(chosen.empty() ? fallback : chosen, false, true);
}

void ZBToolbar::onKeyReleased(Key key) {
    if (!QVUtils::isVisibleInParent(this))
        return;
    // The pause is tested only after the key matches, so other keys do not start it.
    if (key == Key::Back && s_backKeyEnabled)
        onBackKey();
    else if (key == Key::Menu && acceptKeyPress(s_keyMenuClickedTime))
        QVUtils::callaction_void(HostAction::Quit);
}

QVButton* ZBToolbar::backButton() const {
    // The order of the tags is the priority. A hidden or disabled button still counts as found,
    // and keeps the later ones from being tried.
    for (const int tag : {kBackTag, kHomeTag, kCloseTag}) {
        if (QVButton* button = getButtonByTag(tag))
            return button;
    }
    return nullptr;
}

void ZBToolbar::onBackKey() {
    // The handles keep the button and the tool bar alive, since the click callback may remove
    // either and `m_onBack` is read after it.
    const Handle<QVButton> button = backButton();
    // A tool bar with nothing to do must not use up the press.
    if ((!button && !m_onBack) || !acceptKeyPress(s_keyBackClickedTime))
        return;
    const Handle<Node> self = this;
    // A disabled button is not pressed, nor is a hidden one unless that is allowed, but the press
    // is used up and `m_onBack` still runs.
    if (button && button->isEnabled() && (m_invisibleBackKey || QVUtils::isVisibleInParent(button)))
        onMenuButtonClick(button, nullptr);
    if (const std::function<void()> callback = m_onBack)
        callback();
}

} // namespace vellora
