#pragma once

#include <string>

namespace vellora {

/// The application around the game, which has the device's services: three calls out, one answer in.
/// Actions are numbered as in `HostAction`; payloads and answers are UTF-8. Game thread only.
class Host {
public:
    /// The installed host. Without one, nothing is sent and every answer is empty.
    static Host* current();
    /// The host is borrowed; it uninstalls itself when it dies.
    static void install(Host* host);

    /// The way in: hands the host's answer, or its news, to the game.
    static void answer(int result, const std::string& data, int action);

    Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host();

    /// A request without an answer.
    virtual void tell(int action, const std::string& payload) = 0;
    /// A request that is answered later, through `answer`.
    virtual void request(int action, int number, const std::string& payload) = 0;
    /// A request that is answered at once.
    virtual std::string ask(int action, const std::string& payload) = 0;
};

} // namespace vellora
