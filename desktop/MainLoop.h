#pragma once

#include "desktop/WheelPinch.h"

union SDL_Event;

namespace vellora {

class Application;
class DesktopHost;
class Window;

/// Turns the window's events into the device's, and keeps the frames coming.
class MainLoop {
public:
    MainLoop(Window& window, Application& application, DesktopHost& host)
        : m_window(window), m_application(application), m_host(host) {}

    /// Returns when the game ends or the window is closed.
    void run();

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void setInBackground(bool inBackground);
    void cancelTouches();
    Vec2 pointerToWorld(int x, int y) const;

    Window& m_window;
    Application& m_application;
    DesktopHost& m_host;
    WheelPinch m_wheel;
    bool m_inBackground = false;
};

} // namespace vellora
