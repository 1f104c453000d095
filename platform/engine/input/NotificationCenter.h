#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vellora {

/// Named notifications between parts of the game. An observer is any address; it is not retained, so it removes
/// itself before it dies.
class NotificationCenter {
public:
    /// An observer hears each name once, however often it is added.
    void addObserver(const void* observer, const std::string& name, std::function<void(void* payload)> callback);
    void removeObserver(const void* observer, const std::string& name);
    void removeAllObservers(const void* observer);
    /// Calls the observers, oldest first, before it returns, and never looks at the payload.
    void post(const std::string& name, void* payload = nullptr);

private:
    struct Observation;
    std::vector<std::shared_ptr<Observation>> m_observations;
};

} // namespace vellora
