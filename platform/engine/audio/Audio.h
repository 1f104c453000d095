#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vellora {

/// Plays MP3 and WAV files; game thread only. A back end derives from it and supplies the private operations.
///
/// Sound ids start at 1 and are never reused. Every operation ignores an id that is unknown or has finished.
class Audio {
public:
    static constexpr int kNoSound = -1;
    enum class State { Unknown = -1, Starting = 0, Playing = 1, Paused = 2 };

    /// The installed back end; a silent one when none was installed.
    static Audio& instance();
    /// Replaces the back end, which ends every sound of the old one; null leaves none.
    static void install(std::unique_ptr<Audio> audio);

    Audio() = default;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    virtual ~Audio() = default;

    /// Starts a file at a volume of 0 to 1, times the effect factor unless unscaled; gives its id or `kNoSound`.
    int play(const std::string& file, bool loop = false, float volume = 1, bool unscaled = false);
    State getState(int id) const;

    /// Sets a sound's own volume and applies it, times the effect factor unless unscaled.
    void setVolume(int id, float volume, bool unscaled = false);
    /// A sound's own volume; 0 for an unknown id.
    float getVolume(int id) const;
    /// Stores the effect factor and applies own volume times factor to every sound but one.
    void setAllVolumes(float factor, int exceptId = kNoSound);
    /// Stores the effect factor without touching the sounds that are playing.
    void setEffectFactor(float factor);
    float getEffectFactor() const { return m_effectFactor; }

    void stop(int id);
    void pause(int id);
    void resume(int id);
    /// Stops every sound, or every sound but one.
    void stopAll(int exceptId = kNoSound);
    /// Stops every sound but the listed ones.
    void stopAllExcept(const std::vector<int>& ids);
    /// Pauses every sound, or every sound but one.
    void pauseAll(int exceptId = kNoSound);
    /// Resumes every sound, or every sound but one.
    void resumeAll(int exceptId = kNoSound);

    /// Loads a file ahead of its first play; false, with a log line, when it cannot be played.
    bool preload(const std::string& file);
    /// Drops a file from the cache; sounds that are playing it go on.
    void uncache(const std::string& file);

    /// Forgets the sounds that have reached their end; called once a frame.
    void update();

protected:
    /// One playing of a file, which ends when it is destroyed.
    class Voice {
    public:
        virtual ~Voice() = default;
        virtual void setGain(float gain) = 0;
        virtual void setPaused(bool paused) = 0;
        virtual bool hasFinished() const = 0;
    };

    /// A file that is ready to play, however often at once.
    class Recording {
    public:
        virtual ~Recording() = default;
    };

    /// Frees all voices and recordings, which a back end does before it closes its device.
    void releaseAll();

private:
    struct Sound {
        std::shared_ptr<Recording> recording;
        std::unique_ptr<Voice> voice;
        float volume = 1;
        bool paused = false;
    };

    /// Makes the bytes of a file ready to play; null when they are no sound.
    virtual std::shared_ptr<Recording> decode(const std::string& file, const std::string& bytes) = 0;
    /// Starts a recording that `decode` made and that outlives the voice; null on failure.
    virtual std::unique_ptr<Voice> start(Recording& recording, int id, bool loop, float gain) = 0;

    const Sound* find(int id) const;
    Sound* find(int id);
    std::shared_ptr<Recording> recordingOf(const std::string& file);
    void setPaused(int id, bool paused);
    void setAllPaused(bool paused, int exceptId);

    std::map<std::string, std::shared_ptr<Recording>> m_recordings;
    std::map<int, Sound> m_sounds;
    float m_effectFactor = 1;
};

} // namespace vellora
