#include "rig/Machine.h"

#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/window/Window.h"
#include "rig/Folders.h"
#include "rig/RecordingAudio.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace vellora {
namespace {

constexpr Size kLargestFrame{1366, 768};

std::atomic<int64_t> s_microseconds = 1'700'000'000'000'000;
/// Each machine's clock starts this far past the last one's, so that no pause that the game waits out between two
/// presses (at most a few seconds) reaches from one test into the next.
constexpr int64_t kPauseBetweenMachines = 60'000'000;

// The window lasts as long as the process: the driver's caches would count as leaks once it was unloaded.
void openWindow() {
    static Window* window = nullptr;
    if (window)
        return;
    // Tests run side by side, so a core each is all that drawing should take.
    setenv("LP_NUM_THREADS", "0", 0);
    std::string error;
    window = Window::open({.size = kLargestFrame, .offScreen = true, .context = {8, 8, 8, 8, 24, 8}}, error).release();
    if (!window)
        throw std::runtime_error(error);
}

} // namespace

Machine::Machine(const Options& options) {
    Log::setObserver([this](Log::Level level, std::string_view tag, std::string_view text) {
        const std::lock_guard lock(m_logMutex);
        m_log.emplace_back(level, std::string(tag) + ": " + std::string(text));
    });
    s_microseconds += kPauseBetweenMachines;
    Clock::setSource([] { return s_microseconds.load(); });
    Random::pin(options.seed);
    ParticleSystem::restartDice();
    Device::setLocale(options.locale);
    Files::instance().setContentFolder(buildFolder() + "content/");
    Files::instance().setSearchPaths({""});
    Files::instance().setWritableFolder(dataFolder());
    Settings::instance().open(dataFolder() + "settings.db");
    m_audio = &RecordingAudio::installNew();
    openWindow();

    Director& director = Director::instance();
    director.view().setFrameShape({options.width, kLargestFrame.height});
    director.start();
    director.replaceScene(Scene::create());
    frame();
}

Machine::~Machine() {
    Director::instance().shutDown();
    Log::setObserver({});
}

void Machine::frame(float seconds) {
    if (beforeFrame)
        beforeFrame();
    Director::instance().textures().waitForLoads();
    skipTime(seconds);
    Director::instance().update();
    if (afterFrame)
        afterFrame();
}

void Machine::wait(float seconds) {
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames)
        frame();
}

void Machine::skipTime(float seconds) {
    s_microseconds += std::llround(seconds * 1e6);
}

Image Machine::draw() {
    Director::instance().draw();
    return Director::instance().renderer().readFrame();
}

Rgba Machine::pixelAt(Vec2 world) {
    const View& view = Director::instance().view();
    const Image image = draw();
    return image.at(static_cast<int>(world.x * view.scaleX()),
                    image.height() - 1 - static_cast<int>(world.y * view.scaleY()));
}

void Machine::screenshot(const std::string& name) {
    const std::string path = buildFolder() + "screens/" + name + ".png";
    // Another run may be saving the same picture: each writes a file of its own and moves it into place.
    const std::string ours = path + "." + std::to_string(getpid());
    if (!Files::instance().createFolder(Files::folderOf(path)) || !draw().save(ours, false) ||
        std::rename(ours.c_str(), path.c_str()) != 0)
        throw std::runtime_error("cannot save " + path);
}

Scene& Machine::scene() const {
    return *Director::instance().runningScene();
}

bool Machine::logged(std::string_view fragment) const {
    const std::lock_guard lock(m_logMutex);
    return std::ranges::any_of(m_log,
                               [&](const auto& line) { return line.second.find(fragment) != std::string::npos; });
}

std::vector<std::string> Machine::logLines(Log::Level level) const {
    const std::lock_guard lock(m_logMutex);
    std::vector<std::string> lines;
    for (const auto& [lineLevel, line] : m_log) {
        if (lineLevel == level)
            lines.push_back(line);
    }
    return lines;
}

} // namespace vellora

// The sanitizers look for these by name.
extern "C" const char* __asan_default_options() {
    // The leak checker misreads the thread-local blocks of loaded libraries now and then, and crashes on them.
    return "handle_abort=1:quarantine_size_mb=64:malloc_context_size=12:intercept_tls_get_addr=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libdbus\nleak:libfontconfig\n";
}
