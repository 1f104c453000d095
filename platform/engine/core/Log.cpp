/*
 * Funnels each log call through `write`, which under one mutex prints the line to standard error
 * and then hands it to the observer, if one is set. A failed `check` is worded by `formatText` and
 * takes the same path as an error.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace vellora {
namespace {

struct Shared {
    std::mutex mutex;
    Log::Observer observer;
    // Read once, when `shared` first runs, so later changes to the environment have no effect. An
    // empty value counts as set.
    const bool printsDebug = std::getenv("VELLORA_DEBUG") != nullptr;
};

// Never destroyed: statics may still log while the program ends.
Shared& shared() {
    static auto* state = new Shared;
    return *state;
}

void write(Log::Level level, std::string_view tag, std::string_view text) {
    // In the order of `Log::Level`, whose values are the indices.
    static constexpr const char* kLevelNames[] = {"debug", "missing", "warning", "error"};
    // Held through the observer's call as well, so an observer that logged would lock the mutex
    // twice on one thread.
    const std::lock_guard lock(shared().mutex);
    if (level != Log::Level::Debug || shared().printsDebug)
        std::fprintf(stderr, "%s/%s: %s\n", kLevelNames[static_cast<int>(level)], std::string(tag).c_str(),
                     std::string(text).c_str());
    if (shared().observer)
        shared().observer(level, tag, text);
}

} // namespace

void Log::debug(std::string_view tag, std::string_view text) {
    write(Level::Debug, tag, text);
}

void Log::warning(std::string_view tag, std::string_view text) {
    write(Level::Warning, tag, text);
}

void Log::error(std::string_view tag, std::string_view text) {
    write(Level::Error, tag, text);
}

void Log::missing(std::string_view kind, std::string_view name) {
    write(Level::Missing, kind, name);
}

bool Log::check(bool condition, std::source_location place) {
    if (!condition)
        error("assert", formatText("%s function:%s line:%d", place.file_name(), place.function_name(),
                                   static_cast<int>(place.line())));
    return condition;
}

void Log::setObserver(Observer observer) {
    const std::lock_guard lock(shared().mutex);
    shared().observer = std::move(observer);
}

std::string formatText(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    char* text = nullptr;
    // `vasprintf` allocates the text with malloc, hence the `free` below. On failure it returns a
    // negative length, and the result is an empty string.
    const int length = vasprintf(&text, format, arguments);
    va_end(arguments);
    if (length < 0)
        return {};
    std::string result(text, length);
    std::free(text);
    return result;
}

} // namespace vellora
