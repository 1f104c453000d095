/*
 * Adds click, idle and jump animations and an optional title to an image button. Animations run as
 * tagged actions, so one kind can be stopped or looked up without touching the others. Scale
 * animations are built from the saved scale, not the current one, so repeated play does not add
 * up. The touch handlers play the chosen click animation and pass the event to QVBase, except for
 * clicks that arrive during a running click bounce.
 */
#include "framework/nodes/QVButton.h"

#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "framework/utils/QVUtils.h"

#include <cmath>
#include <span>

namespace vellora {
namespace {

// One step of a scale animation.
struct Beat {
    float seconds;
    float factor; ///< Of the saved scale.
};

// The bounces and the breath end on factor 1, which brings the button back to its saved scale. The
// click bounce lasts 0.6 seconds in all.
constexpr Beat kClickBounce[] = {{0.1f, 1.2f}, {0.1f, 1}, {0.1f, 1.15f}, {0.1f, 1}, {0.1f, 1.1f}, {0.1f, 1}};
constexpr Beat kSlideOffBounce[] = {{0.1f, 1.2f}, {0.1f, 1}, {0.1f, 1.12f}, {0.1f, 1}, {0.1f, 1.05f}, {0.1f, 1}};
constexpr Beat kReleaseBounce[] = {{0.07f, 1.2f}, {0.1f, 1}, {0.08f, 1.1f}, {0.1f, 1}, {0.09f, 1.05f}, {0.1f, 1}};
constexpr Beat kBreath[] = {{1, 0.8f}, {1, 1}};
constexpr float kIdleBouncePause = 5;
constexpr float kIdleSquash = 0.95f;
constexpr int kTitleZ = 1;

// Factors multiply the saved scale: with a scale of 0.5, the beat 1.2 goes to 0.6 and the closing
// beat 1 to 0.5.
TimedAction* scaling(std::span<const Beat> beats, float scale) {
    std::vector<TimedAction*> steps;
    for (const Beat& beat : beats)
        steps.push_back(scaleTo(beat.seconds, beat.factor * scale));
    return sequence(steps);
}

// Builds one round for the caller to repeat, or null for a type without an idle animation.
TimedAction* idleRound(QVButton::NormalAniType type, float scale) {
    switch (type) {
    case QVButton::NormalAniType::Bounce:
        return sequence(delay(kIdleBouncePause), scaling(kClickBounce, scale));
    case QVButton::NormalAniType::Breathe:
        return scaling(kBreath, scale);
    case QVButton::NormalAniType::Squash:
        // Narrow first, then low: a saved scale of 2 goes to 1.9 by 2 and then to 2 by 1.9, one
        // second each.
        return sequence(scaleTo(1, kIdleSquash * scale, scale), scaleTo(1, scale, kIdleSquash * scale));
    default:
        return nullptr;
    }
}

} // namespace

QVButton* QVButton::create(const std::string& file) {
    auto* button = autoNew<QVButton>();
    return button->initWithFile(file) ? button : nullptr;
}

QVButton::QVButton() {
    keepContentSize(true);
}

QVButton* QVButton::setClickAniType(ClickAniType type) {
    m_clickAniType = type;
    // Only a move-able node hears where the finger goes.
    if (type == ClickAniType::Squash && isRunning())
        setMoveAble(true);
    return this;
}

// Before the button is on stage the type is only stored; onEnterTransitionDidFinish() starts it
// later.
QVButton* QVButton::setNormalAniType(NormalAniType type) {
    m_normalAniType = type;
    if (isRunning())
        playNormalAni();
    return this;
}

void QVButton::onEnterTransitionDidFinish() {
    QVSpriteImageView::onEnterTransitionDidFinish();
    // Must come before the idle animation, which takes its sizes from the saved scale.
    saveCurrentScale();
    playNormalAni();
    if (m_clickAniType == ClickAniType::Squash)
        setMoveAble(true);
}

// Stops the running idle animation first, so calling it again restarts instead of stacking. For a
// type without a round, only the stop happens.
void QVButton::playNormalAni() {
    stopActionByTag(kNormalAniTag);
    if (TimedAction* round = idleRound(m_normalAniType, getSavedScale()))
        runAction(tagged(kNormalAniTag, repeatForever(round)));
}

void QVButton::playJumpAni() {
    constexpr int kBobs = 3;
    constexpr float kRest = 3;
    const auto up = [] { return moveBy(0.3f, {0, 5}); };
    const auto down = [] { return moveBy(0.3f, {0, -5}); };
    stopActionByTag(kNormalAniTag);
    // The offsets run 5, 0, -5, 0, so each bob ends where it began. Three bobs of 1.2 seconds and
    // the rest of 3 make a round of 6.6 seconds.
    TimedAction* bobbing = repeat(sequence(up(), down(), down(), up()), kBobs);
    runAction(tagged(kJumpAniTag, repeatForever(sequence(bobbing, delay(kRest)))));
}

// Returns false while an earlier click bounce is still running. Idle and jump animations are
// stopped first, and only the idle one is started again at the end.
bool QVButton::playClickAniScale() {
    if (getActionByTag(kClickAniTag))
        return false;
    stopActionByTag(kNormalAniTag);
    stopActionByTag(kJumpAniTag);
    runAction(
        tagged(kClickAniTag, sequence(scaling(kClickBounce, getSavedScale()), call([this] { playNormalAni(); }))));
    return true;
}

void QVButton::doEventClick(Node* node, QVTouchEvent* event) {
    // The bounce also limits the click rate: a second click within its 0.6 seconds makes no sound
    // and does not reach QVBase.
    if (m_clickAniType == ClickAniType::Bounce && !playClickAniScale())
        return;
    if (!m_clickSoundName.empty())
        QVUtils::playEffect(m_clickSoundName);
    QVBase::doEventClick(node, event);
}

// Widens and flattens the button: a saved scale of 1 goes to 1.1 by 0.8. The release bounce is
// stopped first because it would drive the same scale.
void QVButton::squash() {
    m_pressed = true;
    stopActionByTag(kReleaseAniTag);
    runAction(tagged(kPressAniTag, scaleTo(0.1f, 1.1f * getSavedScale(), 0.8f * getSavedScale())));
}

bool QVButton::doEventTouchAble(Node* node, QVTouchEvent* event) {
    if (m_clickAniType == ClickAniType::Squash) {
        stopActionByTag(kNormalAniTag);
        squash();
    }
    return QVBase::doEventTouchAble(node, event);
}

bool QVButton::doEventWillMoveTo(Node* node, QVTouchEvent* event) {
    if (m_clickAniType != ClickAniType::Squash)
        return QVBase::doEventWillMoveTo(node, event);
    // Comparing with m_pressed makes the animation start only when the finger crosses the edge,
    // not on each move inside or outside.
    const bool inside = containsTouchLocation(*event->touch);
    if (inside && !m_pressed) {
        squash();
    } else if (!inside && m_pressed) {
        m_pressed = false;
        stopActionByTag(kReleaseAniTag);
        runAction(tagged(kReleaseAniTag, scaling(kSlideOffBounce, getSavedScale())));
    }
    QVBase::doEventWillMoveTo(node, event);
    // False whatever QVBase answers, since the button was made move-able to hear the finger, not
    // to follow it.
    return false;
}

void QVButton::doEventTouchEnded(Node* node, QVTouchEvent* event) {
    // If the finger has slid off, m_pressed is false and the slide-off bounce has already been
    // started, so no release bounce is added.
    if (m_clickAniType == ClickAniType::Squash && m_pressed) {
        stopActionByTag(kReleaseAniTag);
        TimedAction* bounce = scaling(kReleaseBounce, getSavedScale());
        runAction(tagged(kReleaseAniTag, sequence(bounce, call([this] { playNormalAni(); }))));
    }
    QVBase::doEventTouchEnded(node, event);
}

// The label is centred on the content size of this moment.
void QVButton::addTitle(Label* label) {
    m_title = label;
    label->setPosition(getContentSize().center());
    getProtectedNode()->addChild(label, kTitleZ);
}

// Gives the title setters a label to work on; it stays hidden until setTitle() brings some text.
void QVButton::checkLabelControl() {
    if (m_title)
        return;
    addTitle(Label::create());
    m_title->setVisible(false);
}

void QVButton::setTitle(const std::string& text) {
    checkLabelControl();
    m_title->setText(text);
    m_title->setVisible(!text.empty());
}

// Works only while there is no title yet. Once a label exists, even a hidden one made by another
// setter, the text, font and colour given here are ignored.
void QVButton::setTitle(const std::string& text, const std::string& fontFile, float size, Color color) {
    if (m_title)
        return;
    addTitle(Label::createWithFont(text, fontFile, size));
    // The alpha of the given colour is replaced by 255, so the text colour is opaque.
    m_title->setTextColor(withAlpha(color, 255));
}

void QVButton::setTitleSystemFont(const std::string& text, const std::string& fontName, float size, Color color) {
    if (m_title)
        return;
    addTitle(Label::createWithSystemFont(text, fontName, size));
    m_title->setTextColor(withAlpha(color, 255));
}

void QVButton::setTitleFont(const std::string& fontFile) {
    checkLabelControl();
    m_title->setFont({fontFile, m_title->getFont().size});
}

void QVButton::setTitleFontSize(float size) {
    checkLabelControl();
    // An empty font file means a system font, which takes the size as given. For a font file the
    // fraction is dropped, so 24.7 becomes 24.
    if (m_title->getFont().file.empty())
        m_title->setSystemFontSize(size);
    else
        m_title->setFont({m_title->getFont().file, std::trunc(size)});
}

void QVButton::setTitleColor(Color color) {
    checkLabelControl();
    m_title->setColor(color);
}

} // namespace vellora
