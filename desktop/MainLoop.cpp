/*
 * Runs the game's frames and translates SDL events into touches, keys and changes between
 * foreground and background. Each turn handles the waiting events first, then the host's answers,
 * the wheel and the game's update, and draws only while the window is visible. Mouse and fingers
 * meet in the same TouchInput, after their positions have been converted to world coordinates.
 */
#include "MainLoop.h"

#include "desktop/DesktopHost.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchInput.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "engine/window/Window.h"

#include <SDL.h>
#include <chrono>
#include <thread>

namespace vellora {
namespace {

constexpr TouchInput::Finger kMouse = -1;
constexpr int kBackgroundWaitMilliseconds = 250;

Director& director() {
    return Director::instance();
}

} // namespace

void MainLoop::run() {
    using std::chrono::steady_clock;
    auto nextFrame = steady_clock::now();
    while (!director().isEnding()) {
        // Sleeps until an event comes or 250 ms have passed, so a hidden game does not spin. The
        // null pointer leaves the event in the queue for the loop below.
        if (m_inBackground)
            SDL_WaitEventTimeout(nullptr, kBackgroundWaitMilliseconds);
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);
        // Served in the background too, so answers still arrive while nothing is drawn.
        m_host.serve();
        m_wheel.update();
        director().update();
        if (m_inBackground)
            continue;
        // Read anew for each picture, so resizing and switching to the full screen need no event
        // of their own.
        director().view().setWindowSize(m_window.sizeInPixels());
        director().draw();
        m_window.present();

        const std::chrono::duration<float> interval(director().frameInterval());
        // Counting from the last deadline keeps small delays from adding up, and the maximum drops
        // missed time instead of rushing to catch up. With a deadline at 100 and an interval of 16
        // ms, a frame ready at 110 waits until 116; one ready at 150 goes on at once, and counting
        // resumes from 150.
        nextFrame =
            std::max(nextFrame + std::chrono::duration_cast<steady_clock::duration>(interval), steady_clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void MainLoop::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: // Also SIGINT and SIGTERM.
        return director().end();
    case SDL_WINDOWEVENT:
        return handleWindow(event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
        return handleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        return handleFinger(event);
    case SDL_KEYUP:
        return handleKey(event);
    default:
        return;
    }
}

void MainLoop::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return setInBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return setInBackground(false);
    // The release may go to another window, which would leave a touch held down here.
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return cancelTouches();
    default:
        return;
    }
}

void MainLoop::handleMouse(const SDL_Event& event) {
    TouchInput& touches = director().touches();
    if (event.type == SDL_MOUSEWHEEL) {
        int x = 0;
        int y = 0;
        SDL_GetMouseState(&x, &y);
        m_wheel.turn(event.wheel.preciseY, pointerToWorld(x, y));
    } else if (event.type == SDL_MOUSEMOTION) {
        touches.move(kMouse, pointerToWorld(event.motion.x, event.motion.y));
    } else if (event.button.button == SDL_BUTTON_LEFT && event.type == SDL_MOUSEBUTTONUP) {
        touches.lift(kMouse);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        // Ends the wheel's pinch before the mouse presses, so the two gestures do not overlap.
        m_wheel.finish();
        touches.press(kMouse, pointerToWorld(event.button.x, event.button.y));
    }
}

void MainLoop::handleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Fingers on a laptop's touch pad are not on the picture.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    TouchInput& touches = director().touches();
    // SDL gives finger positions as fractions of the window: 0.5 across a width of 1366 pixels is
    // 683.
    const Vec2 world = director().view().windowToWorld(Vec2(finger.x, finger.y) * m_window.sizeInPixels().toVec2());
    if (event.type == SDL_FINGERDOWN)
        touches.press(finger.fingerId, world);
    else if (event.type == SDL_FINGERMOTION)
        touches.move(finger.fingerId, world);
    else
        touches.lift(finger.fingerId);
}

void MainLoop::handleKey(const SDL_Event& event) {
    // Acts on the release, so a key that is held down and repeats counts once.
    switch (event.key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return director().events().dispatchKeyReleased(Key::Back);
    case SDLK_MENU:
        return director().events().dispatchKeyReleased(Key::Menu);
    case SDLK_F11:
        return m_window.toggleFullscreen();
    default:
        return;
    }
}

void MainLoop::setInBackground(bool inBackground) {
    // Several events can report the same change, such as minimized and then hidden; the
    // application hears of it once.
    if (std::exchange(m_inBackground, inBackground) == inBackground)
        return;
    cancelTouches();
    if (inBackground)
        m_application.onEnterBackground();
    else
        m_application.onEnterForeground();
}

void MainLoop::cancelTouches() {
    m_wheel.finish();
    director().touches().cancelAll();
}

Vec2 MainLoop::pointerToWorld(int x, int y) const {
    // Mouse positions come in window units. At a density of 2, (100, 50) is pixel (200, 100),
    // which the view then converts.
    return director().view().windowToWorld(Vec2(x, y) * m_window.pixelDensity());
}

} // namespace vellora
