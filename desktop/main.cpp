/*
 * Takes the program from its command line to its exit status. main handles the options, and play
 * then opens storage and window, puts up a first picture, launches the game behind it and runs the
 * main loop. The steps build on each other: storage must be open before the window is tried, and
 * the frame shape is set before the window opens. What goes wrong on the way ends in fail, which
 * prints one line and supplies the exit status.
 */
#include "AppDelegate.h"
#include "MainLoop.h"
#include "Options.h"
#include "desktop/DesktopHost.h"
#include "engine/audio/sdl/SdlAudio.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/window/Window.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vellora {
namespace {

constexpr Size kNarrowestFrame{1024, 768};
constexpr Size kWidestFrame{1366, 768};
constexpr float kLargestShareOfScreen = 0.9f;
enum ExitStatus { Success = 0, Failure = 1, BadOption = 2 };

int fail(const std::string& reason, ExitStatus status = Failure) {
    std::fprintf(stderr, "vellora: %s\n", reason.c_str());
    return status;
}

// The usual order of precedence for messages: LC_ALL overrules LC_MESSAGES, which overrules LANG.
// A variable that is set but empty is passed over.
const char* localeName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    }
    return "";
}

// The height is always 768 and the width follows the window's proportions within limits. 1920 by
// 1080 gives 1365.3, rounded up to 1366; 4:3 gives 1024; 2560 by 1080 would give 1821 and is held
// at 1366.
Size frameShapeFor(Size window) {
    const float width = std::ceil(kWidestFrame.height * window.width / window.height);
    return {std::clamp(width, kNarrowestFrame.width, kWidestFrame.width), kWidestFrame.height};
}

/// A pixel a unit, if the screen has room for that.
Size defaultWindowSize(Size shape, Size screen) {
    // For a shape of 1366 by 768, a screen of 1920 by 1080 has room for 1.26 times that, which is
    // capped at 1. On 1280 by 720 the factor is about 0.84, so the window becomes about 1152 by
    // 648.
    const float room = kLargestShareOfScreen * std::min(screen.width / shape.width, screen.height / shape.height);
    return shape * std::min(room, 1.0f);
}

/// Empty when all is well.
std::string openStorage(const Places& places) {
    if (places.content.empty())
        return "the game's content is missing; scripts/play bakes it";
    Files::instance().setContentFolder(places.content);
    if (places.data.empty())
        return "there is no folder to save in; set HOME or XDG_DATA_HOME";
    // The settings are opened only once the folder has been accepted. The file name is simply
    // appended, as places.data already ends in "/".
    if (!Files::instance().setWritableFolder(places.data) || !Settings::instance().open(places.data + "settings.db"))
        return "cannot save in " + places.data;
    return {};
}

std::unique_ptr<Window> openWindow(const Options& options, const Application& application, std::string& error) {
    // Fingers and the mouse are served apart, and the click that brings the window forward counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // `error` must be empty on entry, because the check below reads it to learn whether this call
    // failed. play has returned already if it was not.
    const Size screen = Window::screenSize(error);
    if (!error.empty())
        return nullptr;
    // A size from the options decides the shape; otherwise the screen's own proportions do.
    const Size shape = frameShapeFor(options.size.value_or(screen));
    Director::instance().view().setFrameShape(shape);
    return Window::open({.title = "Vellora",
                         .size = options.size.value_or(defaultWindowSize(shape, screen)),
                         .fullscreen = options.fullscreen,
                         .context = application.contextAttributes()},
                        error);
}

int play(const Options& options) {
    Log::debug("main", "starting");
    Device::setLocale(localeName());
    const Places places = Places::find();
    std::string error = openStorage(places);
    if (!error.empty())
        return fail(error);
    // Declared before the window and the host, and therefore destroyed after both.
    AppDelegate application;
    const std::unique_ptr<Window> window = openWindow(options, application, error);
    if (!window)
        return fail(error);

    Director& director = Director::instance();
    director.view().setWindowSize(window->sizeInPixels());
    director.start();
    DesktopHost host(places);
    // The logo goes up first, so that the rest of the launch happens behind it.
    director.draw();
    window->present();
    Log::debug("main", "the first picture is up");
    window->setIcon(Image::load("appIcon.png"));
    Audio::install(SdlAudio::open());
    const bool launched = application.onLaunch();
    if (launched)
        MainLoop(*window, application, host).run();
    // Also runs after a failed launch. The window is still open here, since it closes only when
    // this function returns.
    director.shutDown();
    return launched ? Success : fail("the game could not start");
}

} // namespace
} // namespace vellora

int main(int count, char** arguments) {
    using namespace vellora;
    shareOneHeap();
    const Options options = Options::parse({arguments + 1, arguments + count});
    // Checked before the help option, so a faulty command line is reported even if it also asks
    // for help.
    if (!options.error.empty())
        return fail(options.error, BadOption);
    if (options.help)
        return std::fputs(Options::kUsage, stdout) < 0 ? Failure : Success;
    const int status = play(options);
    // play has returned by now, so its window and host are destroyed before SDL goes down.
    SDL_Quit();
    return status;
}
