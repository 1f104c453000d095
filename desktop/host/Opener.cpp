/*
 * Builds command lines for the desktop's own tools and runs them without waiting. An empty Command
 * stands for an address that is not to be opened. start hands the arguments over without a shell,
 * so blanks and quotes need no escaping, and takeFailure has to be called regularly to collect the
 * programs that have ended.
 */
#include "desktop/Opener.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace vellora {
namespace {

std::string percentEncoded(const std::string& text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        // The limit of 128 keeps bytes of longer UTF-8 characters from passing as letters in some
        // locales: a blank becomes "%20" and "é" becomes "%C3%A9".
        const bool plain =
            byte < 128 && (std::isalnum(byte) || std::string_view("-._~@").find(byte) != std::string::npos);
        encoded += plain ? std::string(1, static_cast<char>(byte)) : formatText("%%%02X", byte);
    }
    return encoded;
}

} // namespace

Opener::Command Opener::forAddress(const std::string& address) {
    const bool known =
        address.starts_with("http://") || address.starts_with("https://") || address.starts_with("mailto:");
    // Refuses blanks, line breaks and the other bytes up to 32. Bytes are compared unsigned, so
    // UTF-8 characters pass.
    const bool printable = std::ranges::all_of(address, [](unsigned char byte) { return byte > ' '; });
    return known && printable ? Command{"xdg-open", address} : Command{};
}

Opener::Command Opener::forMail(const std::string& to, const std::string& subject, const std::string& body,
                                const std::string& attachment) {
    Command command{"xdg-email", "--utf8"};
    if (!attachment.empty())
        command.insert(command.end(), {"--attach", attachment});
    command.push_back("mailto:" + percentEncoded(to) + "?subject=" + percentEncoded(subject) +
                      "&body=" + percentEncoded(body));
    return command;
}

Opener::Command Opener::forFile(const std::string& absolutePath) {
    return {"xdg-open", absolutePath};
}

void Opener::start(const Command& command) {
    std::vector<char*> arguments;
    // The pointers borrow the command's strings, which outlive the call below.
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0)
        m_running.push_back(child);
    else
        m_failed = true;
}

bool Opener::takeFailure() {
    std::erase_if(m_running, [this](pid_t child) {
        int status = 0;
        // While the child runs, waitpid gives 0 and status stays 0. Once it has ended it leaves
        // the list, and a status other than 0, from an exit code or a signal, counts as a failure.
        const bool ended = waitpid(child, &status, WNOHANG) != 0;
        m_failed = m_failed || status != 0;
        return ended;
    });
    // Reports and clears, so several failures between two calls are told as one.
    return std::exchange(m_failed, false);
}

} // namespace vellora
