#pragma once

#include "engine/core/Object.h"
#include "tables/SoundTemplate.h"

#include <map>
#include <string>
#include <vector>

namespace vellora {

/// The play state of one sound key.
struct ConParam {
    enum class State { New, Waiting, Timed, Done };

    int effectId = -1;              ///< Audio id of the key's last started sound.
    float duration = 0;             ///< Seconds until a timed sound is cut.
    float delay = 0;                ///< Seconds until a waiting sound starts.
    std::string effectKey = "none"; ///< Stem of the chosen file.
    bool loop = true;
    State state = State::New; ///< A sound that is Done may still be audible.
    float volume = 1;
};

/// Plays sounds by key, by the rules of the key's row, and keeps a file loaded while any key needs it.
///
/// Making one touches nothing else, and it may outlive the scheduler, so it can be a static.
template <typename Row>
class ZBAudioControllerT : public Object {
public:
    static constexpr float kRowVolume = -1;

    ZBAudioControllerT() = default;
    ~ZBAudioControllerT() override;

    /// Plays the key and returns the audio id: -1 if unknown or refused, the key's previous id if the start is delayed.
    int play(const std::string& key);
    /// The same with timing and volume given; `row` may be null.
    int play(const std::string& key, float duration, float delay, bool loop, const Row* row, float volume);
    /// Makes a file of the key the background music; music that already plays goes on.
    void playBackgroundMusic(const std::string& key, float volume = kRowVolume);
    /// Stops the key's last sound, looping or not, and cancels its delayed start.
    void stop(const std::string& key);

    /// Loads the files of a key.
    void preloadOne(const std::string& key);
    /// Loads the files of every key of a group, such as "P005".
    void preload(const std::string& group);
    /// Stops a key, forgets its state and unloads the files that no other key needs.
    void clearOne(const std::string& key);
    /// Clears every key of a group.
    void clear(const std::string& group);
    /// Stops and unloads every effect; the music goes on.
    void clearAll();

    /// Starts delayed sounds and cuts timed ones; runs every 0.1 s from the first play on.
    void tick(float elapsed);

    /// The state of every key that was preloaded or played and not cleared since.
    const std::map<std::string, ConParam>& conParams() const { return m_conParams; }
    /// The key's state, made if it has none.
    ConParam& getFreeConParam(const std::string& key) { return m_conParams[key]; }
    /// Chooses one of the key's files by its play mode; `row` may be null.
    std::string getSoundFilePath(const std::string& key, const Row* row = nullptr);
    /// Appends the pieces of `text` between separators to `pieces`, empty ones too.
    static void split(const std::string& text, const std::string& separator, std::vector<std::string>& pieces);

private:
    static std::vector<std::string> filesOf(const Row& row);
    static void start(ConParam& param);
    bool isExcluded(const Row& row) const;
    void scheduleTick();

    std::map<std::string, ConParam> m_conParams;
    std::map<std::string, int> m_fileRefCounts;
    std::map<std::string, int> m_lastIndexes;
    bool m_tickScheduled = false; ///< ever, so that the destructor unschedules it
};

extern template class ZBAudioControllerT<SoundTemplate>;

/// Whether the sound table has the key.
bool isSoundKeyDefined(const std::string& key);

} // namespace vellora
