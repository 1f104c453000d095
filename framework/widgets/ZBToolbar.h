#pragma once

#include "framework/nodes/QVLayer.h"

namespace vellora {

class QVButton;
enum class Key;

/// A layer of tagged buttons with one click callback, which also answers the device's keys while it can be seen.
/// All tool bars share one pause between key presses, so a press reaches only the topmost.
class ZBToolbar : public QVLayer {
public:
    /// The button that switches all sound on and off.
    static constexpr int kMusicTag = 3102;
    /// The back key presses the first of these three that the tool bar has.
    static constexpr int kBackTag = 3103;
    static constexpr int kHomeTag = 3105;
    static constexpr int kCloseTag = 3104;

    static ZBToolbar* create(TouchCallback onClick) { return make<ZBToolbar>(std::move(onClick)); }
    /// An empty tool bar that only listens for the back key.
    static ZBToolbar* createBackKey(std::function<void()> onBack);
    using QVLayer::init;
    virtual bool init(TouchCallback onClick);

    QVButton* addButton(const std::string& file, float x, float y, int tag, float scale = 1,
                        const std::string& selectedSuffix = {}, const std::string& selectedExtra = {}, int zOrder = 0,
                        int touchPriority = 0);
    /// Null unless the child with that tag is a button.
    QVButton* getButtonByTag(int tag) const;
    /// Switches the sound if the button is the music button, then calls the click callback. A key gives no event.
    virtual void onMenuButtonClick(Node* node, QVTouchEvent* event);

    /// The music button's pictures; they show from the next `musicButtonStatus`.
    void setMusicButtonFile(const std::string& onFile, const std::string& offFile);
    /// Makes the music button show the present setting.
    void musicButtonStatus();
    void resetMusicButtonStatus() { musicButtonStatus(); }

    /// Called for the back key, after any button that it presses.
    void setOnBackKey(std::function<void()> callback) { m_onBack = std::move(callback); }
    /// Lets the back key press a button that is hidden.
    void setInvisibleBackKey(bool allowed) { m_invisibleBackKey = allowed; }
    /// Switches the back key for all tool bars.
    static void setBackKeyEnabled(bool enabled) { s_backKeyEnabled = enabled; }

    void onEnter() override;
    virtual void onKeyReleased(Key key);

private:
    QVButton* backButton() const;
    void onBackKey();

    static inline bool s_backKeyEnabled = true;
    static inline int64_t s_keyBackClickedTime = 0;
    static inline int64_t s_keyMenuClickedTime = 0;

    std::string m_musicOnFile;
    std::string m_musicOffFile;
    TouchCallback m_onClick;
    std::function<void()> m_onBack;
    bool m_invisibleBackKey = false;
};

} // namespace vellora
