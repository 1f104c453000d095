// Loads everything in build/content/ with the readers that the game uses.

#include "engine/audio/sdl/SdlAudio.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/PropertyList.h"
#include "engine/text/Label.h"
#include "framework/layout/QVLayerJson1x.h"
#include "framework/skeleton/QVSkeletonAnimation.h"
#include "framework/utils/QVUtils.h"
#include "rig/Machine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

namespace vellora {
namespace {

using Paths = std::vector<std::string>;

// Paths come back relative to the content folder, in the form that the readers take. The extension
// is given with its dot. Sorting matters because a directory iterator promises no order, and the
// tests should report in the same order on each run.
Paths bakedFiles(const std::string& extension) {
    const std::string folder = Files::instance().getContentFolder();
    Paths paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension)
            paths.push_back(entry.path().string().substr(folder.size()));
    }
    std::ranges::sort(paths);
    return paths;
}

// Cuts at the last dot, so "a/b.json" gives "a/b". A path without a dot comes back whole, since
// substr then takes npos as its length.
std::string stemOf(const std::string& path) {
    return path.substr(0, path.rfind('.'));
}

// Leaves out the widget itself: a panel with two children, one of which has a child of its own,
// gives 3.
int countDescendants(const Json& widget) {
    int count = 0;
    for (const Json& child : widget["children"])
        count += 1 + countDescendants(child);
    return count;
}

// Particle effects and flight paths share the extension .plist; a "curves" entry is what tells a
// path from an effect.
bool isPathFile(const std::string& file) {
    return !PropertyList::load(file)["curves"].isNull();
}

class BakedContent : public testing::Test {
protected:
    // Readers go on without what they cannot find, and only say so in the log.
    void TearDown() override {
        // Comparing with an empty list, rather than asking whether there are lines, makes a
        // failure print the lines themselves.
        for (Log::Level level : {Log::Level::Missing, Log::Level::Warning, Log::Level::Error})
            EXPECT_EQ(machine.logLines(level), Paths{});
    }

    Machine machine;
};

TEST_F(BakedContent, LayoutsHaveAllTheirNodesAndAnimations) {
    for (const std::string& file : bakedFiles(".json")) {
        // A .json with an .atlas beside it is a skeleton, not a layout, and has a test of its own
        // below.
        if (Files::instance().exists(stemOf(file) + ".atlas"))
            continue;
        SCOPED_TRACE(file);
        QVLayerJson1x* layout = QVLayerJson1x::create(file);
        ASSERT_TRUE(layout);
        const auto document = Json::load(file);
        // A node that gets lost in reading makes the layout's count fall short of the document's.
        // The root is left out of the document's count.
        EXPECT_EQ(layout->getSubNodeCount(), countDescendants((*document)["widgetTree"]));
        for (const Json& animation : (*document)["animation"]["actionlist"]) {
            for (const Json& track : animation["actionnodelist"])
                EXPECT_TRUE(layout->getSubNode(track["name"].asString()));
        }
        machine.frame();
    }
}

/// What the layout reader would silently misread in a node, or an empty text.
std::string misreadIn(const Json& node) {
    const Json& options = node["options"];
    if (node["classname"].asString() != options["classname"].asString())
        return "its class is not named twice alike";
    // A quoted "true" or "false" is a string in JSON, so it is caught here by its text, whatever
    // the option is called.
    for (const Json& option : options) {
        if (option.isString() && (option.asString() == "true" || option.asString() == "false"))
            return option.key() + " is a text, not a boolean";
    }
    if (options.find("text") && !options.find("fontName") && node["classname"].asString() == "Button")
        return "its title has no font";
    // The property is a JSON document held inside a string. Absent or empty is fine; anything else
    // must parse by itself once the outer document has been unescaped.
    if (const Json* custom = options.find("customProperty");
        custom && !custom->asString().empty() && !Json::parse(custom->asString()))
        return "its customProperty is no escaped JSON";
    return "";
}

// Walks the tree from the node down. A faulty node does not end the walk, so one run names all the
// faulty nodes of a layout.
void expectEveryNodeReadable(const Json& node) {
    EXPECT_EQ(misreadIn(node), "") << node["options"]["name"].asString();
    for (const Json& child : node["children"])
        expectEveryNodeReadable(child);
}

TEST_F(BakedContent, LayoutsSayWhatTheReaderExpectsInEveryNodeAndKey) {
    for (const std::string& file : bakedFiles(".json")) {
        if (Files::instance().exists(stemOf(file) + ".atlas"))
            continue;
        SCOPED_TRACE(file);
        const auto document = Json::load(file);
        ASSERT_TRUE(document);
        const Json& root = (*document)["widgetTree"];
        EXPECT_EQ(root["classname"].asString(), "Panel");
        // Listing a sheet would turn every picture's path into a frame name, which later loads by file miss.
        EXPECT_EQ((*document)["textures"].size(), 0u);
        expectEveryNodeReadable(root);
        // A key that leaves out a property resets it, which would undo a mirrored or tinted node.
        for (const Json& animation : (*document)["animation"]["actionlist"]) {
            for (const Json& track : animation["actionnodelist"]) {
                for (const Json& key : track["actionframelist"]) {
                    for (const char* property : {"positionx", "positiony", "rotation", "scalex", "scaley", "opacity"})
                        EXPECT_TRUE(key.find(property)) << track["name"].asString() << " " << property;
                }
            }
        }
    }
    const auto title = Json::load("game/json/homepage.json");
    ASSERT_TRUE(title);
    Paths timelines;
    for (const Json& animation : (*title)["animation"]["actionlist"])
        timelines.push_back(animation["name"].asString());
    // Thirteen timelines, from Animation0 to Animation12, numbered without leading zeros.
    for (int n = 0; n <= 12; ++n)
        EXPECT_TRUE(std::ranges::count(timelines, "Animation" + std::to_string(n))) << n;
}

TEST_F(BakedContent, SkeletonsWearEverySkinAndFinishEveryClip) {
    const Paths atlases = bakedFiles(".atlas");
    ASSERT_FALSE(atlases.empty());
    for (const std::string& atlas : atlases) {
        SCOPED_TRACE(atlas);
        QVSkeletonAnimation* node = QVSkeletonAnimation::createWithFile(stemOf(atlas));
        ASSERT_TRUE(node);
        for (const skeleton::Skin& skin : node->getData()->skins)
            EXPECT_TRUE(node->setSkin(skin.name));
        // A plant grows out of bare earth, so something must show at rest or at the end of some clip.
        float widest = node->getBoundingBox().width;

        // Steps each clip by a quarter of a second until its listener reports the end, which
        // allows 240 updates before the clip counts as endless. The box is measured once per clip,
        // where the clip has ended.
        for (const skeleton::Clip& clip : node->getData()->clips) {
            constexpr float kStep = 0.25f, kLongestClip = 60;
            bool finished = false;
            node->setCompleteListener([&](int, int) { finished = true; });
            node->playAnimation(clip.name);
            for (float time = 0; !finished && time < kLongestClip; time += kStep)
                node->update(kStep);
            EXPECT_TRUE(finished) << clip.name;
            widest = std::max(widest, node->getBoundingBox().width);
        }
        // The last listener still refers to a "finished" that went out of scope with the loop. It
        // has to be gone before the frame below can update the node and call it.
        node->setCompleteListener({});
        EXPECT_GT(widest, 0);
        machine.frame();
    }
}

TEST_F(BakedContent, ParticlesEmit) {
    const Paths files = bakedFiles(".plist");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        if (isPathFile(file))
            continue;
        ParticleSystem* emitter = ParticleSystem::create(file);
        ASSERT_TRUE(emitter) << file;
        machine.add(emitter);
        // An emitter may need a while before its first particle, so it gets up to 120 frames and
        // the wait ends as soon as one shows.
        for (int frames = 0; frames < 120 && emitter->getParticleCount() == 0; ++frames)
            machine.frame();
        EXPECT_GT(emitter->getParticleCount(), 0) << file;
        // Takes the emitter out of the scene so that the next file is tried without it.
        emitter->removeFromParent();
    }
}

TEST_F(BakedContent, PathsLeadSomewhereOneCurveAfterAnother) {
    // A flight lands, leaves, lands and leaves again; the bedroom's lands only once more.
    const std::string bedroom = "game/03_minigame/P001/";
    int paths = 0;
    for (const std::string& file : bakedFiles(".plist")) {
        if (!isPathFile(file))
            continue;
        SCOPED_TRACE(file);
        ++paths;
        const auto curves = QVUtils::preReadBezierPlist(file);
        EXPECT_EQ(curves.size(), file.starts_with(bedroom) ? 3u : 4u);
        for (const auto& curve : curves)
            EXPECT_GE(curve.size(), 2u);
        // The reader takes a 0 after the first place for the end of the list.
        int next = 0;
        const Value document = PropertyList::load(file);
        for (const Value& curve : document["curves"].asArray()) {
            const std::string indices = curve.asString();
            // Goes from one index to the next by jumping behind each comma: "0,1,2" is read at 0,
            // 2 and 4. The break below is needed because find gives npos after the last index, and
            // npos + 1 wraps to 0, which would start the same text again without end.
            for (std::size_t start = 0; start < indices.size(); start = indices.find(',', start) + 1) {
                // The count runs on from curve to curve: "0,1" followed by "2,3" passes, while a
                // second curve that starts again at 0 fails.
                EXPECT_EQ(std::stoi(indices.substr(start)), next++) << indices;
                if (indices.find(',', start) == std::string::npos)
                    break;
            }
        }
    }
    // Without this the test would pass on a content folder that has no path files, having checked
    // nothing.
    EXPECT_GT(paths, 0);
}

TEST_F(BakedContent, FontsHaveEveryDigit) {
    const Paths files = bakedFiles(".fnt");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        for (char digit = '0'; digit <= '9'; ++digit) {
            // The label's text is a single digit, so a width of 0 points to exactly the glyph that
            // the font lacks.
            const Label* label = Label::createWithBitmapFont(file, {digit});
            ASSERT_TRUE(label) << file;
            EXPECT_GT(label->getContentSize().width, 0) << file << " lacks " << digit;
        }
    }
}

TEST_F(BakedContent, ChinesePicturesCanStandInForTheEnglishOnes) {
    const std::string folder = "zh-cn/";
    for (const std::string& file : bakedFiles(".png")) {
        if (!file.starts_with(folder))
            continue;
        // "zh-cn/a/b.png" is held against "a/b.png". The check goes one way: an English picture
        // without a Chinese one is not reported.
        const Image chinese = Image::load(file), english = Image::load(file.substr(folder.size()));
        EXPECT_FALSE(chinese.empty()) << file;
        EXPECT_EQ(std::pair(chinese.width(), chinese.height()), std::pair(english.width(), english.height())) << file;
    }
}

TEST_F(BakedContent, SoundsDecode) {
    // Set before the audio opens, since SDL reads it when it picks a driver. The dummy driver
    // needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::unique_ptr<Audio> audio = SdlAudio::open();
    // open() returns the Audio interface; the cast makes sure that SdlAudio is behind it, so that
    // the files below meet the decoder under test.
    ASSERT_TRUE(dynamic_cast<SdlAudio*>(audio.get()));
    ASSERT_FALSE(bakedFiles(".mp3").empty());
    for (const char* extension : {".mp3", ".wav"}) {
        for (const std::string& file : bakedFiles(extension)) {
            EXPECT_TRUE(audio->preload(file)) << file;
            // Drops the sound again, so that the whole collection is not held in memory at once.
            audio->uncache(file);
        }
    }
}

TEST_F(BakedContent, EverySoundHasAKeyOfItsOwn) {
    // A sound is looked up by its file name alone, so two files of one name would share one key. The lines in
    // Chinese stand in for the English ones of the same name.
    std::map<std::string, std::string> folderOfKey;
    for (const char* extension : {".mp3", ".wav"}) {
        for (const std::string& file : bakedFiles(extension)) {
            if (file.find("/ZH_CN/") != std::string::npos)
                continue;
            // "a/hit.mp3" has the key "hit", so a "b/hit.wav" elsewhere would clash with it
            // although folder and extension differ.
            const std::string key = stemOf(file.substr(file.rfind('/') + 1));
            // emplace leaves an existing entry alone, so on a clash the message can name the file
            // that came first.
            const auto [earlier, isNew] = folderOfKey.emplace(key, file);
            EXPECT_TRUE(isNew) << file << " has the key of " << earlier->second;
        }
    }
    EXPECT_FALSE(folderOfKey.empty());
}

} // namespace
} // namespace vellora
