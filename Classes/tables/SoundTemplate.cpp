/*
 * Turns constant rows into the sound table for the language in use. InitData walks the rows, has
 * filesOf expand each row's stems into paths joined by colons, and adds the result to the table.
 * For Chinese, a key listed in kChineseFiles takes its whole file list from there instead. Other
 * keys keep their own stems, which pathOf places in the folder of the language.
 */
#include "tables/SoundTemplate.h"

#include <sstream>
#include <string_view>

namespace vellora {
namespace {

struct Sound {
    std::string_view key;
    const char* files; ///< Separated by blanks: stems, whose folder follows from their name, or finished paths.
    float duration = 0;
    float delay = 0;
    std::string_view exclusiveKeys = "";
    bool loop = false;
};

constexpr bool kLoops = true;
constexpr const char* kPotionVoices =
    "P003:0011,P003:0027_princess,P003:0028_princess,P003:0029_princess,P003:0030_princess";
constexpr const char* kTeaVoices =
    "P011:0001_princess,P011:0002_otherprincess,P011:0003_prince,P011:0004_princess,P011:0012_otherprincess,"
    "P011:0013_prince,P011:0015_princess,P011:0023_princess,P011:0024_otherprincess,P011:0025_prince,"
    "P011:0029_otherprincess,P011:0030_otherprince";
// The full-width marks make the first name of these lists match no key: only a pet's sound after a meal blocks.
constexpr const char* kCatSounds = "P011：0026，P011:0027,P011:0031";
constexpr const char* kDogSounds = "P011：0028，P011:0029,P011:0032";

constexpr Sound kSounds[] = {
#include "tables/SoundRows.inc"
};

/// The keys whose Chinese recordings are not numbered like the English ones.
constexpr Sound kChineseFiles[] = {
    {"Common:0019_princess", "princess_231 princess_231 princess_131 princess_132"},
    {"P002:0008", "princess_223_1 princess_223_2 princess_231 princess_231"},
    {"P003:0011", "princess_046 princess_231"},
    {"P003:0028_princess", "princess_237 princess_231 princess_034"},
    {"P006:0001_princess", "princess_130 sound/princess_046.mp3 sound/princess_231.mp3"},
    {"P006:0007_princess", "princess_136"},
    {"P007:0010_princess", "princess_136"},
    {"P008:0004_princess", "princess_061 princess_008 princess_231"},
    {"P009:0015_princess", "princess_046 princess_231 princess_132"},
    {"P011:0019_princess", "princess_216"},
    {"P011:0021_princess", "princess_216"},
    {"P011:0025_prince", "prince_259 prince_031 prince_029"},
};

std::string pathOf(const std::string& name, bool chinese) {
    // A dot marks a finished path, which is returned untouched. In Chinese "princess_046" becomes
    // "sound/ZH_CN/princess_046.mp3", while "sound/princess_046.mp3" keeps its folder.
    if (name.find('.') != std::string::npos) {
        return name;
    }
    const char* folder = "sound/FX/";
    // "princess" and "otherprincess" need no tests of their own, since they begin with "prince"
    // and "otherprince".
    if (name.starts_with("backgroundmusic")) {
        folder = "sound/BGM/";
    } else if (name.starts_with("prince") || name.starts_with("otherprince")) {
        folder = chinese ? "sound/ZH_CN/" : "sound/EN_US/";
    }
    return folder + name + ".mp3";
}

std::string filesOf(const Sound& sound, bool chinese) {
    std::istringstream names(sound.files);
    for (const Sound& variant : kChineseFiles) {
        if (chinese && variant.key == sound.key) {
            // Replaces the row's list rather than adding to it, before anything has been read from
            // the stream.
            names.str(variant.files);
        }
    }
    std::string paths;
    // A stem that is listed twice stays in the result twice.
    for (std::string name; names >> name;) {
        paths += (paths.empty() ? "" : ":") + pathOf(name, chinese);
    }
    return paths;
}

std::string exclusiveKeysOf(const Sound& sound, bool chinese) {
    // In Chinese this one key is put in front of its own exclusive keys, with the comma that
    // separates it from the rest.
    const bool namesItselfTwice = chinese && sound.key == "P003:0011";
    return (namesItselfTwice ? "P003:0011," : "") + std::string(sound.exclusiveKeys);
}

} // namespace

void SoundTemplate::InitData() {
    using Table = ConfigDataTemplate<SoundTemplate>;
    // Has to come before the first add; false means that the rows for this language are already
    // there.
    if (!Table::beginBuild()) {
        return;
    }
    const bool chinese = Table::isChinese();
    for (const Sound& sound : kSounds) {
        Table::add({.key = std::string(sound.key),
                    .files = filesOf(sound, chinese),
                    .playMode = "NoRepetitionRandom",
                    .duration = sound.duration,
                    .delay = sound.delay,
                    .loop = sound.loop,
                    .exclusiveKeys = exclusiveKeysOf(sound, chinese),
                    .volume = 1});
    }
    // The wand room plays this key as its panel slides in, and it is meant to be silent.
    SoundTemplate blank;
    // The other fields keep their defaults: no files, no play mode and volume 0.
    blank.key = "P004:0013";
    Table::add(blank);
}

} // namespace vellora
