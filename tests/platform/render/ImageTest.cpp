/*
 * Checks pictures from file to texture: loading, saving and measuring images, then the cache that
 * turns them into shared textures. A half transparent colour reveals whether alpha was multiplied
 * in, and the number of live textures reveals who still holds one. Background loads are answered
 * during frames on the main thread, so those tests ask first, run frames and then look. Pixels of
 * an image count from its upper left corner.
 */
#include "engine/render/Image.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "rig/Folders.h"
#include "rig/Machine.h"
#include "rig/Pixels.h"

#include <thread>

namespace vellora {
namespace {

constexpr Rgba kHalfOrange{200, 100, 50, 128};

TextureCache& textures() {
    return Director::instance().textures();
}

TEST(Image, LoadsPremultipliedUnlessAskedNotTo) {
    const std::string file = savePicture("glass.png", Image(3, 2, kHalfOrange));
    // The colours are scaled by 128 / 255, so 200 becomes 100; the tolerance of 1 covers rounding.
    EXPECT_TRUE(near(Image::load(file).at(2, 1), {100, 50, 25, 128}, 1));

    const Image::StraightAlphaScope straight;
    EXPECT_EQ(Image::load(file).at(2, 1), kHalfOrange);
    EXPECT_FALSE(Image::load(file).isPremultiplied());
    // The scope holds just for the thread that opened it, so another thread still multiplies.
    std::thread([&] { EXPECT_TRUE(Image::load(file).isPremultiplied()); }).join();
}

TEST(Image, SavesUprightInTheFormatOfTheName) {
    const Image jpeg = Image::load(savePicture("photo.JPG", quartersImage(33, 31)));
    // The capital ending must be understood too; FF D8 is how a JPEG file begins.
    EXPECT_TRUE(Files::instance().read(scratchFolder() + "photo.JPG")->starts_with("\xFF\xD8"));
    EXPECT_TRUE(near(jpeg.at(3, 3), ink::kRed, 8));
    EXPECT_TRUE(near(jpeg.at(3, 28), ink::kBlue, 8));

    const std::string misnamed = writeScratchFile("photo.png", *Files::instance().read(scratchFolder() + "photo.JPG"));
    // Loading goes by the content and not by the name, so JPEG data under a PNG name is read all
    // the same.
    EXPECT_EQ(Image::load(misnamed).width(), 33);

    // False drops the alpha: the colour is stored as it is and comes back opaque.
    ASSERT_TRUE(Image(2, 2, kHalfOrange).save(misnamed, false));
    EXPECT_TRUE(near(Image::load(misnamed).at(0, 0), {200, 100, 50, 255}, 0));
}

TEST(Image, ReportsAFailedSaveAndKeepsTheOldFile) {
    const std::string file = savePicture("kept.png", quartersImage(4, 4));
    // An empty image cannot be saved, and the attempt must not touch the file that is already
    // there.
    EXPECT_FALSE(Image().save(file));
    EXPECT_EQ(Image::load(file).width(), 4);
    // A file cannot serve as a folder, so this path can never be written.
    EXPECT_FALSE(quartersImage(4, 4).save(file + "/within-a-file.png"));
}

TEST(Image, RefusesDamagedFilesByName) {
    Machine machine;
    const std::string png = *Files::instance().read(savePicture("whole.png", quartersImage(64, 64)));
    const std::string jpeg = *Files::instance().read(savePicture("whole.jpg", quartersImage(64, 64)));
    // In a PNG the bytes 16 to 23 hold width and height. The giant claims over 16 million pixels
    // each way and has to be refused rather than given memory.
    const std::pair<std::string, std::string> damaged[] = {
        {"empty.png", ""},
        {"words.png", "no picture at all, but long enough to have a header"},
        {"stub.png", png.substr(0, 22)},
        {"cut.png", png.substr(0, png.size() / 2)},
        {"giant.png", std::string(png).replace(16, 8, "\x01\x01\x01\x01\x01\x01\x01\x01")},
        {"cut.jpg", jpeg.substr(0, jpeg.size() - 40)},
    };
    for (const auto& [name, bytes] : damaged) {
        EXPECT_TRUE(Image::load(writeScratchFile(name, bytes)).empty()) << name;
        // The log has to name the file, or nobody could tell which picture is damaged.
        EXPECT_TRUE(machine.logged(name));
    }
    EXPECT_EQ(textures().load("nowhere.png"), nullptr);
    EXPECT_TRUE(machine.logged("nowhere.png"));
}

TEST(Image, FindsThePartThatIsPaintedAndOverlooksWhatIsAlmostClear) {
    Image canvas(12, 8);
    EXPECT_EQ(canvas.paintedPart(), Rect());
    canvas.at(3, 6) = {0, 0, 0, 8};
    EXPECT_EQ(canvas.paintedPart(), Rect()) << "too faint to be seen";
    canvas.at(2, 5) = {40, 0, 0, 40};
    EXPECT_EQ(canvas.paintedPart(), Rect(2, 5, 1, 1));
    canvas.at(9, 1) = ink::kBlue;
    // From column 2 to 9 is 8 and from row 1 to 5 is 5. The faint pixel in row 6 still does not
    // count.
    EXPECT_EQ(canvas.paintedPart(), Rect(2, 1, 8, 5));
}

TEST(TextureCache, KeepsOneTexturePerFileAndPurgesOnlyTheUnused) {
    Machine machine;
    const std::string kept = savePicture("kept.png", quartersImage(4, 4));
    const std::string loose = savePicture("loose.png", quartersImage(4, 4));
    // With the folder on the search path, the short name and the one with "./" lead to the same
    // file and must give the same texture.
    Files::instance().setSearchPaths({scratchFolder()});
    const Handle<Texture> held = textures().load(kept);
    EXPECT_EQ(textures().load("kept.png"), held);
    EXPECT_EQ(textures().load(scratchFolder() + "./kept.png"), held);

    // Nobody keeps the result, so the cache is its only owner and the purge may drop it.
    textures().load(loose);
    const int before = Texture::liveCount();
    textures().removeUnused();
    EXPECT_EQ(Texture::liveCount(), before - 1);
    EXPECT_EQ(textures().find("kept.png"), held);
    EXPECT_FALSE(textures().find(loose));

    // The file goes first: the cache has to find its entry even when the name no longer leads to a
    // file.
    Files::instance().remove(kept);
    textures().remove(kept);
    EXPECT_EQ(textures().size(), 0U);
}

TEST(TextureCache, AnswersEachBackgroundLoadOnceAndInOrder) {
    Machine machine;
    const std::string file = savePicture("late.png", quartersImage(4, 4));
    std::vector<Texture*> answers;
    const auto ask = [&](const std::string& name) {
        textures().loadAsync(
            name, [&](Texture* texture) { answers.push_back(texture); }, [&] { answers.push_back(nullptr); });
    };
    ask(file);
    ask("nowhere.png");
    ask(file);
    // Nothing is answered from within the request itself; the answers come with the frames.
    EXPECT_TRUE(answers.empty());
    machine.wait(0.1f);
    Texture* texture = textures().find(file);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(answers, (std::vector<Texture*>{texture, nullptr, texture}));

    ask(file);
    // Nobody but the waiting request needs the texture now, and the purge must not take it away
    // before the answer.
    textures().removeUnused();
    machine.frame();
    EXPECT_EQ(answers.size(), 4U);
    EXPECT_EQ(answers.back(), texture);
    EXPECT_FALSE(textures().isLoading());
}

TEST(TextureCache, LoadsManyAtOnceAsLoadWouldOneAfterAnother) {
    Machine machine;
    std::vector<std::string> files;
    for (const char* name : {"a.png", "b.png", "c.png", "d.png", "e.png", "f.png"})
        files.push_back(savePicture(name, Image(3, 2, kHalfOrange)));
    const Handle<Texture> cached = textures().load(files[0]);
    Texture* answer = nullptr;
    // This request is still open when the whole list is loaded, so both ways must end in one
    // texture.
    textures().loadAsync(files[1], [&](Texture* texture) { answer = texture; }, {});
    files.insert(files.end(), {files[2], "nowhere.png", scratchFolder() + "./c.png"});

    const Image::StraightAlphaScope straight;
    textures().loadAll(files);
    // The repeated c, its other spelling and the missing file add nothing to the six.
    EXPECT_EQ(textures().size(), 6U);
    EXPECT_EQ(textures().find(files[0]), cached);
    // What was asked for first decides, as with any cached picture.
    EXPECT_TRUE(cached->isPremultiplied() && textures().find(files[1])->isPremultiplied());
    for (size_t i = 2; i < 6; ++i)
        EXPECT_FALSE(textures().find(files[i])->isPremultiplied()) << files[i];
    machine.frame();
    EXPECT_EQ(answer, textures().find(files[1]));
}

TEST(TextureCache, NeverTouchesTheDeviceFromAWorker) {
    Machine machine;
    const std::string file = savePicture("page.png", quartersImage(4, 4));
    // A worker gets no texture, even for a picture that is perfectly good.
    std::thread([&] { EXPECT_EQ(textures().load(file), nullptr); }).join();

    Handle<Texture> last = textures().load(file);
    textures().remove(file);
    const int before = Texture::liveCount();
    // With the cache's entry removed this is the last reference. Letting go of it on a worker must
    // leave the actual release to the main thread, which has done it by the end of the next
    // drawing.
    std::thread([&] { last.reset(); }).join();
    machine.draw();
    EXPECT_EQ(Texture::liveCount(), before - 1);
}

} // namespace
} // namespace vellora
