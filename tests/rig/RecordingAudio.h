#pragma once

#include "engine/audio/null/NullAudio.h"

#include <cstdint>
#include <string_view>

namespace vellora {

/// The silent back end with a memory of what was played, and when.
class RecordingAudio final : public NullAudio {
public:
    struct Played {
        int id = kNoSound;
        std::string file; ///< As it was given to `play`.
        bool loop = false;
        float gain = 1;           ///< What is heard now, or was at its end: own volume times any factor.
        int64_t milliseconds = 0; ///< The clock at its start.
    };

    /// Installs a fresh one as `Audio::instance()`.
    static RecordingAudio& installNew();
    ~RecordingAudio() override;

    /// Every sound started since the last `forget`, oldest first.
    const std::vector<Played>& played() const { return m_played; }
    /// How many of them have `fragment` in their file's path.
    int timesPlayed(std::string_view fragment) const;
    /// Whether one of them with `fragment` in its path is neither over, stopped nor paused.
    bool isPlaying(std::string_view fragment) const;
    /// How many files with `fragment` in their path were decoded, for a sound or a preload.
    int timesDecoded(std::string_view fragment) const;
    /// Drops the sounds so far from the record; they play on.
    void forget() { m_played.clear(); }

private:
    class Witness;

    std::unique_ptr<Voice> start(Recording& recording, int id, bool loop, float gain) override;
    std::shared_ptr<Recording> decode(const std::string& file, const std::string& bytes) override;

    std::vector<Played> m_played;
    std::vector<std::string> m_decoded;
};

} // namespace vellora
