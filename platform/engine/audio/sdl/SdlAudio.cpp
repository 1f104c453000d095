#include "engine/audio/sdl/SdlAudio.h"

#include "engine/audio/null/NullAudio.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace vellora {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// 23 ms: a tap is answered at once, and a slow machine still keeps up.
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 48;
constexpr int kForever = -1;

} // namespace

// Music is decoded whole like any effect, which is what lets it loop without a gap.
class SdlAudio::Chunk final : public Recording {
public:
    explicit Chunk(Mix_Chunk* samples) : m_samples(samples, Mix_FreeChunk) {}
    Mix_Chunk* samples() const { return m_samples.get(); }

private:
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> m_samples;
};

// A channel stays taken until its voice is gone, or an old id could reach the sound that came after it.
class SdlAudio::Channel final : public Voice {
public:
    Channel(std::vector<bool>& taken, int number) : m_taken(taken), m_number(number) { m_taken[m_number] = true; }
    ~Channel() override {
        Mix_HaltChannel(m_number);
        m_taken[m_number] = false;
    }

    bool play(Mix_Chunk* samples, bool loop) { return Mix_PlayChannel(m_number, samples, loop ? kForever : 0) >= 0; }
    void setGain(float gain) override { Mix_Volume(m_number, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME))); }
    void setPaused(bool paused) override { paused ? Mix_Pause(m_number) : Mix_Resume(m_number); }
    bool hasFinished() const override { return Mix_Playing(m_number) == 0; }

private:
    std::vector<bool>& m_taken;
    int m_number;
};

std::unique_ptr<Audio> SdlAudio::open() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        Log::warning("Audio", formatText("no sound device, so the game plays silently: %s", SDL_GetError()));
        if (hasDriver)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<NullAudio>();
    }
    Mix_Init(MIX_INIT_MP3);
    std::unique_ptr<SdlAudio> audio(new SdlAudio);
    audio->m_channelTaken.resize(Mix_AllocateChannels(kChannelCount));
    return audio;
}

SdlAudio::~SdlAudio() {
    releaseAll();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<Audio::Recording> SdlAudio::decode(const std::string&, const std::string& bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source)
        return nullptr;
    // The mixer can be asked to close the source, but forgets to when it does not know the format.
    Mix_Chunk* samples = Mix_LoadWAV_RW(source, SDL_FALSE);
    SDL_RWclose(source);
    return samples ? std::make_shared<Chunk>(samples) : nullptr;
}

std::unique_ptr<Audio::Voice> SdlAudio::start(Recording& recording, int, bool loop, float gain) {
    const auto free = std::find(m_channelTaken.begin(), m_channelTaken.end(), false);
    if (free == m_channelTaken.end())
        return nullptr;

    auto channel = std::make_unique<Channel>(m_channelTaken, static_cast<int>(free - m_channelTaken.begin()));
    channel->setGain(gain);
    return channel->play(static_cast<Chunk&>(recording).samples(), loop) ? std::move(channel) : nullptr;
}

} // namespace vellora
