/*
 * Checks loading ahead of time: layouts are scanned for the textures and skeletons they need,
 * worker threads read the files, and the game's frames finish the work. The fixture counts the
 * preloader's start and complete events, and finish() runs frames until the counts agree. Requests
 * therefore come first, then finish(), then checks on what was loaded. The last test builds and
 * destroys its own Machine to end requests halfway.
 */
#include "../Workbench.h"

#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Json.h"
#include "framework/layout/PreloadJsonResourceInfo.h"
#include "framework/layout/QVLayerJson1x.h"
#include "framework/layout/QVLayerJson2x.h"
#include "framework/skeleton/QVSkeletonAnimation.h"

#include <thread>

namespace vellora {
namespace {

using Names = std::set<std::string>;

class Preloading : public Workbench {
protected:
    Preloading() {
        writeDoll();
        Director::instance().events().addCustomListener(QVLayerJsonPreload::kStartEvent, [this](void*) { ++started; });
        Director::instance().events().addCustomListener(QVLayerJsonPreload::kCompleteEvent,
                                                        [this](void*) { ++completed; });
    }

    /// Runs frames side by side with the workers, as the loading screen does.
    void finish(const std::function<void()>& everyFrame = [] {}) {
        // The started count can grow while nested files are discovered, so it is compared afresh
        // each time. The limit of 20000 frames turns a request that never completes into a failed
        // assertion instead of a hang.
        for (int frame = 0; frame < 20000 && completed < started; ++frame) {
            everyFrame();
            player.frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(completed, started);
        EXPECT_EQ(preloader.getTaskCount(), 0);
    }
    // The root object is itself a nested layout and has a second one as its child, so a scan must
    // look at both levels.
    static std::string nesting(const std::string& first, const std::string& second) {
        return R"({"Content": {"Content": {"ObjectData": {"ctype": "ProjectNodeObjectData", "FileData": {"Path": ")" +
               first + R"("}, "Children": [{"ctype": "ProjectNodeObjectData", "FileData": {"Path": ")" + second +
               "\"}}]}}}}";
    }

    QVLayerJsonPreload& preloader = *QVLayerJsonPreload::getInstance();
    QVSkeletonDataCache& skeletons = *QVSkeletonDataCache::getInstance();
    TextureCache& textures = Director::instance().textures();
    int started = 0;
    int completed = 0;
};

// The text lacks its opening brace, so that a test can put sheet fields in front of the tree
// before parsing it.
constexpr const char* kTree = R"("widgetTree": {"children": [
    {"classname": "ImageView", "options": {"fileNameData": {"path": "absent.png"}}},
    {"classname": "LabelBMFont", "options": {"fileNameData": {"path": "base/none.fnt"}}},
    {"classname": "Button", "options": {"pressedData": {"path": "green.png"}}, "children": [{"classname": "ZBSkeletonView",
     "options": {"customProperty": "{\"JsonFile\": \"doll.json\", \"AtlasFile\": \"doll.atlas\"}"}}]}]}})";

TEST_F(Preloading, ListsWhatEachKindOfFileNeeds) {
    PreloadJsonResourceInfo loose;
    QVLayerJson1x::parseJsonPreloadRoot(loose, *Json::parse(std::string("{") + kTree));
    // The tree names neither blue.png nor red.png; they are pages of the doll's atlas. The absent
    // picture is left out.
    EXPECT_EQ(loose.textures, (Names{"base/none.png", "blue.png", "green.png", "red.png"}));

    PreloadJsonResourceInfo sheets{{"base/layout.json"}};
    QVLayerJson1x::parseJsonPreloadRoot(
        sheets, *Json::parse(std::string(R"({"textures": ["s"], "texturesPng": ["none.png"],)") + kTree));
    // The skeleton is already listed with doll.atlas, and a second atlas for the same file must
    // not replace it.
    sheets.addSkeleton("doll.json", "second.atlas");
    // With sheets named, pictures are taken as frames, so the button's green.png is no longer
    // listed. The sheet's own picture is looked for beside the layout, in base/.
    EXPECT_EQ(sheets.textures, (Names{"base/none.png", "blue.png", "red.png"}));
    EXPECT_EQ(sheets.skeletons.at("doll.json"), "doll.atlas");

    PreloadJsonResourceInfo second;
    QVLayerJson2x::parseJsonPreloadRoot(second, *Json::parse(R"({"Content": {"Content": {"ObjectData": {"Children": [
        {"ctype": "SpriteObjectData", "LayoutOnly": true, "Children": [{"ctype": "PanelObjectData", "FileData": {"Path": "red.png"}}]},
        {"ctype": "ButtonObjectData", "DisabledFileData": {"Path": "blue.png"}}]}, "Animation": {"Timelines": [
        {"Property": "FileData", "Frames": [{"TextureFile": {"Path": "green.png"}}]}]}}}})"));
    // Pictures that appear only in a timeline's frames are needed too, such as green.png here.
    EXPECT_EQ(second.textures, (Names{"blue.png", "green.png"}));

    PreloadJsonResourceInfo pages;
    // A page name counts only after an empty line and with a line end of its own. The red one has
    // no empty line before it and the blue one no line end, which leaves green; carriage returns
    // do not matter.
    write("odd.atlas", "red.png\r\n\r\ngreen.png\r\n\nblue.png");
    QVLayerJsonPreload::parseAtlasFile("odd.atlas", pages);
    EXPECT_EQ(pages.textures, Names{"green.png"});
}

TEST_F(Preloading, EverythingIsThereWhenTheCallbackComesEvenThroughPurges) {
    write("layout.json", std::string("{") + kTree);
    int calls = 0;
    preloader.asyncPreload("layout.json", &calls, [&](const std::string& file, void* userData) {
        // The callback comes before the complete event, when the textures and the skeleton can
        // already be used.
        EXPECT_TRUE(file == "layout.json" && completed == 0);
        EXPECT_TRUE(textures.find("green.png") && skeletons.getSkeletonData("doll.json"));
        ++*static_cast<int*>(userData);
    });
    EXPECT_EQ(started, 1);
    // Unused textures are purged before every frame, so the preloader itself must hold on to what
    // it has loaded until the callback has run.
    finish([&] { textures.removeUnused(); });
    EXPECT_EQ(calls, 1);
}

TEST_F(Preloading, NestedFilesCountEvenWhenMissingAndCirclesEnd) {
    write("outer.json", nesting("inner.json", "absent.json"));
    write("inner.json", nesting("outer.json", "inner.json"));
    // The distinct files are outer, inner and absent, so three starts are counted. The references
    // back to outer and to inner itself add none, which is what ends the circle.
    preloader.asyncPreload("outer.json", nullptr, [&](const std::string&, void*) { EXPECT_EQ(started, 3); });
    finish();
    EXPECT_EQ(completed, 3);
}

TEST_F(Preloading, BrokenFilesStillComplete) {
    // The doll's atlas needs this picture, so the skeleton cannot be built, yet its callback must
    // still come with both file names.
    write("red.png", "not a picture");
    write("cut.json", "{");
    // No empty line comes before green.png, so it is not found as a page in advance and is not
    // there when the worker needs it.
    write("unlisted.atlas", "green.png\nbody\n  size: 1, 1\nhand\n  size: 1, 1\n");
    std::string told;
    preloader.asyncPreload("cut.json");
    skeletons.addSkeletonDataAsync(
        "doll.json", "doll.atlas", nullptr,
        [&](const std::string& file, const std::string& atlas, void*) { told = file + atlas; });
    skeletons.addSkeletonDataAsync("doll.json", "unlisted.atlas");
    write("sound.atlas", "\nblue.png\nhand\n  size: 40, 40\n");
    // From here on one part at a time is bad: the skeleton is cut short, then missing, then the
    // atlas is missing, then it is not an atlas.
    skeletons.addSkeletonDataAsync("cut.json", "sound.atlas");
    skeletons.addSkeletonDataAsync("absent.json", "sound.atlas");
    skeletons.addSkeletonDataAsync("doll.json", "absent.atlas");
    skeletons.addSkeletonDataAsync("doll.json", "cut.json");
    preloader.asyncPreload("absent.json");
    finish();
    EXPECT_EQ(told, "doll.jsondoll.atlas");
    EXPECT_FALSE(skeletons.getSkeletonData("doll.json") || textures.find("green.png")) << "a worker loads no picture";
}

TEST_F(Preloading, WorkersAndTheGameMayReadAndPurgeTheSameSkeletons) {
    const auto name = [](int number) { return "doll" + std::to_string(number % 5) + ".json"; };
    for (int number = 0; number < 5; ++number)
        write(name(number), QVLayerJson::readJsonFileData("doll.json"));
    // Forty requests over five names ask for each file eight times, so the same skeleton is wanted
    // again while it may still be loading or has just been purged.
    for (int number = 0; number < 40; ++number)
        skeletons.addSkeletonDataAsync(name(number), "doll.atlas");
    int round = 0;
    finish([&] {
        // The game builds a skeleton directly from the files the workers are reading, then purges
        // both caches while requests may be under way.
        QVSkeletonAnimation::createWithFile(name(++round), "doll.atlas")
            ->setSlotTexture("hand", textures.load("green.png"));
        skeletons.removeUnusedSkeletonData();
        textures.removeUnused();
    });
    EXPECT_TRUE(player.logLines(Log::Level::Error).empty());
}

// This uses no fixture because the Machine has to be gone before the textures are counted. Letting
// 0 to 7 frames pass stops the three requests at different stages, and waiting for the workers
// before each frame makes those stages repeatable.
TEST(PreloadShutDown, RequestsUnderWayAreDroppedWithTheirTextures) {
    const std::string picture = scratchFolder() + "page.png";
    Image(4, 4).save(picture);
    const std::string atlas = writeScratchFile("a.atlas", "\npage.png\nall\n  size: 4, 4\n");
    const std::string skeleton = writeScratchFile("a.json", R"({"bones": [{"name": "root"}],
        "slots": [{"name": "all", "bone": "root"}], "skins": {"default": {"all": {"all": {}}}}})");
    for (int frames = 0; frames < 8; ++frames) {
        {
            Machine machine;
            machine.beforeFrame = [] { QVLayerJsonPreload::getInstance()->waitForWorkers(); };
            for (int request = 0; request < 3; ++request)
                QVSkeletonDataCache::getInstance()->addSkeletonDataAsync(skeleton, atlas);
            machine.wait(static_cast<float>(frames) * Machine::kFrame);
        }
        // The inner scope has ended, so a texture still alive here would be held by a dropped
        // request.
        EXPECT_EQ(Texture::liveCount(), 0);
    }
}

} // namespace
} // namespace vellora
