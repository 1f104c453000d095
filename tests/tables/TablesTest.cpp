/*
 * Tests the tables of game data, both the machinery they share and the rows they hold. A lookup
 * through findRow builds the table when needed, and a change of language makes the rows stale so
 * that they are built anew. Tests therefore choose the language first and look rows up afterwards.
 * The exact row counts guard against lost or added rows.
 */
#include "tables/AnimeTemplate.h"
#include "tables/AtlasTemplate.h"
#include "tables/LockTemplate.h"
#include "tables/ModelTemplate.h"
#include "tables/SoundTemplate.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace vellora {
namespace {

void speak(LanguageType language) {
    ConfigLanguageSetting::instance()->setCurLanguage(language);
}

/// A table that counts its builds and repeats a key.
struct Probe {
    std::string key;
    int value = 0;

    // Lives outside the rows, so it survives Release and must be set back by the test that reads
    // it.
    static inline int s_builds = 0;

    static void InitData() {
        // True only when the rows have to be built, either for the first time, after a release or
        // for another language; otherwise InitData leaves the table as it is.
        if (ConfigDataTemplate<Probe>::beginBuild()) {
            ++s_builds;
            ConfigDataTemplate<Probe>::add({"twice", 1});
            // Must lose to the row before it, as the first row of a key is the one kept.
            ConfigDataTemplate<Probe>::add({"twice", 2});
        }
    }
};

/// A table that nothing ever builds.
struct Unbuilt {
    std::string key;
    static void InitData() {}
};

TEST(TablesTest, ATableIsBuiltOncePerLanguage) {
    using Table = ConfigDataTemplate<Probe>;
    // Holds only while nothing builds this table, hence a type of its own whose InitData is empty.
    EXPECT_EQ(ConfigDataTemplate<Unbuilt>::lastLoadLanguage(), "None");
    // As a test before this one may have left it.
    Table::Release();
    Probe::s_builds = 0;
    EXPECT_EQ(findRow<Probe>("twice")->value, 1);
    EXPECT_EQ(findRow<Probe>("absent"), nullptr);
    EXPECT_EQ(Table::mapdata().size(), 1u);
    // Two lookups, one of them in vain, and a reading of the rows have cost a single build.
    EXPECT_EQ(Probe::s_builds, 1);

    speak(LanguageType::French);
    // The same call would do nothing without the change of language.
    Probe::InitData();
    EXPECT_EQ(Probe::s_builds, 2);

    Table::Release();
    // Reading the rows does not build them, so a released table looks empty here.
    EXPECT_TRUE(Table::mapdata().empty());
    // The name outlasts the release, so it cannot tell whether rows are present. The lookup below
    // has to build again although the language is unchanged.
    EXPECT_EQ(Table::lastLoadLanguage(), "French");
    EXPECT_NE(findRow<Probe>("twice"), nullptr);
}

TEST(TablesTest, OnlyChineseHasTalksOfItsOwn) {
    speak(LanguageType::Chinese);
    EXPECT_FALSE(findRow<AnimeTemplate>("P003:3")->princessFirst);
    EXPECT_EQ(findRow<AnimeTemplate>("P011:3")->princessLabel, "talk");
    EXPECT_EQ(findRow<AnimeTemplate>("P001:2")->guestDuration, 2.5f);
    EXPECT_EQ(findRow<AnimeTemplate>("P001:1")->princessText, "那我就穿上它们给你看吧。");

    // Dutch has no talks of its own and gets the English ones, which differ in text as well as in
    // order, labels and seconds.
    speak(LanguageType::Dutch);
    EXPECT_TRUE(findRow<AnimeTemplate>("P003:3")->princessFirst);
    EXPECT_EQ(findRow<AnimeTemplate>("P011:3")->princessLabel, "talk_02");
    EXPECT_EQ(findRow<AnimeTemplate>("P001:2")->guestDuration, 2);
    EXPECT_EQ(findRow<AnimeTemplate>("P001:1")->guestText, "Wow, Princess Oriela, you really got a beautiful dress.");
}

TEST(TablesTest, EveryTalkHasTwoLinesAndAGuestWithAFittingVoice) {
    for (const LanguageType language : {LanguageType::English, LanguageType::Chinese}) {
        speak(language);
        ASSERT_NE(findRow<AnimeTemplate>(":"), nullptr);
        // Thirty talks and the row ":", which is no talk and is skipped below.
        EXPECT_EQ(ConfigDataTemplate<AnimeTemplate>::mapdata().size(), 31u);
        for (const auto& [key, talk] : ConfigDataTemplate<AnimeTemplate>::mapdata()) {
            if (key == ":") {
                continue;
            }
            SCOPED_TRACE(key);
            for (const std::string& text : {talk.princessText, talk.guestText}) {
                // The bytes are taken as unsigned, since a plain char may be negative for those of
                // a Chinese character and would then pass as less than 0x80.
                const bool isAscii = std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
                EXPECT_FALSE(text.empty());
                // English text must be ASCII throughout, while Chinese text needs at least one
                // byte beyond it. This catches a line left in the wrong language.
                EXPECT_EQ(isAscii, language == LanguageType::English) << text;
            }
            const auto* guest = findRow<ModelTemplate>("model" + std::to_string(talk.guestModelNo));
            ASSERT_NE(guest, nullptr);
            // A key ending in "_princess" or "_otherprincess" does not end in "_prince", so it
            // calls for kind 3.
            EXPECT_EQ(guest->kind, talk.guestSound.ends_with("_prince") ? 2 : 3);
        }
    }
}

TEST(TablesTest, AlbumsAndModelsAreFoundByTheirNumbers) {
    const auto* flowers = findRow<AtlasTemplate>("A009");
    ASSERT_NE(flowers, nullptr);
    EXPECT_EQ(flowers->type, 9);
    EXPECT_EQ(flowers->layoutJson, "game/json/p012flower.json");
    EXPECT_EQ(flowers->saveJson, "game/json/savevase.json");
    EXPECT_EQ(findRow<AtlasTemplate>("A004")->name, "Hourse");
    EXPECT_EQ(findRow<AtlasTemplate>("A010"), nullptr);

    const auto* dog = findRow<ModelTemplate>("model7");
    ASSERT_NE(dog, nullptr);
    EXPECT_TRUE(dog->isPet);
    EXPECT_EQ(dog->kind, 5);
    EXPECT_EQ(dog->skeletonAtlas, "game/skeleton/dog/dog.atlas");
    // Numbers are written without leading zeros in model keys, though album keys such as A009 have
    // them.
    EXPECT_EQ(findRow<ModelTemplate>("model07"), nullptr);
}

TEST(TablesTest, ItemsArePricedByFamilyAndNumber) {
    // The price changes within a family: upgradeGem24 costs 5 and upgradeGem25 nothing. A price of
    // 0 still has a row, whereas an item that does not exist gives null.
    const std::pair<const char*, int> prices[] = {{"upgradeBed03", 5},    {"upgradeBed05", 0}, {"upgradeVase02", 5},
                                                  {"upgradeDress09", 10}, {"upgradeGem24", 5}, {"upgradeGem25", 0}};
    for (const auto& [key, stars] : prices) {
        ASSERT_NE(findRow<LockTemplate>(key), nullptr) << key;
        EXPECT_EQ(findRow<LockTemplate>(key)->price, stars) << key;
    }
    EXPECT_EQ(findRow<LockTemplate>("upgradeHorseHair08"), nullptr);
    EXPECT_EQ(ConfigDataTemplate<LockTemplate>::mapdata().size(), 317u);
}

TEST(TablesTest, SoundKeysAreListedByWholeGroup) {
    using Sounds = ConfigDataTemplate<SoundTemplate>;
    // A group matches with or without its colon, and a whole key matches itself. The beginning of
    // a group's name matches nothing: "P00" finds none of P001 to P009.
    const std::pair<const char*, size_t> groups[] = {{"BG", 4}, {"Home:", 8},     {"P011", 34},  {"P00", 0},
                                                     {"", 0},   {"P011:0029", 1}, {"Common", 61}};
    for (const auto& [group, count] : groups) {
        EXPECT_EQ(Sounds::Lis(group).size(), count) << group;
    }
    // The list keeps the order in which the rows were added; sorted by key, it would begin with
    // the BG group.
    EXPECT_EQ(Sounds::arr().front()->key, "Common:");
    EXPECT_EQ(Sounds::arr().back()->key, "Common:popup");
    EXPECT_EQ(Sounds::mapdata().size(), 265u);
}

TEST(TablesTest, VoicesComeFromTheFolderOfTheLanguage) {
    const auto filesOf = [](const char* key) { return findRow<SoundTemplate>(key)->files; };
    // French has no voices of its own and uses the English folder.
    speak(LanguageType::French);
    EXPECT_EQ(filesOf("P006:0007_princess"), "sound/EN_US/princess_300.mp3");
    speak(LanguageType::Chinese);
    EXPECT_EQ(filesOf("P006:0007_princess"), "sound/ZH_CN/princess_136.mp3");
    // Only the first entry follows the language. The others name no language folder, and filesOf
    // in the sound file tests leaves such entries out.
    EXPECT_EQ(filesOf("P006:0001_princess"),
              "sound/ZH_CN/princess_130.mp3:sound/princess_046.mp3:sound/princess_231.mp3");
    EXPECT_EQ(filesOf("P005:0014"), "sound/FX/common28-1.mp3:common28-2.mp3:common28-3.mp3");
    EXPECT_EQ(filesOf("BG:003"), "sound/BGM/backgroundmusic3.mp3");
}

} // namespace
} // namespace vellora
