#pragma once

#include "engine/core/Application.h"
#include "engine/core/Object.h"

#include <cstdint>

namespace vellora {

/// Refreshes the more-games data and offers the rating prompt, a moment after a session starts or resumes.
class PromptTimer : public Object {
public:
    ~PromptTimer() override;

    void sessionStart();
    void sessionResume();
    void onSessionStartTimer(float seconds);
    void onSessionResumeTimer(float seconds);
};

/// Launches the game, and follows it into the background and back.
class AppDelegate : public Application {
public:
    ContextAttributes contextAttributes() const override;
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

private:
    int64_t m_backgroundTime = 0; ///< Milliseconds, time of day.
    PromptTimer m_promptTimer;
};

} // namespace vellora
