/*
 * Advances and paints the game frame by frame, with all services held in one `State`. `start` has
 * to come first, because `update` and `draw` reach through the texture and renderer pointers that
 * it fills. `update` settles the scene before input, and input before actions and timers; `draw`
 * then paints scene, veil and overlay in that order. `shutDown` lets go of scenes and callbacks
 * while the services still exist, and drops the renderer last.
 */
#include "engine/scene/Director.h"

#include "engine/actions/ActionRunner.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/NotificationCenter.h"
#include "engine/input/TouchInput.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "engine/storage/Settings.h"

#include <limits>

namespace vellora {
namespace {

// A longer frame was a hiccup, such as building a scene, and counts as an ordinary one.
constexpr float kLongestStep = 0.25f;

} // namespace

struct Director::State {
    Scheduler scheduler;
    ActionRunner actions;
    EventDispatcher events;
    NotificationCenter notifications;
    View view;
    // Declared after `events`, which must be constructed before it is passed in. The lambda asks
    // the view on each call, so a later change of size is seen.
    TouchInput touches{events, [this] { return view.designSize(); }};
    Stage stage;
    Handle<Scene> overlay;
    Handle<ColorLayer> veil;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<TextureCache> textures;
    std::vector<std::function<void()>> shutDownWork;

    float frameInterval = 1.0f / 60;
    std::optional<int64_t> lastUpdate; ///< Microseconds; empty after a stop.
    bool loopRunning = true;
    bool ending = false;

    // The first step, and the first after a stop, is one frame interval. A gap of 0.1 seconds is
    // returned as it is, while one of 3 seconds gives the interval. The time is stored in either
    // case, so a long gap is not carried into the next step.
    float takeStep() {
        const int64_t now = Clock::microseconds();
        const float seconds = lastUpdate ? static_cast<float>(now - *lastUpdate) / 1e6f : frameInterval;
        lastUpdate = now;
        return seconds > kLongestStep ? frameInterval : seconds;
    }

    // The layer is made at the first visible veil and reused. It belongs to no scene and is drawn
    // as a root of its own.
    void drawVeil(Rgba color) {
        if (color.a == 0)
            return;
        if (!veil)
            veil = ColorLayer::create(color.rgb(), color.a);
        veil->setColor(color.rgb());
        veil->setOpacity(color.a);
        renderer->drawScene(*veil);
    }
};

Director::Director() : m_state(std::make_unique<State>()) {}
// Defined here because `unique_ptr` needs the complete `State` to delete it.
Director::~Director() = default;

Director& Director::instance() {
    static auto* director = new Director;
    return *director;
}

Scheduler& Director::scheduler() {
    return m_state->scheduler;
}

ActionRunner& Director::actions() {
    return m_state->actions;
}

EventDispatcher& Director::events() {
    return m_state->events;
}

NotificationCenter& Director::notifications() {
    return m_state->notifications;
}

TouchInput& Director::touches() {
    return m_state->touches;
}

View& Director::view() {
    return m_state->view;
}

Renderer& Director::renderer() {
    return *m_state->renderer;
}

TextureCache& Director::textures() {
    return *m_state->textures;
}

Size Director::winSize() const {
    return m_state->view.designSize();
}

void Director::replaceScene(Scene* scene) {
    m_state->stage.request(scene, {});
}

void Director::replaceSceneWithFade(Scene* scene, float seconds, Color color) {
    m_state->stage.request(scene, {seconds, color});
}

Scene* Director::runningScene() const {
    return m_state->stage.scene();
}

bool Director::isFading() const {
    return m_state->stage.isFading();
}

// Made on first use. The stage does not know this scene, so its entry calls are made by hand, and
// `shutDown` makes the matching exit call.
Scene& Director::overlay() {
    Handle<Scene>& overlay = m_state->overlay;
    if (!overlay) {
        overlay = Scene::create();
        overlay->setLocalZOrder(std::numeric_limits<int>::max());
        overlay->onEnter();
        overlay->onEnterTransitionDidFinish();
    }
    return *overlay;
}

void Director::stopFrameLoop() {
    m_state->loopRunning = false;
    // With no earlier time to measure from, the next step is one frame interval however long the
    // stop was.
    m_state->lastUpdate.reset();
}

void Director::startFrameLoop() {
    m_state->loopRunning = true;
}

bool Director::isFrameLoopRunning() const {
    return m_state->loopRunning;
}

float Director::frameInterval() const {
    return m_state->frameInterval;
}

void Director::setFrameInterval(float seconds) {
    m_state->frameInterval = seconds;
}

void Director::end() {
    m_state->ending = true;
}

bool Director::isEnding() const {
    return m_state->ending;
}

void Director::atShutDown(std::function<void()> work) {
    m_state->shutDownWork.push_back(std::move(work));
}

// Resets the flags too, so that a start after `shutDown` does not find the loop stopped or ending.
void Director::start() {
    m_state->renderer = std::make_unique<Renderer>();
    m_state->textures = std::make_unique<TextureCache>();
    m_state->loopRunning = true;
    m_state->ending = false;
}

void Director::update() {
    State& state = *m_state;
    if (state.loopRunning) {
        const float seconds = state.takeStep();
        state.stage.update(seconds);
        // Follows the stage's update, so that a fade beginning or ending in this frame already
        // counts when moves are delivered.
        state.events.setInputEnabled(!state.stage.isFading());
        state.touches.deliverMoves();
        state.textures->deliverLoaded();
        Audio::instance().update();
        // Actions go before timers, so a timer callback sees what the actions did in this frame.
        // Both get the same step.
        state.actions.tick(seconds);
        state.scheduler.tick(seconds);
    }
    // Runs even while the loop is stopped, since objects are still released and settings changed
    // then. Coming after the ticks, it lets objects autoreleased during them last until here.
    Object::drainAutoreleased();
    Settings::instance().commitPending();
}

void Director::draw() {
    State& state = *m_state;
    state.renderer->beginFrame(state.view.viewport(), state.view.designSize());
    if (Scene* scene = state.stage.scene())
        state.renderer->drawScene(*scene);
    state.drawVeil(state.stage.veil());
    // Tests the handle instead of calling `overlay()`, which would create the scene.
    if (state.overlay)
        state.renderer->drawScene(*state.overlay);
}

void Director::shutDown() {
    State& state = *m_state;
    state.stage.clear();
    if (state.overlay)
        state.overlay->onExit();
    state.overlay.reset();
    state.veil.reset();
    Object::drainAutoreleased();
    // Each piece is taken off the list before it runs, so work may register more work, which then
    // runs next.
    while (!state.shutDownWork.empty()) {
        const auto work = std::move(state.shutDownWork.back());
        state.shutDownWork.pop_back();
        work();
    }
    // The services are emptied only now because the work above may still use them.
    state.scheduler.clear();
    state.events.clear();
    state.touches.cancelAll();
    state.lastUpdate.reset();
    // Frees what the work and the clearing let go, while textures and renderer still exist.
    Object::drainAutoreleased();
    SpriteFrameCache::instance().clear();
    Settings::instance().close();
    Audio::install(nullptr);
    state.textures.reset();
    state.renderer.reset();
}

} // namespace vellora
