#pragma once

#include "engine/core/Object.h"

#include <vector>

namespace vellora {

class Action;
class Json;
class Node;
class QVLayerJson;

/// One named animation of a first-generation layout: an action for each of its nodes. Freed nodes are skipped.
class QVJsonAnimation {
public:
    /// Reads an element of "actionlist", whose nodes are in `layout`.
    QVJsonAnimation(const Json& json, const QVLayerJson& layout);

    /// Starts from the beginning. `stopAll` stops the nodes' other actions too.
    void playAnimation(bool stopAll);
    void stopAnimation();
    bool isAnimationPlaying() const;
    bool isLoop() const { return m_loop; }
    /// Seconds of one round.
    float getDuration() const { return m_duration; }

private:
    struct Part {
        Weak<Node> node;
        Handle<Action> action;
    };

    std::vector<Part> m_parts;
    float m_duration = 0;
    bool m_loop;
};

} // namespace vellora
