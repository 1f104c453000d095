#pragma once

#include "engine/scene/Scene.h"

#include <optional>

namespace vellora {

/// Holds the running scene and changes it, at once or through a fade.
class Stage {
public:
    struct Fade {
        float seconds = 0;
        Color color;
    };

    /// Takes effect at the next `update`; a later request overrides an earlier one, even in the middle of its fade.
    void request(Scene* scene, Fade fade);
    void update(float seconds);
    /// Takes the scene off the stage and forgets any request.
    void clear();

    Scene* scene() const { return m_scene; }
    bool isFading() const { return m_change && m_change->fade.seconds > 0; }
    /// The veil to draw over the scene; transparent unless fading.
    Rgba veil() const;

private:
    struct Change {
        Handle<Scene> incoming; ///< Null once it has entered.
        Fade fade;
        float elapsed = 0;
    };

    void beginLeaving();
    void swapScenes(Scene* incoming);

    Handle<Scene> m_scene;
    bool m_leaving = false;
    std::optional<Change> m_requested;
    std::optional<Change> m_change;
};

} // namespace vellora
