/*
 * Checks the length read from sound files, the book-keeping of playing sounds and the mixing
 * through SDL. The book-keeping runs on a clock the tests move by hand and on an audio that
 * records gains, so it needs neither a device nor real waiting. The SDL tests do run in real time
 * and pick the driver through environment variables, which therefore have to be set before the
 * audio is opened.
 */
#include "engine/audio/null/SoundLength.h"
#include "engine/audio/sdl/SdlAudio.h"
#include "engine/core/Clock.h"
#include "engine/storage/Files.h"
#include "rig/Folders.h"
#include "rig/RecordingAudio.h"
#include "rig/SampleSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace vellora {
namespace {

using State = Audio::State;

/// Silent frames of 1152 samples at 44100 a second and 128 kbit/s.
std::string mp3(int frames) {
    std::string bytes;
    // A frame is 4 header bytes and 413 zeros, 417 in all: 1152 / 8 * 128000 / 44100 rounded down.
    while (frames-- > 0)
        bytes += "\xFF\xFB\x90\xC0" + std::string(413, '\0');
    return bytes;
}

TEST(SoundLength, ComesFromTheHeadersOfEitherFormat) {
    // The length is given because the text contains zero bytes. An ID3 size has 7 bits to the
    // byte, so the final 1 and 2 mean 1 * 128 + 2 = 130, the number of bytes that follow.
    const std::string tag = std::string("ID3\3\0\0\0\0\1\2", 10) + std::string(130, 'x');
    EXPECT_NEAR(soundLength(wave(0.5)).value_or(0), 0.5, 1e-4);
    EXPECT_NEAR(soundLength(tag + mp3(100)).value_or(0), 100 * 1152 / 44100.0, 1e-4);
    // Nothing at all, a tag without sound, and a tag, a wave and a frame that are cut short must
    // give no length rather than a wrong one.
    for (const std::string& broken :
         {std::string(), tag, tag.substr(0, 5), wave(1).substr(0, 30), mp3(1).substr(0, 99)})
        EXPECT_FALSE(soundLength(broken));
}

// The time in microseconds. It lives outside the fixture because the clock's source is a lambda
// without captures, and it runs on from test to test.
int64_t s_now = 0;

struct SilentAudio : testing::Test {
    SilentAudio() {
        Clock::setSource([] { return s_now; });
    }
    // The source belongs to the clock and not to the fixture, so it has to be withdrawn here or
    // later tests would still read it.
    ~SilentAudio() override { Clock::setSource(nullptr); }

    void wait(double seconds) {
        // Moving the time comes first, as the update is what lets the audio notice which sounds
        // have run out.
        s_now += static_cast<int64_t>(seconds * 1e6);
        audio.update();
    }
    // The id must be one that was played, because the result of the search is used without a
    // check.
    float gainOf(int id) { return std::ranges::find(audio.played(), id, &RecordingAudio::Played::id)->gain; }

    const std::string pop = writeScratchFile("pop.wav", wave(1));
    RecordingAudio audio;
};

TEST_F(SilentAudio, SoundsOverlapPauseAndEndOnTheClock) {
    const int first = audio.play(pop);
    const int loop = audio.play(pop, true);
    EXPECT_GT(first, 0);
    wait(0.6);
    const int second = audio.play(pop);
    audio.uncache(pop);
    // The argument names the one sound that is spared, so the first runs out during the wait while
    // the second stands still at its beginning.
    audio.pauseAll(first);
    wait(5);
    EXPECT_EQ(audio.getState(first), State::Unknown);
    EXPECT_EQ(audio.getState(second), State::Paused);

    audio.resumeAll();
    // The second has played 0.9 of its 1 second here and is over at 1.1. Dropping the file from
    // the cache did not cut it short.
    wait(0.9);
    EXPECT_EQ(audio.getState(second), State::Playing);
    wait(0.2);
    EXPECT_EQ(audio.getState(second), State::Unknown);

    const int third = audio.play(pop);
    EXPECT_GT(third, second);
    // Ids grow and are not handed out again, so commands to a finished sound cannot hit the third
    // one.
    for (const int stale : {Audio::kNoSound, first, second}) {
        audio.pause(stale);
        audio.stop(stale);
    }
    EXPECT_EQ(audio.getState(third), State::Playing);
    audio.stopAll(loop);
    EXPECT_EQ(audio.getState(third), State::Unknown);
    EXPECT_EQ(audio.getState(loop), State::Playing);
}

TEST_F(SilentAudio, TheEffectFactorSparesWhatIsUnscaled) {
    audio.setEffectFactor(0.5f);
    const int music = audio.play(pop, true, 0.8f, true);
    // The volume 7 is limited to 1 and then halved by the factor, while the music asked to stay
    // unscaled.
    const int effect = audio.play(pop, false, 7);
    EXPECT_EQ(gainOf(music), 0.8f);
    EXPECT_EQ(gainOf(effect), 0.5f);

    // A new factor does not reach back to a sound that is already playing.
    audio.setEffectFactor(1);
    EXPECT_EQ(gainOf(effect), 0.5f);
    audio.setAllVolumes(0, music);
    EXPECT_EQ(gainOf(music), 0.8f);
    EXPECT_EQ(gainOf(effect), 0);
    // Setting all volumes changes what is heard, but the sound still reports its own volume.
    EXPECT_EQ(audio.getVolume(effect), 1);

    audio.setAllVolumes(0);
    EXPECT_EQ(gainOf(music), 0);
    audio.setVolume(music, 0.3f, true);
    EXPECT_EQ(gainOf(music), 0.3f);
}

// Polls for at most 2000 * 10 ms = 20 seconds, so a sound that never ends fails the test instead
// of hanging it.
bool endsSoon(Audio& audio, int id) {
    for (int i = 0; i < 2000 && audio.getState(id) != State::Unknown; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return audio.getState(id) == State::Unknown;
}

TEST(SdlAudio, MixesBothFormatsIntoTheDevice) {
    const std::string heard = scratchFolder() + "heard.raw";
    // SDL's disk driver writes the mixed sound to a file, where it can be examined.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
    std::unique_ptr<Audio> audio = SdlAudio::open();
    ASSERT_TRUE(dynamic_cast<SdlAudio*>(audio.get()));
    EXPECT_EQ(audio->play(writeScratchFile("broken.mp3", "not a sound")), Audio::kNoSound);
    EXPECT_EQ(audio->play(writeScratchFile("empty.wav", "")), Audio::kNoSound);

    const std::string hum = writeScratchFile("hum.wav", wave(0.1, 8000));
    const int music = audio->play(writeScratchFile("tune.mp3", mp3(4)), true);
    const int effect = audio->play(hum, false, 0.5f);
    audio->uncache(hum);
    ASSERT_TRUE(endsSoon(*audio, effect));

    const int next = audio->play(hum, true, 0);
    audio->stop(effect);
    EXPECT_EQ(audio->getState(next), State::Playing);
    EXPECT_EQ(audio->getState(music), State::Playing);
    // The device has to be closed before the file is read, so that everything mixed is in it.
    audio.reset();

    const std::string samples = Files::instance().read(heard).value_or("");
    int halfLevel = 0;
    for (std::size_t i = 0; i < samples.size(); i += 2) {
        // The low byte is made unsigned first, or a value above 127 would spread its sign over the
        // high byte.
        const int sample = static_cast<unsigned char>(samples[i]) | samples[i + 1] * 256;
        halfLevel += std::abs(sample - 4000) < 10;
    }
    // The hum of 8000 at half volume is 4000. It lasts 0.1 seconds, so 4410 samples in each of two
    // channels; the tune is silent and the last sound has volume 0.
    EXPECT_NEAR(halfLevel, 2 * 4410, 20);
}

TEST(SdlAudio, WithoutADeviceTheGamePlaysOnSilently) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const std::unique_ptr<Audio> audio = SdlAudio::open();
    EXPECT_EQ(audio->getState(audio->play(writeScratchFile("tune.mp3", mp3(4)), true)), State::Playing);
}

} // namespace
} // namespace vellora
