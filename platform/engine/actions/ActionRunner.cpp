#include "engine/actions/ActionRunner.h"

#include "engine/scene/Node.h"

namespace vellora {

void ActionRunner::tick(float seconds) {
    std::erase_if(m_runs, [](const auto& run) { return run.expired(); });
    // Runs that begin during the loop lie beyond this count, and wait for the next frame.
    const size_t count = m_runs.size();
    for (size_t i = 0; i < count; ++i) {
        const auto run = m_runs[i].lock();
        if (!run || !run->node || run->node->isPaused())
            continue;
        const Handle<Node> node = run->node;
        run->action->step(seconds);
        if (run->node && run->action->isDone())
            node->stopAction(run->action);
    }
}

} // namespace vellora
