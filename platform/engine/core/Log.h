#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <string_view>

namespace vellora {

/// Lines of "level/tag: text" on standard error. Safe on any thread.
class Log {
public:
    enum class Level { Debug, Missing, Warning, Error };
    using Observer = std::function<void(Level, std::string_view tag, std::string_view text)>;

    /// Printed only while the environment variable VELLORA_DEBUG is set.
    static void debug(std::string_view tag, std::string_view text);
    static void warning(std::string_view tag, std::string_view text);
    static void error(std::string_view tag, std::string_view text);
    /// Says that the content lacks something that the game asked for, such as a "file", "node", "clip" or "slot".
    static void missing(std::string_view kind, std::string_view name);
    /// A non-fatal assertion: logs the caller's place when `condition` is false, and returns it.
    static bool check(bool condition, std::source_location place = std::source_location::current());

    /// Shows every line, debug lines included, to `observer` as well; it must not log.
    static void setObserver(Observer observer);
};

/// `printf` into a string.
[[gnu::format(printf, 1, 2)]] std::string formatText(const char* format, ...);

} // namespace vellora
