/*
 * Tests the sound controller from outside: a test asks for sounds by key, moves time on with
 * ticks, and then reads from a recording Audio what was started and what still plays. The play
 * method answers with an id or -1. An unknown key, a refusal and a first request still waiting for
 * its delay all give -1, so several tests check more than that number. The last test leaves the
 * ticking to the director's scheduler instead of calling tick itself.
 */
#include "common/sound/ZBAudioControllerT.h"
#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "framework/utils/QVUtils.h"
#include "rig/Folders.h"
#include "rig/RecordingAudio.h"

#include <set>

#include <gtest/gtest.h>

namespace vellora {
namespace {

using Controller = ZBAudioControllerT<SoundTemplate>;

/// Counts how often each file had to be loaded.
class CountingAudio final : public Audio {
public:
    // Releases while the overrides below can still be called; once the base destructor runs, they
    // no longer can.
    ~CountingAudio() override { releaseAll(); }

    std::map<std::string, int> loads;

private:
    std::shared_ptr<Recording> decode(const std::string& file, const std::string&) override {
        ++loads[file];
        return std::make_shared<Recording>();
    }
    // No voice is needed, since the test that installs this class looks only at the load counts.
    std::unique_ptr<Voice> start(Recording&, int, bool, float) override { return nullptr; }
};

class AudioControllerTest : public testing::Test {
protected:
    // The clock stands still, so a sound ends only when the controller stops it.
    AudioControllerTest() {
        Clock::setSource([] { return int64_t{0}; });
        Files::instance().setContentFolder(buildFolder() + "content/");
    }

    static bool isPlaying(int id) { return QVUtils::isEffectPlaying(id); }

    // Initialised before sound, so the recording Audio is already installed when the controller is
    // built.
    RecordingAudio& heard = RecordingAudio::installNew();
    Controller sound;
};

TEST_F(AudioControllerTest, UnknownAndEmptyKeysAreSilent) {
    for (const char* key : {"Common:0005_princess", "Common:0007", "P003:0010", "P010:0006", "P011:0015"}) {
        EXPECT_FALSE(isSoundKeyDefined(key)) << key;
        EXPECT_EQ(sound.play(key), -1);
        EXPECT_EQ(sound.play(key, 0, 0, false, nullptr, 1), -1);
        sound.playBackgroundMusic(key);
        sound.preloadOne(key);
        sound.stop(key);
    }
    EXPECT_TRUE(sound.conParams().empty());
    // These two keys are in the table, but their rows name no file to play, so they end like the
    // unknown ones.
    EXPECT_EQ(sound.play("Common:"), -1);
    EXPECT_EQ(sound.play("P004:0013"), -1);
    EXPECT_TRUE(heard.played().empty());
}

TEST_F(AudioControllerTest, ADelayedPlayGivesThePreviousIdAndStartsOnce) {
    EXPECT_EQ(sound.play("Home:0002"), -1);
    sound.tick(0.6f);
    // Asking again starts the delay anew. After the next tick 1.2 s have passed since the first
    // request but only 0.6 s since this one, and nothing has sounded yet; at 0.71 s the sound has
    // started, once for both requests.
    EXPECT_EQ(sound.play("Home:0002"), -1);
    sound.tick(0.6f);
    EXPECT_TRUE(heard.played().empty());
    sound.tick(0.11f);
    ASSERT_EQ(heard.timesPlayed("common39"), 1);

    // This request waits as well, so the id is that of the sound already started. The stop that
    // follows must also drop the waiting one, or the next tick would start it.
    EXPECT_EQ(sound.play("Home:0002"), heard.played().back().id);
    sound.stop("Home:0002");
    sound.tick(1);
    EXPECT_EQ(heard.timesPlayed("common39"), 1);
}

TEST_F(AudioControllerTest, ADelayedSoundCountsItsDurationFromItsStart) {
    sound.preload("Common");
    sound.play("P005:0016");
    sound.tick(0.5f);
    // The ticks add up to 1.5 s at the first check and to 1.6 s at the second, so the cut has to
    // fall between them.
    sound.tick(1);
    EXPECT_TRUE(heard.isPlaying("common28"));
    sound.tick(0.1f);
    EXPECT_FALSE(heard.isPlaying("common28"));
}

TEST_F(AudioControllerTest, ATimedKeyPlayedAgainCutsOnlyTheNewerSound) {
    const int older = sound.play("P011:0022");
    const int newer = sound.play("P011:0022");
    sound.tick(4.6f);
    EXPECT_TRUE(isPlaying(older));
    // Without this check a refused second play would go unnoticed, because no sound plays under -1
    // either.
    EXPECT_NE(newer, -1);
    EXPECT_FALSE(isPlaying(newer));
}

TEST_F(AudioControllerTest, AKeyIsRefusedWhileOneOfItsExclusiveKeysSounds) {
    struct Case {
        const char* playing;
        const char* asked;
        bool isRefused;
    };
    const Case cases[] = {
        {"P003:0004", "P003:0004", true},
        {"P011:0001_princess", "P011:0013_prince", true},
        {"P011:0001_princess", "P011:0016_otherprincess", false},
        {"P003:0027_princess", "P003:0018", true},
        {"P011:0031", "P011:0027", true},
        {"P011:0026", "P011:0027", false},
        {"P010:0010", "P010:0010", false},
    };
    for (const auto& [playing, asked, isRefused] : cases) {
        // Sounds left over from the previous case could otherwise refuse this one.
        sound.clearAll();
        sound.preloadOne(asked);
        ASSERT_NE(sound.play(playing), -1) << playing;
        EXPECT_EQ(sound.play(asked) == -1, isRefused) << playing << " then " << asked;
        sound.stop(playing);
        sound.tick(5);
        // Shows that the key can sound at once when nothing excludes it, so a -1 above came from
        // the exclusion and not from a delay or an absent file.
        EXPECT_NE(sound.play(asked), -1) << asked;
    }
}

TEST_F(AudioControllerTest, FilesAreChosenByThePlayMode) {
    SoundTemplate row;
    // The gap between the colons is an entry too: the row has three choices, and the second is
    // silence.
    row.files = "a::c";
    row.playMode = "Order";
    for (const char* expected : {"a", "", "c", "a"}) {
        EXPECT_EQ(sound.getSoundFilePath("key", &row), expected);
    }
    // Forgets the key's place in the order; the call before gave "a", so without this the next
    // would be the empty entry.
    sound.clearOne("key");
    EXPECT_EQ(sound.getSoundFilePath("key", &row), "a");

    row.playMode = "NoRepetitionRandom";
    // The last file given in the Order mode was "a", and the first random draw must already avoid
    // it.
    std::string previous = "a";
    std::set<std::string> successions;
    for (int i = 0; i < 200; ++i) {
        const std::string file = sound.getSoundFilePath("key", &row);
        ASSERT_NE(file, previous);
        // Stores the new file in previous and yields the old one, so "a" followed by "c" is noted
        // as "a>c".
        successions.insert(std::exchange(previous, file) + ">" + file);
    }
    // Three entries, each followed by one of the two others, make 3 * 2 = 6 successions. In 200
    // draws all of them are practically certain to turn up.
    EXPECT_EQ(successions.size(), 6u);
}

TEST_F(AudioControllerTest, EntriesWithoutAFolderPlayWhatTheCommonGroupRegistered) {
    for (const LanguageType language : {LanguageType::English, LanguageType::Chinese}) {
        sound.clearAll();
        ConfigLanguageSetting::instance()->setCurLanguage(language);
        sound.preload("Common");
        // Repeated so that the later entries of a row get their turn, not just the first one with
        // its full path.
        for (int i = 0; i < 30; ++i) {
            ASSERT_NE(sound.play("P005:0014"), -1);
            ASSERT_NE(sound.play("P006:0001_princess"), -1);
        }
    }
}

TEST_F(AudioControllerTest, ASharedFileStaysLoadedUntilItsLastKeyIsCleared) {
    auto counting = std::make_unique<CountingAudio>();
    // Taken before the object is moved into Audio. A map's elements stay where they are when
    // others are added, so the reference keeps showing the current count.
    const int& loads = counting->loads["sound/FX/common10.mp3"];
    Audio::install(std::move(counting));
    sound.preload("Common");
    sound.preload("P001");
    // A second preload must not count as a second hold. If it did, one clear would leave the file
    // held, and the count would stay at 1 to the end.
    sound.preload("P001");
    sound.clear("P001");
    sound.play("Common:0010");
    EXPECT_EQ(loads, 1);
    sound.clear("Common");
    sound.play("Common:0010");
    EXPECT_EQ(loads, 2);
}

TEST_F(AudioControllerTest, ClearingStopsLoopsAndWaitingSoundsButNotTheMusic) {
    sound.playBackgroundMusic("BG:002");
    // Asking for the music that already plays must not start it over; the count of 1 below depends
    // on it.
    sound.playBackgroundMusic("BG:002");
    const int shower = sound.play("P009:0003");
    EXPECT_TRUE(heard.played().back().loop);
    sound.clear("P009");
    EXPECT_FALSE(isPlaying(shower));

    const int hooves = sound.play("Home:0001");
    sound.play("Home:0002");
    sound.clearAll();
    // Longer than the delay of Home:0002, so the sound would have started by now if it were still
    // waiting.
    sound.tick(1);
    EXPECT_FALSE(isPlaying(hooves));
    EXPECT_EQ(heard.timesPlayed("common39"), 0);
    EXPECT_EQ(heard.timesPlayed("backgroundmusic2"), 1);
    EXPECT_TRUE(heard.isPlaying("backgroundmusic2"));
    EXPECT_EQ(QVUtils::getBackgroundMusicVolume(), 1);
    EXPECT_NE(sound.play("Home:0001"), -1);
}

TEST_F(AudioControllerTest, TheSchedulerTicksAControllerOnlyWhileItLivesAndAgainOnceItHasBeenEmptied) {
    const auto runOneSecond = [] {
        for (int frame = 0; frame < 60; ++frame) {
            Director::instance().scheduler().tick(1.0f / 60);
        }
    };
    auto brief = std::make_unique<Controller>();
    brief->play("Home:0002");
    runOneSecond();
    EXPECT_EQ(heard.timesPlayed("common39"), 1);
    // As the director's shutdown does, before the game is launched again.
    Director::instance().scheduler().clear();
    // The cleared scheduler no longer knows the controller, so this play has to enlist it again.
    brief->play("Home:0002");
    runOneSecond();
    EXPECT_EQ(heard.timesPlayed("common39"), 2);
    // Leaves a sound waiting when the controller is destroyed; the ticks that follow must neither
    // start it nor reach the destroyed object.
    brief->play("Home:0002");
    brief.reset();
    runOneSecond();
    EXPECT_EQ(heard.timesPlayed("common39"), 2);
}

} // namespace
} // namespace vellora
