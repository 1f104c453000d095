/*
 * Plays music and effects through QVUtils and reads the outcome from the recording audio: which
 * file was played, how loud it is and how often it was decoded. The ids that the play calls return
 * tie both sides together, since gain() looks a sound up by its id. The fixture writes four sound
 * files but registers a single effect; music is played by file name and needs no registration.
 */
#include "../Workbench.h"

#include "engine/storage/Settings.h"
#include "framework/utils/QVUtils.h"
#include "rig/RecordingAudio.h"
#include "rig/SampleSound.h"

#include <algorithm>

namespace vellora {
namespace {

using U = QVUtils;

class AudioLayer : public Workbench {
protected:
    AudioLayer() {
        const std::string sound = wave(4);
        for (const char* file : {"tune.wav", "march.wav", "a/pop.wav", "b/pop.wav"})
            write(file, sound);
        // The key is the file name without folder and extension, here "pop". b/pop.wav would get
        // the same key, so it is left for the test about keys to add.
        U::addEffect("a/pop.wav");
    }

    /// How loud a sound is heard.
    float gain(int id) const { return std::ranges::find(played(), id, &RecordingAudio::Played::id)->gain; }
    const std::vector<RecordingAudio::Played>& played() const { return player.audio().played(); }
};

TEST_F(AudioLayer, MusicStartsAgainOnlyForAnotherFile) {
    const int tune = U::playBackgroundMusic("tune.wav", 0.5f);
    player.wait(5);
    // Asking for the tune that already plays returns its id and ignores the new volume, so the
    // gain stays at 0.5.
    EXPECT_EQ(U::playBackgroundMusic("tune.wav", 1), tune);
    EXPECT_EQ(gain(tune), 0.5f);
    U::playBackgroundMusic("march.wav");
    EXPECT_FALSE(player.audio().isPlaying("tune"));
    U::stopBackgroundMusic();
    EXPECT_FALSE(player.audio().isPlaying("march"));
}

TEST_F(AudioLayer, TheTuneBeforeStaysDecodedForTheWayBackButNoOlderOne) {
    write("waltz.wav", wave(4));
    // Two tunes stay decoded, the current one and the one before. Waltz pushes out tune, so the
    // last step decodes tune a second time; march is one of the two whenever it is asked for
    // again.
    for (const char* tune : {"tune.wav", "march.wav", "tune.wav", "march.wav", "waltz.wav", "march.wav", "tune.wav"})
        U::playBackgroundMusic(tune);
    EXPECT_EQ(player.audio().timesDecoded("march"), 1);
    EXPECT_EQ(player.audio().timesDecoded("tune"), 2);
    U::stopBackgroundMusic();
    // Waltz was pushed out when tune came back, so it is decoded again, while the stopped tune is
    // still held.
    U::playBackgroundMusic("waltz.wav");
    U::playBackgroundMusic("tune.wav");
    EXPECT_EQ(player.audio().timesDecoded("tune"), 2) << "a stopped tune is still the one before";
    EXPECT_EQ(player.audio().timesDecoded("waltz"), 2);
}

TEST_F(AudioLayer, SavedMuteSwitchesSilenceMusicAndEffectsSeparately) {
    Settings::instance().setInt("isBGMusicMute", 1);
    Settings::instance().setInt("isEffectMute", 1);
    const int music = U::playBackgroundMusic("tune.wav", 0.5f);
    const int pop = U::playEffect("pop", false, 0.8f);
    // Gains are not negative, so a sum of 0 means that all three are silent, the forced effect
    // included.
    EXPECT_EQ(gain(music) + gain(pop) + gain(U::playEffectForce("pop")), 0);

    // Muted sounds keep their own volume, so each switch brings its sound back at 0.5 or 0.8
    // without a new play call.
    U::setIsBGMusicMute(false);
    EXPECT_EQ(gain(music), 0.5f);
    EXPECT_EQ(gain(pop), 0);
    U::setIsEffectMute(false);
    EXPECT_EQ(gain(pop), 0.8f);
    EXPECT_EQ(Settings::instance().getInt("isBGMusicMute") + Settings::instance().getInt("isEffectMute"), 0);
}

TEST_F(AudioLayer, AfterAnAdvertisementOnlyWhatIsNotMutedComesBack) {
    const int music = U::playBackgroundMusic("tune.wav", 0.5f);
    const int pop = U::playEffect("pop");
    // Each round mutes the other kind of sound, so resuming must bring back exactly one of the
    // two.
    for (const auto& [musicMute, effectMute] : {std::pair{false, true}, {true, false}}) {
        U::setIsBGMusicMute(musicMute);
        U::setIsEffectMute(effectMute);
        U::pauseGameSound();
        EXPECT_EQ(gain(music) + gain(pop), 0);
        U::resumeGameSound();
        EXPECT_EQ(gain(music), musicMute ? 0 : 0.5f);
        EXPECT_EQ(gain(pop), effectMute ? 0 : 1);
    }
}

TEST_F(AudioLayer, WhatActsOnAllEffectsSparesTheMusic) {
    const int music = U::playBackgroundMusic("tune.wav");
    const int kept = U::playEffect("pop");
    const int other = U::playEffect("pop");
    U::pauseAllEffect();
    EXPECT_TRUE(U::isEffectPaused(kept) && U::isEffectPlaying(music));
    U::resumeAllEffect();
    // The resume before this matters: kept was paused, and the check below wants it playing, not
    // merely spared.
    U::stopAllEffectExcept({kept});
    EXPECT_TRUE(U::isEffectPlaying(kept) && !U::isEffectPlayingOrPaused(other));
    U::stopAllEffect();
    EXPECT_TRUE(U::isEffectPlaying(music) && !U::isEffectPlaying(kept));
}

TEST_F(AudioLayer, KeysStayWithTheirFilesWhenOthersAreCleared) {
    U::addEffect("missing.wav");
    EXPECT_TRUE(player.logged("QVUtils: WARNING addEffect: Not found sound file: missing.wav"));
    EXPECT_EQ(U::playEffect("missing"), -1);

    U::addEffect("song", "tune.wav");
    U::addEffect("b/pop.wav");
    U::addEffect("march.wav");
    U::addEffectOnce("march.wav");
    // Four files are registered, at indices 0 to 3. Index 4 would exist only if the missing file
    // or the second adding of march.wav counted.
    EXPECT_EQ(U::playEffectByIndex(4), -1);
    EXPECT_EQ(U::getEffectFileNameByKey("pop"), "a/pop.wav");

    // The exceptions are file names, not keys. Once a/pop.wav is gone, "pop" leads to b/pop.wav,
    // which had to yield to it while both were registered.
    U::clearAllEffectExcept({"b/pop.wav", "march.wav"});
    EXPECT_EQ(U::playEffect("song"), -1);
    // Releasing does not forget the key, so the next play still finds the file.
    U::releaseEffectByKey("pop");
    U::playEffect("pop");
    EXPECT_EQ(played().back().file, "b/pop.wav");
}

TEST_F(AudioLayer, AFadeWaitsRunsAndStopsTheMusicUnlessItIsBroken) {
    const int music = U::playBackgroundMusic("tune.wav", 0.8f);
    const int pop = U::playEffect("pop");
    int finished = 0;
    // The duration comes before the delay: after 1 s this fade has waited 0.5 s and run for half
    // of its 1 s, so 0.8 has sunk to 0.4.
    U::stopEffectFadeOut(music, 1, 0.5f, [&] { ++finished; });
    const std::string popFade = U::stopEffectFadeOut(pop, 2, 0, [&] { finished += 10; });
    player.wait(1);
    EXPECT_NEAR(gain(music), 0.4f, 0.03f);
    U::breakEffectVolumeFade(popFade);
    player.wait(2);
    // A broken fade never calls back, or this would be 11, and it leaves the effect at the volume
    // reached, 0.5.
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(gain(pop), 0.5f, 0.03f);
    EXPECT_EQ(U::getBackgroundMusicId(), -1);
    EXPECT_EQ(U::getBackgroundMusicVolume(), 0);
}

} // namespace
} // namespace vellora
