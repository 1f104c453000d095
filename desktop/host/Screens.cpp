/*
 * Builds the message box, the notice and the launch picture as nodes in the director's overlay. A
 * message box takes touches and keys from the moment it enters the scene until it leaves; either
 * kind of input ends in choose, which removes the box and then tells the caller. The notice and
 * the launch picture are found again by their node names, so no pointer to them has to be kept or
 * cleared.
 */
#include "desktop/Screens.h"

#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/NineSliceSprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "tables/ConfigLanguageSetting.h"

#include <algorithm>

namespace vellora {
namespace {

constexpr const char* kLaunchScreenName = "launchScreen";
constexpr const char* kNoticeName = "notice";
constexpr Rgba kInk{110, 60, 130, 255};
constexpr Rgba kButtonInk{20, 70, 120, 255};
constexpr float kPanelWidth = 840;
constexpr float kMargin = 64;
constexpr float kGap = 26;
// From the centre of one button to the next; a button itself is 244 - 26 = 218 wide. Three buttons
// take 2 * 244 + 218 = 706 of the 712 units between the panel's margins, so a fourth would not
// fit.
constexpr float kButtonPitch = 244;
constexpr float kButtonHeight = 80;
constexpr uint8_t kMaskOpacity = 130;

Scene& overlay() {
    return Director::instance().overlay();
}

// Text wraps at 840 - 2 * 64 = 712 units, the room between the panel's margins.
Label* makeLabel(const std::string& text, float size, Rgba color) {
    Label* label = Label::createWithSystemFont(text, "", size);
    label->setMaxLineWidth(kPanelWidth - 2 * kMargin);
    label->setHorizontalAlignment(HorizontalAlignment::Center);
    label->setTextColor(color);
    return label;
}

/// A picture stretched to `size`; a plain box if the content lacks it, since the message may be about just that.
Node* makePlate(const std::string& file, Size size, Vec2 position) {
    Node* plate = NineSliceSprite::create(file);
    if (!plate)
        plate = NineSliceSprite::create();
    plate->setContentSize(size);
    plate->setPosition(position);
    return plate;
}

Node* makeWordPlate(Label* label, float width, Vec2 position) {
    Node* plate = makePlate("desktop/button.png", {width, kButtonHeight}, position);
    label->setPosition(plate->getContentSize().center() + Vec2(0, 2));
    plate->addChild(label);
    // Lets the words fade together with their plate, which the fadeOut in showNotice relies on.
    plate->setCascadeOpacityEnabled(true);
    return plate;
}

class MessageBox : public ColorLayer {
public:
    bool init(const Message& message, std::function<void(size_t)> onChosen) {
        ColorLayer::init(kBlack, kMaskOpacity);
        setName("messageBox");
        m_onChosen = std::move(onChosen);
        m_cancelButton = message.cancelButton;
        layOut(message);
        return true;
    }

    void onEnter() override {
        ColorLayer::onEnter();
        m_touches = autoNew<TouchListener>();
        m_touches->swallows = true;
        // Claims a touch wherever it lands, also beside the panel, so that it cannot reach the
        // game behind the box.
        m_touches->onBegan = [](const Touch&) { return true; };
        m_touches->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
        m_keys = autoNew<KeyListener>();
        m_keys->swallows = true;
        // The key itself is not looked at: the release of any key that arrives here picks the
        // cancel button.
        m_keys->onReleased = [this](Key) { choose(m_cancelButton); };
        // Before every listener of the game, whatever its priority, and before older boxes.
        static int priority = -100'000;
        // The counter is shared by all boxes and never goes back up: the first box gets -100'001,
        // the next -100'002, and the lower number is served first.
        --priority;
        Director::instance().events().addListenerWithPriority(m_touches, priority);
        Director::instance().events().addListenerWithPriority(m_keys, priority);
    }

    // The listeners' functions hold a bare `this`, so they must be gone from the dispatcher before
    // the box is.
    void onExit() override {
        Director::instance().events().removeListener(m_touches);
        Director::instance().events().removeListener(m_keys);
        ColorLayer::onExit();
    }

private:
    void layOut(const Message& message) {
        // The rows are stacked from the bottom up: buttons, then text, then title. That is why the
        // text comes first in this list.
        std::vector<Label*> labels{makeLabel(message.text, 28, kInk)};
        if (!message.title.empty())
            labels.push_back(makeLabel(message.title, 38, kInk));
        const Vec2 center = getContentSize().center();
        // A text 40 high and a title 50 high give 208 + 66 + 76 = 350. The loop below places the
        // same heights and gaps, so the title's top ends exactly kMargin below the panel's edge;
        // change both together.
        float height = 2 * kMargin + kButtonHeight;
        for (const Label* label : labels)
            height += label->getContentSize().height + kGap;
        addChild(makePlate("desktop/panel.png", {kPanelWidth, height}, center));

        float y = center.y - height / 2 + kMargin;
        // The centre of the first button, chosen so that the row is centred: two buttons lie at
        // -122 and +122 from the middle, a single one at 0.
        float x = center.x - kButtonPitch * static_cast<float>(message.buttons.size() - 1) / 2;
        for (const std::string& words : message.buttons) {
            Node* button =
                makeWordPlate(makeLabel(words, 30, kButtonInk), kButtonPitch - kGap, {x, y + kButtonHeight / 2});
            button->setName(words);
            addChild(button);
            // Kept in the order of message.buttons, because the position in this list is the index
            // that `onChosen` receives.
            m_buttons.push_back(button);
            x += kButtonPitch;
        }
        y += kButtonHeight;
        for (Label* label : labels) {
            label->setPosition(center.x, y + kGap + label->getContentSize().height / 2);
            addChild(label);
            y += kGap + label->getContentSize().height;
        }
    }

    // A button counts only if the touch both began and ended on it. Sliding off, or lifting
    // elsewhere, leaves the box open.
    void onTouchEnded(const Touch& touch) {
        const auto pressed = std::ranges::find_if(m_buttons, [&](const Node* button) {
            return button->getBoundingBox().contains(touch.start) && button->getBoundingBox().contains(touch.location);
        });
        if (pressed != m_buttons.end())
            choose(pressed - m_buttons.begin());
    }

    void choose(size_t button) {
        // The function moves to a local first, since removeFromParent may destroy this box; no
        // member may be used after that. Calling it last also lets it open another box when this
        // one is already gone.
        const auto onChosen = std::move(m_onChosen);
        removeFromParent();
        if (onChosen)
            onChosen(button);
    }

    std::function<void(size_t)> m_onChosen;
    size_t m_cancelButton = 0;
    std::vector<Node*> m_buttons;
    Handle<TouchListener> m_touches;
    Handle<KeyListener> m_keys;
};

} // namespace

void showMessageBox(const Message& message, std::function<void(size_t)> onChosen) {
    overlay().addChild(make<MessageBox>(message, std::move(onChosen)), 1);
}

void showNotice(const std::string& text) {
    // A new notice replaces one that is still showing, so two never overlap.
    overlay().removeChildByName(kNoticeName);
    Label* label = makeLabel(text, 28, kButtonInk);
    Node* notice =
        makeWordPlate(label, label->getContentSize().width + 2 * kMargin, Director::instance().winSize().center());
    notice->setName(kNoticeName);
    // Two seconds in full view, then a fade of 0.4 seconds, then the notice removes itself.
    notice->runAction(sequence(delay(2), fadeOut(0.4f), removeSelf()));
    overlay().addChild(notice);
}

void showLaunchScreen() {
    // The game searches its language's folder first only once it has launched, which is after this picture.
    const LanguageType language = ConfigLanguageSetting::instance()->queryUsedLanguage();
    const std::string folder = ConfigLanguageSetting::contentFolderOf(language);
    // Without the picture the launch simply goes on with nothing shown.
    if (Sprite* screen = Sprite::create(folder + "base/launch.png")) {
        screen->setName(kLaunchScreenName);
        screen->setPosition(Director::instance().winSize().center());
        overlay().addChild(screen);
    }
}

void dismissLaunchScreen() {
    // Does nothing if the picture was never shown or has already been removed.
    if (Node* screen = overlay().getChildByName(kLaunchScreenName))
        screen->runAction(sequence(fadeOut(0.3f), removeSelf()));
}

} // namespace vellora
