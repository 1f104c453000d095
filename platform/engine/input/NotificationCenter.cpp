/*
 * Keeps observations in the order they were added, and lets callbacks add and remove observers
 * while `post` is calling them.
 */
#include "engine/input/NotificationCenter.h"

#include <algorithm>

namespace vellora {

struct NotificationCenter::Observation {
    const void* observer;
    std::string name;
    std::function<void(void*)> callback;
};

void NotificationCenter::addObserver(const void* observer, const std::string& name,
                                     std::function<void(void*)> callback) {
    // A repeated add is ignored, so the first callback stays in force.
    if (std::ranges::none_of(m_observations, [&](const auto& o) { return o->observer == observer && o->name == name; }))
        m_observations.push_back(std::make_shared<Observation>(Observation{observer, name, std::move(callback)}));
}

void NotificationCenter::removeObserver(const void* observer, const std::string& name) {
    std::erase_if(m_observations, [&](const auto& o) { return o->observer == observer && o->name == name; });
}

void NotificationCenter::removeAllObservers(const void* observer) {
    std::erase_if(m_observations, [&](const auto& o) { return o->observer == observer; });
}

void NotificationCenter::post(const std::string& name, void* payload) {
    // The copy keeps a callback alive while it removes itself. An observer added meanwhile waits
    // for the next post, and so does one removed and added again, since its new observation is a
    // different object.
    for (const auto& observation : std::vector(m_observations)) {
        // An earlier callback may have removed this one.
        if (observation->name == name && std::ranges::find(m_observations, observation) != m_observations.end())
            observation->callback(payload);
    }
}

} // namespace vellora
