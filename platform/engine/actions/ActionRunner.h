#pragma once

#include "engine/actions/Action.h"

#include <vector>

namespace vellora {

/// One run of an action, owned by its node.
struct RunningAction {
    Handle<Action> action;
    Node* node = nullptr; ///< Null once the run is over.
};

/// Steps the actions of all nodes in the order in which they were started.
class ActionRunner {
public:
    void add(const std::shared_ptr<RunningAction>& run) { m_runs.emplace_back(run); }
    void tick(float seconds);

private:
    std::vector<std::weak_ptr<RunningAction>> m_runs;
};

} // namespace vellora
