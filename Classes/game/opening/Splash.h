#pragma once

#include "engine/scene/Scene.h"

#include <cstdint>

namespace vellora {

/// The first scene. It shows nothing itself, and prepares the letter while the host's launch screen covers it.
class Splash : public Layer {
public:
    static Scene* createScene();
    /// Parses the princess's skeleton, and keeps it in the cache for the whole run.
    static void addSkeletonIntoCash();

    bool init() override;
    void onEnterTransitionDidFinish() override;

private:
    void onCreateNextScene(float seconds);
    void onGotoNextScene(float seconds);

    int64_t m_startTime = 0; ///< Milliseconds.
    Handle<Scene> m_nextScene;
};

} // namespace vellora
