#pragma once

#include "framework/nodes/QVSpriteImageView.h"

namespace vellora {

class Label;

/// A push button with an optional title, click sound and animations. These scale about the saved x scale, which the
/// button saves when it has entered the stage.
class QVButton : public QVSpriteImageView {
public:
    enum class ClickAniType {
        None,
        Bounce, ///< After each click; clicks during the bounce are dropped.
        Squash, ///< While pressed.
    };
    enum class NormalAniType {
        None,
        Bounce,  ///< Every five seconds.
        Breathe, ///< Shrinks and grows.
        Squash,  ///< A little narrower, then a little flatter.
    };
    enum ActionTag { kClickAniTag = 6387, kNormalAniTag, kJumpAniTag, kPressAniTag, kReleaseAniTag };

    static QVButton* create() { return make<QVButton>(); }
    /// A missing picture gives an empty button.
    static QVButton* create(const std::string& file);
    QVButton();

    /// What buttons made from now on start with.
    static void setDefaultClickAniType(ClickAniType type) { s_defaultClickAniType = type; }
    static void setDefaultNormalAniType(NormalAniType type) { s_defaultNormalAniType = type; }
    static void setDefaultClickSoundName(const std::string& key) { s_defaultClickSoundName = key; }

    ClickAniType getClickAniType() const { return m_clickAniType; }
    QVButton* setClickAniType(ClickAniType type);
    NormalAniType getNormalAniType() const { return m_normalAniType; }
    QVButton* setNormalAniType(NormalAniType type);
    /// The key of a registered effect; empty is silent.
    const std::string& getClickSoundName() const { return m_clickSoundName; }
    void setClickSoundName(const std::string& key) { m_clickSoundName = key; }

    /// Restarts the idle animation.
    void playNormalAni();
    /// Bobs up and down instead of idling.
    void playJumpAni();
    /// False while the last bounce is still running.
    bool playClickAniScale();

    /// An empty text hides the title.
    void setTitle(const std::string& text);
    /// These two do nothing once the button has a title label.
    void setTitle(const std::string& text, const std::string& fontFile, float size, Color color);
    void setTitleSystemFont(const std::string& text, const std::string& fontName, float size, Color color);
    void setTitleFont(const std::string& fontFile);
    void setTitleFontSize(float size);
    void setTitleColor(Color color);
    /// Null until something of the title is set.
    Label* getTitleControl() const { return m_title; }
    /// Makes a hidden, empty title label unless there is one.
    void checkLabelControl();

    void onEnterTransitionDidFinish() override;
    bool doEventTouchAble(Node* node, QVTouchEvent* event) override;
    bool doEventWillMoveTo(Node* node, QVTouchEvent* event) override;
    void doEventClick(Node* node, QVTouchEvent* event) override;
    void doEventTouchEnded(Node* node, QVTouchEvent* event) override;

private:
    void addTitle(Label* label);
    void squash();

    static inline ClickAniType s_defaultClickAniType = ClickAniType::None;
    static inline NormalAniType s_defaultNormalAniType = NormalAniType::None;
    static inline std::string s_defaultClickSoundName;

    Label* m_title = nullptr; ///< A child of the protected node.
    ClickAniType m_clickAniType = s_defaultClickAniType;
    NormalAniType m_normalAniType = s_defaultNormalAniType;
    std::string m_clickSoundName = s_defaultClickSoundName;
    bool m_pressed = false;
};

} // namespace vellora
