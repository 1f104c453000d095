#pragma once

#include "common/scene/PBase.h"

namespace vellora {

class HorseModel;

/// What the pony's two games share: the pony, and an idle timer that makes her fidget and then gives a hint.
class P009_Base : public PBase {
public:
    static constexpr const char* kPictures = "game/03_minigame/P009";

    void update(float seconds) override;
    void onExit() override;

    HorseModel* getHorse() const { return m_horse; }

protected:
    static constexpr const char* kHintVoice = "P009:0011";

    /// Whether a timer that goes from `before` to `after` passes `first`, or any multiple of three seconds later.
    static bool passesMark(float before, float after, float first);
    /// The part of the pony's rectangle that `share` gives in fractions of it, in world space.
    Rect partOfHorse(const Rect& share) const;
    Vec2 pointOfHorse(Vec2 share) const { return partOfHorse({share, Size()}).origin(); }

    void initSceneJson(const std::string& file) override;
    /// Stands the pony in the layout; false when there is none.
    bool placeHorse(HorseModel* horse, int z);
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;

    /// Starts the idle timer from 0, or stops it.
    void setIdleStatus();
    void clearIdleStatus();
    /// Adds the layer through which a touch anywhere stops the idle timer, and its end starts it again.
    void initIdleLayer();
    virtual bool onIdleLayerTouchAble(Node* layer, QVTouchEvent* event);
    virtual void onIdleLayerTouchEnded(Node* layer, QVTouchEvent* event);
    /// After three and after six idle seconds.
    virtual void playIdleClip() = 0;
    /// After six idle seconds.
    virtual void playHintVoice() = 0;
    virtual void showTips() { setIdleStatus(); }

    HorseModel* m_horse = nullptr;
    bool m_idleCounting = false;

private:
    float m_idleSeconds = 0;
    QVLayer* m_idleLayer = nullptr;
};

} // namespace vellora
