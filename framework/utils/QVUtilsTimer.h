#pragma once

#include "engine/core/Object.h"

#include <functional>

namespace vellora {

/// Runs work on a later frame, whatever becomes of the scene. Its one instance lasts as long as the process.
class QVUtilsTimer : public Object {
public:
    static QVUtilsTimer& instance();
    static void delayExecute(float seconds, std::function<void(float)> callback);

    /// Calls once, `seconds` from now.
    void execute(float seconds, std::function<void(float)> callback);

    /// Has `onTimer` called on the next tick.
    void start();
    /// Hands the host's latest answer to the pending callback.
    void onTimer(float seconds);

private:
    QVUtilsTimer() = default;

    int m_keyCounter = 0;
};

} // namespace vellora
