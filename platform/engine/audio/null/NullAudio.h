#pragma once

#include "engine/audio/Audio.h"

namespace vellora {

/// Plays nothing, but each sound lasts as long on the engine's clock as its file would.
class NullAudio : public Audio {
protected:
    struct Silence : Recording {
        std::string file;
        double seconds = 0;
    };

    std::unique_ptr<Voice> start(Recording& recording, int id, bool loop, float gain) override;
    std::shared_ptr<Recording> decode(const std::string& file, const std::string& bytes) override;

private:
    class Countdown;
};

} // namespace vellora
