#pragma once

#include "framework/layout/QVLayerJson1x.h"

namespace vellora {

class P009_Clean;

/// The close-up of the pony's five dirty teeth, and the brush that rubs them clean. It is a modal dialog's content.
class P009_TeethDialog : public QVLayerJson1x {
public:
    /// Null when the layout cannot be built.
    static P009_TeethDialog* create(P009_Clean* scene) { return make<P009_TeethDialog>(scene); }
    using QVLayerJson1x::init;
    bool init(P009_Clean* scene);

    /// The modal dialog has begun to close, for whatever reason; tells the scene how far the brushing got.
    void onClosing();

private:
    void initToothbrush();
    bool onToothbrushTouchAble(Node* brush, QVTouchEvent* event);
    bool onToothbrushTouchMoved(Node* brush, QVTouchEvent* event);
    void onToothbrushTouchEnded(Node* brush, QVTouchEvent* event);
    void scrub(Node* dirt);
    void stopFoaming();
    void onGameFinished();
    void onPlayTwinkleEffect();
    void close();

    P009_Clean* m_cleanScene = nullptr;
    size_t m_cleanedTeeth = 0;
    Rect m_teethRect; ///< In world space.
    std::vector<ParticleSystem*> m_brushParticles;
    std::vector<QVSprite*> m_dirt;
    QVSprite* m_brush = nullptr;
    QVSprite* m_foam = nullptr;
};

} // namespace vellora
