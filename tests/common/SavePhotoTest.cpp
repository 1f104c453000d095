/*
 * Checks that pictures, dress designs and pony looks survive full rings, damaged settings, a full
 * disk and a process killed while writing. The ring tests call the storage classes directly and
 * recognise a picture by its width. The page tests open SavePhoto in a player, answer it and
 * collect what its callback reports. A limit on file size plays the full disk; it holds for the
 * whole process, so it has to be lifted before anything else is written.
 */
#include "common/album/SavePhoto.h"

#include "common/saves/AlbumPictures.h"
#include "common/saves/GameManager.h"
#include "common/saves/HorseMakeupHelper.h"
#include "common/saves/PrincessOutfit.h"
#include "engine/nodes/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "framework/host/Host.h"
#include "framework/skeleton/QVSkeletonAnimation.h"
#include "rig/Folders.h"
#include "rig/Pixels.h"
#include "rig/Player.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace vellora {
namespace {

// Number of pictures that a ring holds: the sixteenth takes the slot of the first.
constexpr int kRing = 15;
/// Bytes that a file may have: too few for any picture, and enough for a small one but not for the settings.
constexpr rlim_t kNoRoom = 0;
constexpr rlim_t kRoomForThePicture = 4000;

GameManager& manager() {
    return *GameManager::sharedGameManager();
}

/// Keeps pictures whose widths tell them apart.
void keepPictures(AtlasType type, int firstWidth, int count = 1) {
    // Widths run upwards from the first, so 100 with a count of 2 gives 100 and 101. A failed
    // assertion ends this helper but not the test that called it.
    for (int width = firstWidth; width < firstWidth + count; ++width)
        ASSERT_TRUE(AlbumPictures::add(type, Image(width, 1, ink::kRed)));
}

/// 0 for a slot without a readable picture.
int widthIn(AtlasType type, int slot) {
    const std::string path = manager().getDiyFilePath(type, slot);
    return path.empty() ? 0 : Image::load(path).width();
}

// Counts files on the disk and not slots, so a picture that no setting refers to any more is
// noticed as well.
long pictureFiles() {
    return std::ranges::count_if(Files::instance().list(dataFolder()),
                                 [](const std::string& name) { return name.ends_with(".png"); });
}

// Going past the limit raises SIGXFSZ, which would end the process by default. With the signal
// ignored, the write fails with an error instead, much as on a full disk. The handler is set
// before the limit so that no write can meet the default.
void limitFilesTo(rlim_t bytes, void (*whenExceeded)(int) = SIG_IGN) {
    std::signal(SIGXFSZ, whenExceeded);
    // The hard limit stays infinite, because a process without privileges could not raise it again
    // afterwards.
    const rlimit limit{bytes, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST(AlbumRing, AFullRingReplacesItsOldestPictureButNeverTheOneThatIsWorn) {
    Machine machine;
    const struct {
        AtlasType kept, ring;
        // Short and long necklaces share one ring: pictures are kept as one type and read through
        // the other, and the slot still knows which type it holds.
        PrincessMakeupKind worn;
        const char* sumKey;
    } cases[] = {{AtlasType::Crown, AtlasType::Crown, PrincessMakeupKind::Crown, "CroDiySum"},
                 {AtlasType::ShortNecklace, AtlasType::Necklace, PrincessMakeupKind::Acc, "JewBothSum"}};
    for (const auto& each : cases) {
        // Sixteen pictures fill the ring and replace slot 1, so slot 2 is the next in turn.
        keepPictures(each.kept, 1, kRing + 1);
        // Wearing the second design protects slot 2. The next two pictures have to pass over it
        // and land in slots 3 and 4, which gives 16, 2, 100, 101, 5.
        PrincessOutfit::saveMakeupItem(each.worn, PrincessOutfit::kFirstDesign + 1);
        keepPictures(each.kept, 100, 2);
        EXPECT_EQ((std::array{widthIn(each.ring, 1), widthIn(each.ring, 2), widthIn(each.ring, 3),
                              widthIn(each.ring, 4), widthIn(each.ring, 5)}),
                  (std::array{16, 2, 100, 101, 5}));
        // The counter also moves over the slot it skips: 16 pictures, one skip and 2 more pictures
        // make 19.
        EXPECT_EQ(Settings::instance().getInt(each.sumKey), 19);
        EXPECT_EQ(manager().getDiyFileType(each.ring, 3), each.kept);
    }
    // Replaced pictures must leave the disk, so two full rings are exactly 30 files.
    EXPECT_EQ(pictureFiles(), 2 * kRing);
}

TEST(AlbumRing, ADamagedCounterCostsNoPicture) {
    Machine machine;
    keepPictures(AtlasType::Vase, 1, 2);
    // Whatever the counter says, a new picture has to find a free slot. Two old pictures and four
    // new ones must give six files.
    for (const int sum : {-7, INT_MIN, INT_MAX, 2 * kRing}) {
        Settings::instance().setInt("FlowArrangeSum", sum);
        keepPictures(AtlasType::Vase, 50);
    }
    EXPECT_EQ(widthIn(AtlasType::Vase, 1), 1);
    EXPECT_EQ(widthIn(AtlasType::Vase, 2), 2);
    EXPECT_EQ(widthIn(AtlasType::Vase, 5), 50) << "the album shows nothing beyond a gap";
    EXPECT_EQ(pictureFiles(), 6);
}

TEST(AlbumRing, ADamagedCounterCostsNoDressAndLeavesEachIconWithItsDesign) {
    Machine machine;
    Settings& settings = Settings::instance();
    // The running counter, the increasing number and the dress count are damaged in turn, with one
    // dress kept after each, so eight dresses must exist at the end.
    const std::pair<const char*, int> damages[] = {
        {"ClothDiySum", 0},     {"DIY_INCREASE_ID", -7},      {"ClothDiySum", 0},         {"DIY_INCREASE_ID", 1},
        {"ClothDiySum", kRing}, {"DIY_INCREASE_ID", INT_MAX}, {"DIY_INCREASE_ID", kRing}, {"DIYDRESS", 0}};
    int kept = 0;
    for (const auto& [key, value] : damages) {
        settings.setInt(key, value);
        // The same number serves as the belt of the design and the width of its icon, so a
        // mismatch between the two can be seen later.
        settings.setString("belt_temp", std::to_string(++kept));
        // The design is saved by the callback inside the adding of the picture, so that icon and
        // design are kept together.
        ASSERT_TRUE(AlbumPictures::add(AtlasType::Dress, Image(kept, 1, ink::kRed), [] { manager().saveDIY(); }));
    }
    EXPECT_EQ(manager().getDiyMaxNum(), kept);
    for (int slot = 1; slot <= kept; ++slot) {
        EXPECT_EQ(widthIn(AtlasType::Dress, slot), slot);
        // Slots count from 1 and designs from 0: the icon in slot 1 belongs to belt0.
        EXPECT_EQ(settings.getString("belt" + std::to_string(slot - 1)), std::to_string(slot));
    }
}

TEST(AlbumRing, ADamagedCounterCostsNoPonyLook) {
    Machine machine;
    int shoe = 0;
    for (const int latest : {-1, -7, kRing - 1, INT_MAX}) {
        HorseMakeupHelper::saveLatestModelNo(latest);
        // Shoes 0 to 3 are saved in this order, so in an undamaged row the shoe equals the number
        // of its slot.
        HorseMakeupHelper::saveSelectedItemInBufferModel(HorseMakeupCategory::Shoe, shoe++);
        EXPECT_TRUE(HorseMakeupHelper::saveBufferModel());
    }
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(HorseMakeupHelper::getSelectedItemInSavedModel(slot, HorseMakeupCategory::Shoe), slot);
    // Four looks counted from 0 reach at least number 3; the exact number is left open.
    EXPECT_GE(HorseMakeupHelper::getLatestModelNo(), 3);
}

TEST(AlbumRing, DamagedFileNamesNeitherShowNorDeleteAnotherFile) {
    Machine machine;
    const std::string outside = savePicture("CroDiy_1_family.png", Image(9, 9, ink::kBlue));
    keepPictures(AtlasType::Crown, 1, kRing);
    Settings& settings = Settings::instance();
    // Three kinds of damage: a path that leaves the data folder, the name of a file that is no
    // picture, and the name of a picture that belongs to slot 9.
    settings.setString("CroDiy1", "../CroDiy_1_family.png");
    settings.setString("CroDiy2", "settings.db");
    settings.setString("CroDiy3", settings.getString("CroDiy9"));
    // Proves that the damaged name really leads to a file; otherwise the empty path below could
    // merely mean that nothing was found.
    ASSERT_TRUE(Files::instance().exists(dataFolder() + settings.getString("CroDiy1")));
    EXPECT_EQ(manager().getDiyFilePath(AtlasType::Crown, 1), "");

    // The ring is full, so these three replace slots 1 to 3, the damaged ones. Deleting the old
    // files by name would hit the outside picture, the settings and the picture of slot 9.
    keepPictures(AtlasType::Crown, 20, 3);
    EXPECT_TRUE(Files::instance().exists(outside));
    EXPECT_TRUE(Files::instance().exists(dataFolder() + "settings.db"));
    EXPECT_EQ(widthIn(AtlasType::Crown, 9), 9);
}

TEST(AlbumRing, BeingKilledWhileWritingLosesNothingOlder) {
    // The ring is filled in a process of its own, so what the later ones find has come from the
    // disk and not from memory.
    inOwnProcess([] {
        Machine machine;
        keepPictures(AtlasType::Crown, 1, kRing);
    });
    for (const rlim_t room : {kNoRoom, kRoomForThePicture}) {
        inOwnProcess([room] {
            Machine machine;
            // The handler leaves at once, in the middle of the write and without running
            // destructors, which stands for being killed. Status 0 marks this as the expected end.
            limitFilesTo(room, [](int) { _exit(0); });
            AlbumPictures::add(AtlasType::Crown, Image(99, 1, ink::kRed));
            // Lifted first, or the report of the failure could run into the limit itself.
            limitFilesTo(RLIM_INFINITY);
            ADD_FAILURE() << "it was not killed";
        });
    }
    Machine machine;
    for (int slot = 1; slot <= kRing; ++slot)
        EXPECT_EQ(widthIn(AtlasType::Crown, slot), slot);
}

// The fixture is the host itself, so it sees the failure messages that a page sends. The
// constructor's body runs after the player has been built, which leaves this host installed when a
// test begins.
class PhotoSaver : public testing::Test, private Host {
protected:
    PhotoSaver() { Host::install(this); }

    // Shows the page and waits a second before it is used. The reports are collected in a list and
    // not in a flag, so a page that reports twice is found out.
    void open(SavePhoto* page) {
        ASSERT_NE(page, nullptr);
        page->setCloseEndCallBack([this](bool saved) { reports.push_back(saved); });
        page->show(&player.scene(), 1000);
        player.wait(1);
    }
    void answer(const char* button) {
        player.tap(button);
        player.wait(1);
    }
    // Half transparent on purpose: one multiplication by alpha too many would turn the red of 100
    // into about 50.
    static Node* jewel() { return Sprite::createWithTexture(solidTexture(40, 30, {100, 0, 0, 128})); }

    Player player;
    std::vector<bool> reports;
    int failuresShown = 0;

private:
    void tell(int, const std::string& payload) override {
        failuresShown += payload.find("save photo failed!") != std::string::npos;
    }
    // Requests are counted like plain messages, so a failure is noticed whichever way it is sent.
    void request(int action, int, const std::string& payload) override { tell(action, payload); }
    std::string ask(int, const std::string&) override { return {}; }
};

TEST_F(PhotoSaver, YesKeepsAPictureOfTheNodesOwnSizeInStraightAlpha) {
    open(SavePhoto::create(jewel(), AtlasType::Crown, 500, 500));
    answer("yes");
    EXPECT_EQ(reports, std::vector{true});
    EXPECT_EQ(player.find<SavePhoto>(), nullptr);
    const std::string name = Settings::instance().getString("CroDiy1");
    EXPECT_TRUE(name.starts_with("CroDiy_1_") && name.size() == std::string("CroDiy_1_abcdef.png").size()) << name;
    // Must be in place before the picture is loaded, because it governs how the pixels are read.
    const Image::StraightAlphaScope straight;
    const Image picture = Image::load(dataFolder() + name);
    // The width is that of the node, 40, and not the 500 handed to the page.
    ASSERT_EQ(picture.width(), 40);
    EXPECT_TRUE(near(picture.at(0, 0), {100, 0, 0, 128}));
    // The last pixel of 40 by 30; together with the first it shows that the node fills the picture
    // from corner to corner.
    EXPECT_TRUE(near(picture.at(39, 29), {100, 0, 0, 128}));
}

TEST_F(PhotoSaver, TheBackKeyIsNoAndNothingCountsAfterIt) {
    SavePhoto* page = SavePhoto::create(jewel(), AtlasType::Necklace);
    open(page);
    // Remembered now, because the tap comes when the page is closing and the button may no longer
    // be found by name.
    const Vec2 yes = player.spotOf(player.find("yes"));
    player.tap({20, 20});
    EXPECT_TRUE(reports.empty()) << "a stray tap must not discard a creation";
    player.pressKey(Key::Back);
    // The end of the reward chain wakes the whole scene, the closing page included.
    page->setEnabled(true, true);
    player.tap(yes);
    player.pressKey(Key::Back);
    player.wait(1);
    EXPECT_EQ(reports, std::vector{false});
    EXPECT_EQ(pictureFiles(), 0);
}

TEST_F(PhotoSaver, APetsPageClosesOnceByItselfOrAtATap) {
    open(SavePhoto::create(AtlasType::Pet, 3));
    // With the second spent in opening, this is 2.8 seconds without a report; 1.2 more must bring
    // exactly one.
    player.wait(1.8f);
    EXPECT_TRUE(reports.empty());
    player.wait(1.2f);
    EXPECT_EQ(reports, std::vector{true});

    open(SavePhoto::create(AtlasType::Pet, 3));
    player.wait(1.8f);
    // At the same moment the tap reports at once. The three seconds that follow show that the
    // page's own closing does not report again.
    player.tap({683, 384});
    EXPECT_EQ(reports.size(), 2u);
    player.wait(3);
    EXPECT_EQ(reports, (std::vector{true, true}));
}

TEST_F(PhotoSaver, AFullDiskIsToldAndChangesNothingAndASecondYesKeepsTheDressOnce) {
    Settings::instance().setString("wing_temp", "base/none.png");
    Settings::instance().setString("belt_temp", "dotWhite.png");
    open(SavePhoto::create(AtlasType::Dress, -1));
    // In the first round the picture itself fails. In the second it fits but the settings do not,
    // so a picture already written has to be taken back.
    for (const rlim_t room : {kNoRoom, kRoomForThePicture}) {
        limitFilesTo(room);
        answer("yes");
        limitFilesTo(RLIM_INFINITY);
        EXPECT_EQ(manager().getDiyMaxNum(), 0);
        EXPECT_EQ(pictureFiles(), 0);
    }
    EXPECT_EQ(failuresShown, 2);
    // No report means that the page is still open, which is what makes another yes possible.
    EXPECT_TRUE(reports.empty());

    answer("yes");
    EXPECT_EQ(reports, std::vector{true});
    // Both counters stand at 1 after three attempts, so the two failures have used up no number.
    EXPECT_EQ(Settings::instance().getInt("DIY_INCREASE_ID"), 1);
    EXPECT_EQ(Settings::instance().getInt("ClothDiySum"), 1);
    EXPECT_EQ(Settings::instance().getString("belt0"), "dotWhite.png");
    EXPECT_EQ(Image::load(manager().getDiyFilePath(AtlasType::Dress, 1)).height(), 100);
}

TEST_F(PhotoSaver, APonysLookSurvivesAFullDisk) {
    HorseMakeupHelper::saveSelectedItemInBufferModel(HorseMakeupCategory::Shoe, 3);
    open(SavePhoto::create(AtlasType::Pony, 9999));
    limitFilesTo(kNoRoom);
    answer("yes");
    limitFilesTo(RLIM_INFINITY);
    // The look waits in the buffer model during the failure, so the second yes can still save it
    // with its shoe, in slot 0.
    EXPECT_EQ(failuresShown, 1);
    answer("yes");
    EXPECT_EQ(HorseMakeupHelper::getLatestModelNo(), 0);
    EXPECT_EQ(HorseMakeupHelper::getSelectedItemInSavedModel(0, HorseMakeupCategory::Shoe), 3);
}

} // namespace
} // namespace vellora
