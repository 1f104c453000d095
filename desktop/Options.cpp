/*
 * Reads the command line into Options, from left to right, and stops at the first argument it
 * cannot use, leaving the reason in error.
 */
#include "Options.h"

#include <cstdio>

namespace vellora {
namespace {

std::optional<Size> parseSize(const char* text) {
    constexpr int kSmallest = 240;
    constexpr int kLargest = 16384;
    int width = 0;
    int height = 0;
    char extra = 0;
    // The last %c catches anything after the height: "1024x768" fills two values and passes,
    // "1024x768p" fills three and is refused. Five digits at most keep the numbers within an int.
    if (std::sscanf(text, "%5dx%5d%c", &width, &height, &extra) != 2 || width < kSmallest || height < kSmallest ||
        width > kLargest || height > kLargest)
        return std::nullopt;
    return Size(static_cast<float>(width), static_cast<float>(height));
}

} // namespace

const char* const Options::kUsage = R"(Usage: vellora [options]

  --size WxH     the window's size in pixels, such as 1024x768; it also sets the picture's shape (4:3 to 16:9)
  --fullscreen   fill the screen
  --help         print this

The mouse is a finger, its wheel pinches, Escape goes back and F11 switches to and from the full screen.
The game speaks Chinese when the locale does (LANG=zh_CN.UTF-8), otherwise English.
)";

Options Options::parse(std::span<char* const> arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size() && options.error.empty(); ++i) {
        const std::string argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--fullscreen") {
            options.fullscreen = true;
        } else if (argument == "--size") {
            // Steps on to the value, so the loop does not take it for an option. When --size comes
            // last there is none, and the size stays empty as for a malformed one. A later --size
            // replaces an earlier one.
            options.size = ++i < arguments.size() ? parseSize(arguments[i]) : std::nullopt;
            if (!options.size)
                options.error = "--size needs a width and a height of 240 to 16384, such as 1024x768";
        } else {
            options.error = "unknown option \"" + argument + "\"; try --help";
        }
    }
    return options;
}

} // namespace vellora
