#pragma once

#include "engine/core/Application.h"
#include "engine/core/Geometry.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace vellora {

class Image;

/// A window with a current OpenGL ES 2 context.
class Window {
public:
    struct Options {
        std::string title;
        Size size;
        bool fullscreen = false;
        bool offScreen = false; ///< Needs no display, and shows nothing.
        ContextAttributes context;
    };

    /// The size of the main screen; nothing, with the reason in `error`, when there is no display.
    static Size screenSize(std::string& error);
    /// Null, with the reason in `error`, when there is no display or no GL.
    static std::unique_ptr<Window> open(const Options& options, std::string& error);
    ~Window();

    Size sizeInPixels() const;
    /// Pixels for each unit of the pointer's coordinates; above 1 on dense screens.
    float pixelDensity() const;
    void toggleFullscreen();
    void setIcon(const Image& icon);
    /// Shows what was drawn.
    void present();

private:
    Window() = default;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

} // namespace vellora
