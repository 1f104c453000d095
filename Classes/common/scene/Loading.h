#pragma once

#include "common/scene/GameNumber.h"
#include "framework/nodes/QVLayer.h"

namespace vellora {

class Scene;

/// The curtain between two scenes. It slides in over the old one, stands alone while the new one is built, and slides
/// out over that; each phase is a layer of its own, and takes every touch.
class Loading : public QVLayer {
public:
    enum class Phase { SlideIn, Load, SlideOut };

    /// True from an accepted request until the curtain has left.
    static inline bool s_isLoading = false;

    /// Switches to a game, whose `createScene` gets `data`; null while another switch is under way.
    static Loading* gotoScene(GameNumber game, void* data = nullptr, Phase phase = Phase::SlideIn);
    /// The same for the game of a home-map bubble, 1 to 12; null for any other number.
    static Loading* gotoScene(int bubble, void* data = nullptr);

    using QVLayer::init;
    bool init(GameNumber game, void* data, Phase phase);
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    void releaseResources();
    void preLoadSound();
    void loadNextScene();
    void createNextScene();
    void showNextScene(Scene* scene);
    void onLoadSceneCompleted();

    GameNumber m_game = GameNumber::Home;
    void* m_data = nullptr;
    Phase m_phase = Phase::SlideIn;
    int64_t m_startTime = 0; ///< Milliseconds.
    int m_pendingPreloads = 0;
    bool m_sceneCreated = false;
    Handle<CustomListener> m_startListener;
    Handle<CustomListener> m_completeListener;
    Node* m_layout = nullptr;
};

} // namespace vellora
