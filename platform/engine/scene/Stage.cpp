/*
 * Moves from one scene to the next inside update: a request becomes the current change, the scenes
 * swap at half the fade, and the new scene hears of the end when the fade is over. With no fade,
 * all of this happens in one update.
 */
#include "engine/scene/Stage.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace vellora {

void Stage::request(Scene* scene, Fade fade) {
    if (Log::check(scene))
        m_requested = Change{scene, fade};
}

void Stage::update(float seconds) {
    if (m_requested) {
        m_change = std::exchange(m_requested, std::nullopt);
        beginLeaving();
    } else if (m_change) {
        m_change->elapsed += seconds;
    } else {
        return;
    }
    // Emptying incoming makes the swap happen once; the handle taken out lives until m_scene holds
    // the scene.
    if (m_change->incoming && m_change->elapsed >= m_change->fade.seconds / 2)
        swapScenes(std::exchange(m_change->incoming, nullptr));
    if (m_change->elapsed >= m_change->fade.seconds) {
        m_change.reset();
        m_scene->onEnterTransitionDidFinish();
    }
}

void Stage::clear() {
    beginLeaving();
    swapScenes(nullptr);
    // Reset after the exit hooks, so that a request made by one of them is dropped too.
    m_requested.reset();
    m_change.reset();
}

Rgba Stage::veil() const {
    if (!isFading())
        return {};
    // Rises from 0 to 1 at half time and falls back: 0.5 s into a 2 s fade gives 0.5, an alpha of
    // 127.
    const float cover = 1 - std::abs(2 * m_change->elapsed / m_change->fade.seconds - 1);
    return withAlpha(m_change->fade.color, static_cast<uint8_t>(255 * std::clamp(cover, 0.0f, 1.0f)));
}

void Stage::beginLeaving() {
    // A request that interrupts a fade before the swap must not announce the same departure twice.
    if (m_scene && !std::exchange(m_leaving, true))
        m_scene->onExitTransitionDidStart();
}

void Stage::swapScenes(Scene* incoming) {
    if (m_scene) {
        m_scene->onExit();
        m_scene->cleanup();
    }
    m_scene = incoming;
    m_leaving = false;
    if (m_scene)
        m_scene->onEnter();
}

} // namespace vellora
