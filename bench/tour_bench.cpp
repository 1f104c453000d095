// Plays the whole castle and prints what it measured, as "name<tab>value" lines, for report.py.
// "frames" times the frames of one lap; "laps" watches memory over ten.

#include "common/Common.h"
#include "common/scene/Loading.h"
#include "engine/audio/sdl/SdlAudio.h"
#include "engine/core/Memory.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "tour/Moves.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>

namespace {

// The steady clock only runs forward, so a change of the system's time cannot distort a
// measurement.
double now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Grows with each draw call, measured or not; onFrame sets it to 0 right before the draw it wants
// to split.
double s_driverMilliseconds = 0;

} // namespace

// The linker sends the renderer's draw calls through here, which tells the driver's share of a frame from ours.
extern "C" void __real_glDrawArrays(GLenum mode, GLint first, GLsizei count);
extern "C" void __wrap_glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    const double start = now();
    __real_glDrawArrays(mode, first, count);
    s_driverMilliseconds += now() - start;
}

namespace vellora {
namespace {

constexpr int kDrawEvery = 4;
constexpr int kLaps = 10;

void print(const std::string& name, double value) {
    std::printf("%s\t%f\n", name.c_str(), value);
}

// Takes a copy, so sorting leaves the caller's order alone. The rank is rounded down: for 40
// values and a share of 0.5 it is 19.5, so index 19, the 20th smallest. The list must not be
// empty, or at() throws.
double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<size_t>(share * static_cast<double>(values.size() - 1)));
}

/// A line of /proc/self/status, in megabytes.
double memory(const std::string& field) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        // The name needs its colon, as in "VmRSS:", because words are split at blanks. The number
        // is the next word: 204800 gives 200 megabytes. A field that is not found gives 0.
        if (word == field)
            status >> kilobytes;
    }
    return kilobytes / 1024;
}

/// What one more translucent picture of the screen's size adds to a frame.
double layerMilliseconds() {
    constexpr int kLayers = 10;
    const Handle<Node> layers = Node::create();
    Texture* texture = Director::instance().textures().add(Image(1366, 768, {60, 70, 80, 128}), "layer");
    for (int i = 0; i < kLayers; ++i) {
        Sprite* layer = Sprite::createWithTexture(texture);
        layer->setPosition(Director::instance().winSize().center());
        layers->addChild(layer);
    }
    Director::instance().textures().remove(texture);
    std::vector<double> times;
    for (int i = 0; i < 40; ++i) {
        // Waits for earlier drawing to end, so that it is not counted; the second wait below makes
        // sure that the layers' own drawing is.
        glFinish();
        const double start = now();
        Director::instance().renderer().drawScene(*layers);
        glFinish();
        // Ten layers share the time of one pass: 5 ms give 0.5 ms for each.
        times.push_back((now() - start) / kLayers);
    }
    return percentile(times, 0.5);
}

// Measures through the player's two frame hooks and keeps the figures by game number. The hooks
// hold a pointer to this object and are not taken back, so it has to outlive the last frame
// played.
class Stopwatch {
public:
    explicit Stopwatch(GamePlayer& player) : m_player(player) {
        // The hook that was there is copied before it is replaced. It runs after the clock has
        // started, so its work counts as part of the frame's update.
        player.beforeFrame = [this, serve = player.beforeFrame] {
            m_frameStart = now();
            serve();
        };
        player.afterFrame = [this] { onFrame(now() - m_frameStart); };
    }

    void report() const {
        for (const auto& [game, screen] : m_screens) {
            const std::string name = formatText("screen %02d ", static_cast<int>(game));
            print(name + "median", percentile(screen.frames, 0.5));
            print(name + "p99", percentile(screen.frames, 0.99));
            print(name + "own", percentile(screen.ownWork, 0.5));
            print(name + "build", screen.longestBuild);
        }
    }

private:
    struct Screen {
        std::vector<double> frames;
        std::vector<double> ownWork;
        double longestBuild = 0;
    };

    void onFrame(double update) {
        // Without a game there is no screen to charge, so updates spent loading are saved up for
        // the next one.
        if (!m_player.game()) {
            m_building += Loading::s_isLoading ? update : 0;
            return;
        }
        Screen& screen = m_screens[m_player.game()->getGameNumber()];
        // The first frame of a game takes over what was saved up: loading updates of 30 and 50 ms
        // and a first update of 20 ms make a build of 100 ms. The exchange empties the sum, so it
        // is charged once.
        if (m_building > 0)
            screen.longestBuild = std::max(screen.longestBuild, std::exchange(m_building, 0) + update);
        // The counter comes last, so frames that load or fade do not advance it. Of the others the
        // 4th, 8th, 12th and so on are drawn and timed.
        if (Loading::s_isLoading || Director::instance().isFading() || ++m_frames % kDrawEvery != 0)
            return;
        s_driverMilliseconds = 0;
        const double start = now();
        Director::instance().draw();
        // Taken before glFinish, so waiting for the graphics is left out. An update of 3 ms and a
        // draw of 5 ms, 2 of them in the driver, give 6 ms.
        screen.ownWork.push_back(update + now() - start - s_driverMilliseconds);
        glFinish();
        screen.frames.push_back(update + now() - start);
    }

    GamePlayer& m_player;
    std::map<GameNumber, Screen> m_screens;
    double m_frameStart = 0;
    double m_building = 0;
    int m_frames = 0;
};

void playLap(GamePlayer& player) {
    for (const tour::Stop& stop : tour::stops())
        stop.play(player);
    tour::openEveryAlbum(player);
}

void timeFrames(GamePlayer& player) {
    Stopwatch stopwatch(player);
    playLap(player);
    // Read before the layer test, whose own texture would otherwise raise the peak.
    print("peak memory", memory("VmHWM:"));
    stopwatch.report();
    print("layer", layerMilliseconds());
}

void watchLaps(GamePlayer& player) {
    constexpr int kFramesBetweenPictures = 120;
    player.afterFrame = [frames = 0]() mutable {
        // Draws now and then only; the other frames are updated without a picture.
        if (++frames % kFramesBetweenPictures == 0) {
            Director::instance().draw();
            glFinish();
        }
    };
    // Each lap takes the same route and is measured at the same point, so figures that keep rising
    // show what is not given back.
    for (int lap = 1; lap <= kLaps; ++lap) {
        playLap(player);
        player.wait(5);
        const std::string name = formatText("lap %d ", lap);
        print(name + "memory", memory("VmRSS:"));
        print(name + "nodes", Node::liveCount());
        print(name + "textures", static_cast<double>(Director::instance().textures().size()));
    }
}

} // namespace
} // namespace vellora

int main(int count, char** arguments) {
    using namespace vellora;
    // As the game's own program does, before any thread starts.
    shareOneHeap();
    GamePlayer player;
    // Decoded sound is a good part of the game's memory, and the rig's record of the log is none of it.
    Audio::install(SdlAudio::open());
    Common::sound.clearAll();
    // Loaded after the audio is installed, so that the decoded effects count in the memory
    // figures.
    Common::loadCommonEffect();
    Log::setObserver({});
    if (count == 2 && arguments[1] == std::string("laps"))
        watchLaps(player);
    else
        timeFrames(player);
}
