/*
 * Builds the table of opening talks for the current language, three rows to a scene group. talks()
 * supplies the sound, clip, label and seconds of both speakers, and subtitle() finds the text that
 * belongs to a sound key in an included word list. InitData joins the two into full rows and adds
 * a blank one at the end. beginBuild turns a call away while the table still fits the language, so
 * the lists are walked only when a build is due.
 */
#include "tables/AnimeTemplate.h"

#include <string_view>

namespace vellora {
namespace {

constexpr const char* kShort = "talk";
constexpr const char* kLong = "talk_02";

// What one speaker does in a talk. The pointers refer to string literals, so a Line can be copied
// without owning anything.
struct Line {
    const char* sound; ///< Within the talk's group.
    const char* animation;
    const char* label;
    float seconds;
};

// A talk in its short written form, before InitData puts the scene group in front of the sound
// names. The guest's line is listed first whichever of the two speaks first.
struct Talk {
    std::string key;
    // The rows with a prince use models 2 and 3, those with another princess 4 to 6, which matches
    // the male and female guests in the model table.
    int guestModelNo;
    // Set for P003:3 alone, and there only when the language is not Chinese.
    bool princessFirst;
    Line guest;
    Line princess;
};

// Writes out the talks for one language. A plain number of seconds holds for every language; the
// speaking order in P003:3 and the princess's label in P011:3 depend on the language too.
std::vector<Talk> talks(bool chinese) {
    // seconds(4, 3) gives 3 in Chinese and 4 in any other language, so French, for instance, runs
    // with the English timing.
    const auto seconds = [chinese](float inEnglish, float inChinese) { return chinese ? inChinese : inEnglish; };
    // clang-format off
    return {
        {"P001:1", 5, false, {"0010_otherprincess", "aniIdle01", kShort, seconds(4, 3)},
                             {"0009_princess", "aniLookdown", kShort, seconds(3, 1)}},
        {"P001:2", 6, false, {"0012_otherprincess", "aniNod", kShort, seconds(2, 2.5f)},
                             {"0011_princess", "aniCoversmile", kShort, seconds(3, 5)}},
        {"P001:3", 3, false, {"0014_prince", "aniNod", kShort, 2},
                             {"0013_princess", "aniSalute", kShort, 2}},
        {"P003:1", 4, false, {"0022_otherprincess", "aniWryneck", kLong, 4},
                             {"0021_princess", "aniCoversmile", kShort, seconds(3, 4)}},
        {"P003:2", 6, false, {"0024_otherprincess", "aniWryneck", kShort, seconds(4, 1)},
                             {"0023_princess", "aniSmile", kShort, 2}},
        {"P003:3", 3, !chinese, {"0026_prince", "aniSmile", kShort, 2},
                             {"0025_princess", "aniSalute", kLong, seconds(3, 2)}},
        {"P004:1", 4, false, {"0010_otherprincess", "aniIdle02", kLong, 4},
                             {"0009_princess", "aniCoversmile", kShort, seconds(2, 4)}},
        {"P004:2", 5, false, {"0012_otherprincess", "aniIdle01", kLong, 4},
                             {"0011_princess", "aniSmile", kShort, 2}},
        {"P004:3", 2, false, {"0014_prince", "aniIdle01", kShort, 3},
                             {"0013_princess", "aniCoversmile", kShort, seconds(3, 4)}},
        {"P005:1", 4, false, {"0008_otherprincess", "aniIdle02", kShort, 3},
                             {"0007_princess", "aniCoversmile", kShort, seconds(3, 2)}},
        {"P005:2", 6, false, {"0010_otherprincess", "aniIdle01", kShort, 3},
                             {"0009_princess", "aniIdle2", kLong, seconds(4, 3)}},
        {"P005:3", 3, false, {"0012_prince", "aniIdle01", kLong, seconds(3, 4)},
                             {"0011_princess", "aniCoversmile", kShort, 3}},
        {"P006:1", 5, false, {"0004_otherprincess", "aniIdle03", kShort, seconds(3, 4)},
                             {"0005_princess", "aniWave", kShort, 2}},
        {"P006:2", 6, false, {"0006_otherprincess", "aniIdle02", kShort, seconds(3, 2)},
                             {"0007_princess", "aniLookdown", kShort, seconds(1, 2)}},
        {"P006:3", 4, false, {"0008_otherprincess", "aniIdle01", kShort, 3},
                             {"0009_princess", "aniWave", kShort, 2}},
        {"P007:1", 5, false, {"0009_otherprincess", "aniIdle01", kShort, seconds(3, 2)},
                             {"0010_princess", "aniWave", kShort, seconds(1, 2)}},
        {"P007:2", 6, false, {"0011_otherprincess", "aniIdle02", kShort, seconds(3, 2)},
                             {"0012_princess", "aniLookup", kShort, 2}},
        {"P007:3", 4, false, {"0013_otherprincess", "aniIdle02", kShort, 3},
                             {"0014_princess", "aniCoversmile", kShort, 3}},
        {"P008:1", 5, false, {"0009_otherprincess", "aniSad", kShort, seconds(2, 4)},
                             {"0010_princess", "aniWave", kShort, 2}},
        {"P008:2", 6, false, {"0011_otherprincess", "aniIdle01", kShort, 3},
                             {"0012_princess", "aniLookdown", kShort, seconds(2, 4)}},
        {"P008:3", 2, false, {"0013_prince", "aniIdle01", kShort, seconds(3, 1)},
                             {"0014_princess", "aniLookdown", kShort, 2}},
        {"P009:1", 5, false, {"0017_otherprincess", "aniSad", kShort, 3},
                             {"0018_princess", "aniWow", kShort, 2}},
        {"P009:2", 6, false, {"0019_otherprincess", "aniIdle02", kShort, seconds(3, 2)},
                             {"0020_princess", "aniCoversmile", kShort, 2}},
        {"P009:3", 2, false, {"0021_prince", "aniIdle01", kLong, 3},
                             {"0022_princess", "aniHair", kShort, 2}},
        {"P010:1", 5, false, {"0014_otherprincess", "aniSad", kShort, seconds(3, 2)},
                             {"0015_princess", "aniWow", kShort, 2}},
        {"P010:2", 4, false, {"0016_otherprincess", "aniShake", kShort, seconds(3, 2)},
                             {"0017_princess", "aniWow", kShort, seconds(1, 2)}},
        {"P010:3", 3, false, {"0018_prince", "aniShake", kShort, seconds(3, 2)},
                             {"0019_princess", "aniCoversmile", kShort, 2}},
        {"P011:1", 5, false, {"0016_otherprincess", "aniSmile", kShort, 2},
                             {"0017_princess", "aniCoversmile", kShort, 3}},
        {"P011:2", 2, false, {"0018_prince", "aniIdle01", kShort, 2},
                             {"0019_princess", "aniSmile", kShort, seconds(2, 3)}},
        {"P011:3", 3, false, {"0020_prince", "aniNod", kShort, seconds(1, 2)},
                             {"0021_princess", "aniSmile", chinese ? kShort : kLong, seconds(4, 3)}},
    };
    // clang-format on
}

// One subtitle in both languages. The sound is the full key with its group, such as
// P001:0010_otherprincess, because that is what InitData searches for.
struct Words {
    std::string_view sound;
    const char* english;
    const char* chinese;
};

// The array takes its length from the included rows, so a line added there needs no change here.
constexpr Words kWords[] = {
#include "tables/TalkLines.inc"
};

// Searches from the top, so the first entry wins if a sound is listed twice. Languages other than
// Chinese get the English words, and a sound that is not listed gives an empty text rather than an
// error.
std::string subtitle(const std::string& sound, bool chinese) {
    for (const Words& words : kWords) {
        if (words.sound == sound) {
            return chinese ? words.chinese : words.english;
        }
    }
    return {};
}

} // namespace

void AnimeTemplate::InitData() {
    using Table = ConfigDataTemplate<AnimeTemplate>;
    if (!Table::beginBuild()) {
        return;
    }
    // Reads the language that beginBuild has just recorded, so it has to come after that call.
    const bool chinese = Table::isChinese();
    for (const Talk& talk : talks(chinese)) {
        // Keeps the colon: in "P001:1" it is found at 4, and the first 5 characters give "P001:".
        // A key without a colon would give an empty group, because npos + 1 wraps round to 0.
        const std::string group = talk.key.substr(0, talk.key.find(':') + 1);
        // The initialisers have to stay in the order in which AnimeTemplate declares its members.
        // Both sound keys are built the same way for the row and for the subtitle search, so they
        // cannot drift apart.
        Table::add({.key = talk.key,
                    .princessFirst = talk.princessFirst,
                    .princessSound = group + talk.princess.sound,
                    .princessText = subtitle(group + talk.princess.sound, chinese),
                    .princessAnimation = talk.princess.animation,
                    .princessLabel = talk.princess.label,
                    .princessDuration = talk.princess.seconds,
                    .guestModelNo = talk.guestModelNo,
                    .guestSound = group + talk.guest.sound,
                    .guestText = subtitle(group + talk.guest.sound, chinese),
                    .guestAnimation = talk.guest.animation,
                    .guestLabel = talk.guest.label,
                    .guestDuration = talk.guest.seconds});
    }
    // A row of defaults, with empty texts and zero durations. Lis turns an empty group into ":",
    // which matches this key and none of the talks, so such a call lists the blank row alone.
    AnimeTemplate blank;
    blank.key = ":";
    Table::add(blank);
}

} // namespace vellora
