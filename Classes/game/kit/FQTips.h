#pragma once

#include "engine/scene/Node.h"

namespace vellora {

enum class TipMode { Scale = 511002, Blink = 511004 };

/// Draws the eye to a node by making it pulse or blink now and then. It shows nothing itself, and has to be on the
/// stage only so that its timer runs.
class FQTips : public Node {
public:
    static constexpr int kActionTag = 1399;
    /// Intervals with which the hint starts only once: to play once, or to go on without end.
    static constexpr float kOnce = 0;
    static constexpr float kEndless = -1;

    /// Null without a target.
    static FQTips* createWithTipTarget(Node* target);
    virtual bool initWithTipTarget(Node* target);

    /// Hints after `wait` seconds, and then every `interval` seconds.
    virtual void scheduleTipsInDelay(float wait, float interval);
    /// Puts the target back as it was found, and removes this node.
    virtual void unScheduleTips();

    /// Each also chooses its mode.
    void setBlinkInfos(float seconds, int times);
    void setScaleInfos(float from, float to, float seconds);

    /// Played with every hint; empty for none.
    const std::string& getSoundsKey() const { return m_soundKey; }
    void setSoundsKey(std::string key) { m_soundKey = std::move(key); }
    TipMode getMode() const { return m_mode; }
    void setMode(TipMode mode) { m_mode = mode; }
    float getBlinkDua() const { return m_blinkSeconds; }
    void setBlinkDua(float seconds) { m_blinkSeconds = seconds; }
    int getBlinkTimes() const { return m_blinkTimes; }
    void setBlinkTimes(int times) { m_blinkTimes = times; }
    /// Seconds for half a pulse.
    float getScaleTime() const { return m_scaleSeconds; }
    void setScaleTime(float seconds) { m_scaleSeconds = seconds; }
    /// The two ends of a pulse, as factors of the target's scale.
    float getScaleFrom() const { return m_scaleFrom; }
    void setScaleFrom(float factor) { m_scaleFrom = factor; }
    float getScaleTos() const { return m_scaleTo; }
    void setScaleTos(float factor) { m_scaleTo = factor; }

protected:
    virtual void maybeShowTips(float seconds);
    virtual void showBlinkTips(Node* target);
    virtual void showScaleTips(Node* target);

private:
    Node* getTipTarget() const { return dynamic_cast<Node*>(getUserObject()); }

    std::string m_soundKey;
    TipMode m_mode = TipMode::Scale;
    float m_blinkSeconds = 1;
    int m_blinkTimes = 3;
    float m_scaleSeconds = 0.3f;
    float m_scaleFrom = 0.8f;
    float m_scaleTo = 1;
    float m_savedScale = 1;
    bool m_savedVisible = true;
    Vec2 m_savedAnchor{0, 0};
    Vec2 m_savedPosition{0, 0};
    float m_interval = kOnce;
};

} // namespace vellora
