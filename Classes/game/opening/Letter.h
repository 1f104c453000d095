#pragma once

#include "framework/nodes/QVLayer.h"

namespace vellora {

class QVLayerJson1x;
class Scene;

/// The princess's invitation, read aloud. A tap, or a few seconds, lead on to the title screen.
class Letter : public QVLayer {
public:
    static Scene* scene();

    bool init() override;
    void onEnterTransitionDidFinish() override;

private:
    void playPaperAni();
    void onPaperMoveEnded(Node* paper);
    void onClickScene(Node* node, QVTouchEvent* event);
    void gotoTitle();

    QVLayerJson1x* m_letterLayout = nullptr;
};

} // namespace vellora
