#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace vellora {

/// Starts the desktop's own programs for links, e-mail and pictures. No shell is involved.
class Opener {
public:
    using Command = std::vector<std::string>;

    /// Empty unless the address is one of http, https or mailto.
    static Command forAddress(const std::string& address);
    /// The attachment is an absolute path, or empty.
    static Command forMail(const std::string& to, const std::string& subject, const std::string& body,
                           const std::string& attachment);
    static Command forFile(const std::string& absolutePath);

    void start(const Command& command);
    /// Whether a program has failed, or could not be started, since the last call.
    bool takeFailure();

private:
    std::vector<pid_t> m_running;
    bool m_failed = false;
};

} // namespace vellora
