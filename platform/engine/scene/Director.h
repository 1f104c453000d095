#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>

namespace vellora {

class ActionRunner;
class EventDispatcher;
class NotificationCenter;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;
class TouchInput;
class View;

/// Runs the frames and holds the engine's services. It is never destroyed, so even a static's destructor may use it.
class Director {
public:
    static Director& instance();

    Scheduler& scheduler();
    ActionRunner& actions();
    EventDispatcher& events();
    NotificationCenter& notifications();
    TouchInput& touches();
    View& view();
    /// These two exist between `start` and `shutDown`.
    Renderer& renderer();
    TextureCache& textures();

    /// The window's size in design units. All of it is visible.
    Size winSize() const;
    Size visibleSize() const { return winSize(); }
    Vec2 visibleOrigin() const { return {0, 0}; }

    /// Puts `scene` on the stage at the next frame, after the present one has left it.
    void replaceScene(Scene* scene);
    /// The same through a fade to `color` and back. The scenes change halfway; input is dropped throughout.
    void replaceSceneWithFade(Scene* scene, float seconds, Color color);
    /// The scene on the stage; null before the first frame.
    Scene* runningScene() const;
    bool isFading() const;
    /// A scene that stays above all others, for the host's own screens. It takes touches first.
    Scene& overlay();

    /// While the frame loop is stopped nothing ticks, and that time is left out afterwards.
    void stopFrameLoop();
    void startFrameLoop();
    bool isFrameLoopRunning() const;
    float frameInterval() const;
    void setFrameInterval(float seconds);
    /// Asks the main loop to finish.
    void end();
    bool isEnding() const;
    /// Runs `work` at shut-down, latest first, while the engine is still whole.
    void atShutDown(std::function<void()> work);

    // For the main loop.

    /// Needs a current GL context.
    void start();
    /// Moves the game on by the time since the last call: scene change, input, actions, updates, timers.
    void update();
    void draw();
    void shutDown();

private:
    struct State;
    Director();
    ~Director();

    const std::unique_ptr<State> m_state;
};

} // namespace vellora
