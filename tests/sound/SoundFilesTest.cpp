/*
 * Decodes the baked sound files and measures them against the tables that use them: loudness,
 * clipping, clicks, length and the seams of loops. The rows depend on the language, so most tests
 * gather or check them inside inBothLanguages, which switches the language and rebuilds the tables
 * before each pass. Decoding yields mono floats at kRate, and the measuring functions work on
 * these.
 */
#include "common/sound/ZBAudioControllerT.h"
#include "engine/storage/Files.h"
#include "rig/Folders.h"
#include "tables/AnimeTemplate.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <set>
#include <span>

#include <gtest/gtest.h>

namespace vellora {
namespace {

constexpr size_t kRate = 44100;

using Samples = std::vector<float>;

double seconds(const Samples& samples) {
    return static_cast<double>(samples.size()) / kRate;
}

// The mean power in decibels, where a steady 1.0 gives 0 and a steady 0.1 gives -20. The small
// addend keeps the logarithm finite, so silence gives -120. The span must not be empty, as the sum
// is divided by its size.
double decibels(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples) {
        energy += sample * sample;
    }
    return 10 * std::log10(energy / static_cast<double>(samples.size()) + 1e-12);
}

// Slides a window of 150 ms (6615 samples) along in steps of 50 ms and returns the loudest. A mean
// over the whole file would rate a short sound with a long tail too low.
double loudestMoment(Samples samples) {
    constexpr size_t kMoment = kRate * 15 / 100;
    // Silence of one window's length lets a file shorter than 150 ms be measured at all, and lets
    // the windows reach past the last real sample.
    samples.resize(samples.size() + kMoment);
    double loudest = -120;
    for (size_t start = 0; start + kMoment <= samples.size(); start += kMoment / 3) {
        loudest = std::max(loudest, decibels(std::span(samples).subspan(start, kMoment)));
    }
    return loudest;
}

float peak(std::span<const float> samples) {
    float result = 0;
    for (const float sample : samples) {
        result = std::max(result, std::abs(sample));
    }
    return result;
}

std::vector<std::string> split(const std::string& text, const char* separator) {
    std::vector<std::string> pieces;
    ZBAudioControllerT<SoundTemplate>::split(text, separator, pieces);
    return pieces;
}

/// Measures the baked sounds as the game's own decoder gives them.
class SoundFilesTest : public testing::Test {
protected:
    SoundFilesTest() {
        Files::instance().setContentFolder(buildFolder() + "content/");
        // Has to be set before the device is opened; it lets the tests run on a machine without
        // sound hardware.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Loaded chunks are converted to the format of the open device. The final 0 forbids the
        // device to choose another one, so decode can read the bytes as mono floats.
        EXPECT_EQ(Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, 1, 1024, nullptr, 0), 0) << Mix_GetError();
    }
    ~SoundFilesTest() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    static Samples decode(const std::string& file) {
        Mix_Chunk* chunk = Mix_LoadWAV(Files::instance().fullPath(file).c_str());
        if (!chunk) {
            ADD_FAILURE() << file << ": " << Mix_GetError();
            // A second of silence lets the caller go on to the next file, since it is long enough
            // for the spans taken from the start and the end.
            return Samples(kRate);
        }
        const auto* first = reinterpret_cast<const float*>(chunk->abuf);
        Samples samples(first, first + chunk->alen / sizeof(float));
        Mix_FreeChunk(chunk);
        return samples;
    }

    static void inBothLanguages(const std::function<void()>& check) {
        for (const LanguageType language : {LanguageType::English, LanguageType::Chinese}) {
            ConfigLanguageSetting::instance()->setCurLanguage(language);
            SCOPED_TRACE(ConfigLanguageSetting::calcLanguageName(language));
            // Reading mapdata does not build a table, so the rows of the new language must be
            // built before check runs.
            SoundTemplate::InitData();
            AnimeTemplate::InitData();
            check();
        }
    }

    /// The row's paths, less the entries that have no folder of their own and play by their stem.
    static std::vector<std::string> filesOf(const SoundTemplate& row) {
        std::vector<std::string> files = split(row.files, ":");
        // "sound/FX/a.mp3" has three pieces and stays, while "sound/a.mp3" and "a.mp3" are
        // dropped.
        std::erase_if(files, [](const std::string& file) { return split(file, "/").size() < 3; });
        return files;
    }
};

TEST_F(SoundFilesTest, EveryFileIsAsLoudAsItsKindAndNeitherClipsNorClicks) {
    std::set<std::string> files;
    inBothLanguages([&] {
        // Kept per language, because the English and Chinese folders hold different recordings
        // under equal names.
        std::map<std::string, std::string> pathsByName;
        for (const auto& [key, row] : ConfigDataTemplate<SoundTemplate>::mapdata()) {
            EXPECT_EQ(filesOf(row).empty(), key == "Common:" || key == "P004:0013") << key;
            for (const std::string& file : filesOf(row)) {
                files.insert(file);
                const std::string stem = split(split(file, "/").back(), ".").front();
                // For a stem seen before, try_emplace leaves the first path in place, so a second
                // path with the same stem shows up as a difference.
                EXPECT_EQ(pathsByName.try_emplace(stem, file).first->second, file) << "two files share a stem";
            }
        }
    });
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const Samples samples = decode(file);
        const bool isMusic = file.starts_with("sound/BGM/");
        // Music is aimed at -27 dB, effects at -23 and voices at -19.5, each give or take 3.
        EXPECT_NEAR(loudestMoment(samples), isMusic ? -27 : file.starts_with("sound/FX/") ? -23 : -19.5, 3);
        EXPECT_LT(peak(samples), 0.6f);
        // Loops are left out because they may begin and end in mid-wave; LoopsHaveNoSeam checks
        // their ends instead.
        if (!isMusic && file != findRow<SoundTemplate>("P009:0003")->files) {
            EXPECT_LT(peak(std::span(samples).first(8)), 0.03f);
            EXPECT_LT(peak(std::span(samples).last(8)), 0.03f);
        }
    }
}

TEST_F(SoundFilesTest, TimedSoundsEndBeforeTheyAreCut) {
    inBothLanguages([] {
        for (const auto& [key, row] : ConfigDataTemplate<SoundTemplate>::mapdata()) {
            // Rows without a positive duration have no length to compare with, so their list is
            // empty.
            for (const std::string& file : row.duration > 0 ? filesOf(row) : std::vector<std::string>()) {
                EXPECT_LE(seconds(decode(file)), row.duration) << key << " " << file;
            }
        }
    });
}

TEST_F(SoundFilesTest, EveryTalkLineSaysItsSubtitleWithinItsSeconds) {
    // For each file, the key whose subtitle it was recorded from.
    std::map<std::string, std::string> recordedFrom;
    const std::string script = Files::instance().read(sourceFolder() + "content/sound/lines.txt").value();
    for (const std::string& line : split(script, "\n")) {
        const std::vector<std::string> cells = split(line, "|");
        // Takes the first word after the last "@": "text @P001:0001_princess more" gives
        // "P001:0001_princess".
        const auto keyIn = [](const std::string& cell) { return split(split(cell, "@").back(), " ").front(); };
        if (cells.size() >= 3) {
            const std::string name = split(line, " ").front() + ".mp3";
            recordedFrom["sound/EN_US/" + name] = keyIn(cells[2]);
            // A line of three cells uses the same key for both languages; with a fourth cell, the
            // last one gives the Chinese key.
            recordedFrom["sound/ZH_CN/" + name] = keyIn(cells.back());
        }
    }
    inBothLanguages([&] {
        struct Line {
            std::string text;
            float seconds;
        };
        std::map<std::string, Line> lines;
        for (const auto& [key, talk] : ConfigDataTemplate<AnimeTemplate>::mapdata()) {
            lines[talk.princessSound] = {talk.princessText, talk.princessDuration};
            lines[talk.guestSound] = {talk.guestText, talk.guestDuration};
        }
        // An entry under the empty key names no sound row.
        lines.erase("");
        if (ConfigLanguageSetting::instance()->getCurLanguage() == LanguageType::Chinese) {
            // Nobody says eleven syllables in a second. This line closes its talk, and runs on into the fade-out.
            constexpr float kFadeOutSeconds = 1.5f;
            lines.at("P001:0009_princess").seconds += kFadeOutSeconds;
        }
        for (const auto& [key, line] : lines) {
            const auto* row = findRow<SoundTemplate>(key);
            ASSERT_NE(row, nullptr) << key;
            // The whole files text is decoded as one path, so the row of a talk line must name a
            // single file.
            EXPECT_LE(seconds(decode(row->files)), line.seconds) << key;
            // Several keys may share a recording, provided their subtitles are equal. A file
            // absent from the script yields the empty key, which was erased above, so at throws
            // and the test fails.
            EXPECT_EQ(lines.at(recordedFrom[row->files]).text, line.text) << key;
        }
    });
}

TEST_F(SoundFilesTest, LoopsHaveNoSeam) {
    // 441 samples, or 10 ms, at either end.
    constexpr size_t kEdge = kRate / 100;
    for (const std::string key : {"BG:001", "BG:002", "BG:003", "BG:004", "P009:0003"}) {
        SCOPED_TRACE(key);
        const Samples samples = decode(findRow<SoundTemplate>(key)->files);
        const auto start = std::span(samples).first(kEdge);
        const auto end = std::span(samples).last(kEdge);
        EXPECT_GT(decibels(start), -50) << "a gap";
        EXPECT_GT(decibels(end), -50) << "a gap";

        float steepest = 0;
        for (size_t i = 1; i < kEdge; ++i) {
            steepest = std::max({steepest, std::abs(start[i] - start[i - 1]), std::abs(end[i] - end[i - 1])});
        }
        // When the loop starts over, its last sample is followed by its first. That step may be at
        // most half as large again as the steepest one nearby: with 0.02 inside the edges, up to
        // 0.03 passes.
        EXPECT_LE(std::abs(start.front() - end.back()), 1.5f * steepest) << "a click";
        if (key.starts_with("BG")) {
            EXPECT_NEAR(seconds(samples), 45, 15);
        }
    }
}

} // namespace
} // namespace vellora
