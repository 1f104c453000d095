#pragma once

#include "engine/audio/Audio.h"

namespace vellora {

/// Sound through SDL2_mixer.
class SdlAudio final : public Audio {
public:
    /// Opens the default sound device; without one, says so and gives the silent back end.
    static std::unique_ptr<Audio> open();
    ~SdlAudio() override;

private:
    class Chunk;
    class Channel;

    SdlAudio() = default;
    std::shared_ptr<Recording> decode(const std::string& file, const std::string& bytes) override;
    std::unique_ptr<Voice> start(Recording& recording, int id, bool loop, float gain) override;

    std::vector<bool> m_channelTaken;
};

} // namespace vellora
