#pragma once

namespace vellora {

/// Bits a channel of the window's GL context.
struct ContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 8;
};

/// What the device tells the game. The game derives its delegate from this.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the window opens.
    virtual ContextAttributes contextAttributes() const { return {}; }
    /// The window is open and the director ready; false ends the program.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

} // namespace vellora
