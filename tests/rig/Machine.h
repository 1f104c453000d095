#pragma once

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace vellora {

class RecordingAudio;

/// The real engine without a display or a sound card, on a clock that moves only when told. One at a time.
///
/// It starts with an empty scene on the stage, the baked content, and the saves in `dataFolder`.
class Machine {
public:
    static constexpr float kFrame = 1.0f / 60;

    struct Options {
        float width = 1366; ///< Of the design space and of screenshots, at most 1366; the height is 768.
        std::string locale = "en";
        unsigned seed = 1;
    };

    Machine() : Machine(Options{}) {}
    explicit Machine(const Options& options);
    virtual ~Machine();

    /// Runs one frame without drawing it.
    void frame(float seconds = kFrame);
    /// Runs frames for that long.
    void wait(float seconds);
    /// Moves the clock on without a frame.
    void skipTime(float seconds);
    /// Draws the present state, and returns its pixels.
    Image draw();
    /// Draws, and returns the pixel at a world point.
    Rgba pixelAt(Vec2 world);
    /// Draws, and saves the picture as build/screens/<name>.png.
    void screenshot(const std::string& name);

    Scene& scene() const;
    /// Adds a node to the running scene and returns it.
    template <class T>
    T* add(T* node, int z = 0) {
        scene().addChild(node, z);
        return node;
    }

    RecordingAudio& audio() const { return *m_audio; }
    /// Whether a line of the log, as "tag: text", holds `fragment`.
    bool logged(std::string_view fragment) const;
    /// The lines of one level, as "tag: text".
    std::vector<std::string> logLines(Log::Level level) const;

    /// Runs before every frame; the place to wait for worker threads, which keep real time.
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;

private:
    RecordingAudio* m_audio = nullptr;
    mutable std::mutex m_logMutex;
    std::vector<std::pair<Log::Level, std::string>> m_log;
};

} // namespace vellora
