/*
 * Opens an SDL window with an OpenGL ES 2 context and wraps the calls made on it afterwards. Both
 * screenSize and open first go through startVideo, which starts SDL's video part once and refuses
 * a driver that would show nothing unless one was asked for. Context attributes are set before the
 * window is created, and the context before anything that needs it to be current.
 */
#include "engine/window/Window.h"

#include "engine/render/Image.h"

#include <SDL.h>

namespace vellora {
namespace {

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 240;

bool startVideo(bool offScreen, std::string& error) {
    // Video that is already running keeps its driver, so `offScreen` matters only for the call
    // that starts it.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    if (offScreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Asked after the hint above is set, so an off-screen request counts as a choice, as does a
    // driver named in the environment.
    const bool driverWasChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("there is no display (") + SDL_GetError() + ")";
        return false;
    }
    // Without a display SDL falls back to a driver that shows nothing, and the game would run unseen.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (!driverWasChosen && (driver == "offscreen" || driver == "dummy")) {
        // Without this the next call would find video running, return early with success and
        // accept the unseen driver.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "there is no display";
        return false;
    }
    return true;
}

// SDL reads these attributes when it creates the window and the context, so setting them later
// would have no effect on either.
void requestContext(const ContextAttributes& bits) {
    const std::pair<SDL_GLattr, int> attributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, bits.red},
        {SDL_GL_GREEN_SIZE, bits.green},
        {SDL_GL_BLUE_SIZE, bits.blue},
        {SDL_GL_ALPHA_SIZE, bits.alpha},
        {SDL_GL_DEPTH_SIZE, bits.depth},
        {SDL_GL_STENCIL_SIZE, bits.stencil},
    };
    for (const auto& [name, value] : attributes)
        SDL_GL_SetAttribute(name, value);
}

} // namespace

Size Window::screenSize(std::string& error) {
    if (!startVideo(false, error))
        return {};
    // Zeroed so that a failed query returns an empty size along with the error.
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0)
        error = std::string("there is no display (") + SDL_GetError() + ")";
    return {static_cast<float>(mode.w), static_cast<float>(mode.h)};
}

std::unique_ptr<Window> Window::open(const Options& options, std::string& error) {
    if (!startVideo(options.offScreen, error))
        return nullptr;
    requestContext(options.context);
    // The constructor is private, which rules out std::make_unique. Owning the object from here on
    // lets the early return below release a window whose context failed.
    std::unique_ptr<Window> window(new Window);
    window->m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(options.size.width), static_cast<int>(options.size.height),
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                            (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (window->m_window)
        window->m_context = SDL_GL_CreateContext(window->m_window);
    // One test covers both failures, since the context stays null when there is no window. The
    // message is taken before the destructor makes further SDL calls.
    if (!window->m_context) {
        error = std::string("OpenGL ES 2 is not available (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window->m_window, kSmallestWidth, kSmallestHeight);
    // The interval belongs to the current context, which SDL_GL_CreateContext has just set. It
    // asks for buffer swaps to wait for the screen's refresh.
    SDL_GL_SetSwapInterval(1);
    return window;
}

Window::~Window() {
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_window)
        SDL_DestroyWindow(m_window);
}

Size Window::sizeInPixels() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

float Window::pixelDensity() const {
    int width = 1;
    SDL_GetWindowSize(m_window, &width, nullptr);
    // A window 800 units wide with 1600 pixels to draw on has a density of 2.
    return sizeInPixels().width / static_cast<float>(width);
}

void Window::toggleFullscreen() {
    // The desktop fullscreen flag contains this bit, so the test recognises the mode set below.
    const bool fullscreen = SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(m_window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::setIcon(const Image& icon) {
    if (icon.empty())
        return;
    // The surface borrows the icon's bytes without owning them. SDL converts the icon into its own
    // copy, so the surface can be freed right after it is set.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(icon.bytes().data()), icon.width(), icon.height(), 8 * Image::kBytesPerPixel,
        icon.width() * Image::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_window, surface);
    SDL_FreeSurface(surface);
}

void Window::present() {
    SDL_GL_SwapWindow(m_window);
}

} // namespace vellora
