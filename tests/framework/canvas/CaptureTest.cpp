/*
 * Checks that QVUtils takes pictures of nodes and of files and writes them out as PNG or JPEG. The
 * last capture is kept between calls, so each save works on what the capture before it left
 * behind. RecordingHost answers requests for folders from its answers table and logs what reaches
 * it; take() returns that log and empties it.
 */
#include "../Workbench.h"
#include "doubles/RecordingHost.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/View.h"
#include "framework/host/HostAction.h"
#include "framework/utils/QVUtils.h"

namespace vellora {
namespace {

using U = QVUtils;

class Capture : public Workbench {
protected:
    // Goes by the two bytes that open a JPEG, not by the extension, since a test below has JPEG
    // bytes in a .png file.
    static bool isJpeg(const std::string& path) { return Files::instance().read(path).value().starts_with("\xff\xd8"); }

    RecordingHost host;
};

TEST_F(Capture, TakesARectangleUprightAndPutsTheNodeBack) {
    QVSprite* card = sprite();
    card->setScale(2);
    sprite({80, 80}, "blue.png", card);
    // The rectangle is measured from the card's own corner, while image rows count from the top.
    // Row 10 is height 50 + 150 - 10 = 190, inside the blue child's 120 to 200; a flipped picture
    // would be red there.
    ASSERT_EQ(U::captureScreen(card, {100, 50, 100, 150}, false)->size(), Size(100, 150));
    EXPECT_EQ(hex(U::getLastScreenShotImage()->at(90, 10)), hex(kBlue));
    EXPECT_EQ(hex(U::getLastScreenShotImage()->at(90, 140)), hex(kRed));
    EXPECT_EQ(card->getBoundingBox(), Rect(300, 200, 200, 200));

    Director::instance().view().setWindowSize({683, 384});
    const Weak<Texture> texture = U::captureScreen(&player.scene(), {0, 0, 0, 50}, true);
    ASSERT_EQ(texture->size(), Size(683, 384));
    // The card's box starts at (300, 200), so (160, 110) is red only if the scene was shrunk to
    // fit the window.
    EXPECT_EQ(hex(U::getLastScreenShotImage()->at(160, 384 - 110)), hex(kRed));
    U::releaseLastScreenShot();
    player.frame();
    EXPECT_FALSE(texture);
    EXPECT_EQ(U::getLastScreenShotTexture(), nullptr);
}

TEST_F(Capture, SavingTwiceGivesTheSamePicture) {
    QVSprite* ghost = sprite();
    ghost->setColor({100, 0, 0});
    ghost->setOpacity(128);
    U::captureScreen(ghost, {0, 0, 10, 10}, false);
    host.answers[HostAction::TemporaryFolder] = scratchFolder();
    // Red 100 at alpha 128 is 50 once multiplied. A save that divided the alpha out of the kept
    // picture itself would write about 200 in the second round.
    for (int round = 0; round < 2; ++round) {
        const std::string path = U::saveLastScreenShot(false, true);
        ASSERT_EQ(path, scratchFolder() + "screenshot.png");
        const Image::StraightAlphaScope asWritten;
        EXPECT_NEAR(Image::load(path).at(5, 5).r, 100, 2);
    }
}

TEST_F(Capture, APictureFileIsEncodedAgainOnlyToBecomeAJpeg) {
    const std::string jpeg = scratchFolder() + "photo.jpg";
    U::captureScreenFromFile("red.png");
    ASSERT_TRUE(U::saveLastScreenShot(jpeg, true, false));
    U::captureScreenFromFile(jpeg);
    ASSERT_TRUE(U::saveLastScreenShot(scratchFolder() + "photo.png", false, false));
    // The source was already a JPEG and no JPEG was asked for, so its bytes are kept whatever the
    // new name says.
    EXPECT_TRUE(isJpeg(scratchFolder() + "photo.png"));

    EXPECT_EQ(U::captureScreenFromFile("missing.png"), nullptr);
    EXPECT_FALSE(U::saveLastScreenShot(jpeg, true, false));
    EXPECT_FALSE(U::saveLastScreenShot(jpeg, false, false));
    EXPECT_TRUE(isJpeg(jpeg));
}

TEST_F(Capture, TheHostHearsOnlyOfAlbumPicturesThatExist) {
    U::captureScreen(sprite(), {0, 0, 10, 10}, false);
    for (const std::string& folder : {std::string(), scratchFolder() + "red.png"}) {
        host.answers[HostAction::AlbumFolder] = host.answers[HostAction::TemporaryFolder] = folder;
        EXPECT_FALSE(U::saveLastScreenShotToSystemAlbum("a/b", true, false));
        EXPECT_EQ(host.take(), "R5 a/b;");
    }
    host.answers[HostAction::TemporaryFolder] += '/';
    EXPECT_EQ(U::saveLastScreenShot(true, false), "");
    host.take();

    const std::string album = U::getWritableFolderPath("album");
    // The folder comes without its last slash, so the save has to add one; the slash inside "a/b"
    // is dropped from the file name.
    host.answers[HostAction::AlbumFolder] = album.substr(0, album.size() - 1);
    EXPECT_TRUE(U::saveLastScreenShotToSystemAlbum("a/b", true, false));
    const std::string path = album + "ab" + U::getSystemYMDHMS() + ".jpg";
    EXPECT_EQ(host.take(), "R5 a/b;V17 " + path + ";V34 ;");
    EXPECT_TRUE(isJpeg(path));
    EXPECT_EQ(U::getSystemYMDHMS().size(), 14U);
}

} // namespace
} // namespace vellora
