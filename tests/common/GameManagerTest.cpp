/*
 * Checks how the game manager keeps home-made designs in a ring of places, and how unlocks and
 * design pictures are read back from the settings. Each test runs on its own `Machine` and
 * prepares the settings directly.
 */
#include "common/saves/GameManager.h"
#include "common/saves/PrincessOutfit.h"
#include "engine/storage/Settings.h"
#include "rig/Folders.h"
#include "rig/Machine.h"

#include <climits>
#include <fstream>
#include <gtest/gtest.h>

namespace vellora {
namespace {

TEST(GameManager, TheDressRingWrapsRoundButSparesTheWornDesign) {
    Machine machine;
    Settings& settings = Settings::instance();
    GameManager* manager = GameManager::sharedGameManager();
    for (int design = 1; design <= GameManager::kDiyRingSize; ++design) {
        manager->saveDIY();
        EXPECT_EQ(manager->getDiyMaxNum(), design);
    }
    // Design numbers start at 10, so a worn 10 is place 0. Cursor 15 gives 15 % 15 = 0, but if 10
    // is worn the save goes to place 1 and the cursor to 17. Cursor 29 means place 14, which a
    // worn 24 spares, so it wraps to 0. A negative cursor acts like 15, and `INT_MAX` folds to
    // place 7 and goes on at 23.
    const struct {
        int cursor, worn, index, nextCursor;
    } saves[] = {{15, 3, 0, 16}, {15, 10, 1, 17}, {29, 24, 0, 31}, {-7, 10, 1, 17}, {INT_MAX, 3, 7, 23}};
    for (const auto& save : saves) {
        // The name differs in each row, so a belt left by an earlier save cannot pass for this
        // one.
        const std::string belt = formatText("belt-%d-%d.png", save.cursor, save.worn);
        settings.setString("belt_temp", belt);
        settings.setInt("DIY_INCREASE_ID", save.cursor);
        PrincessOutfit::saveMakeupItem(PrincessMakeupKind::Dress, save.worn);
        manager->saveDIY();
        EXPECT_EQ(settings.getString("belt" + std::to_string(save.index)), belt);
        EXPECT_EQ(settings.getInt("DIY_INCREASE_ID"), save.nextCursor);
        EXPECT_EQ(manager->getDiyMaxNum(), GameManager::kDiyRingSize);
    }
    EXPECT_TRUE(manager->saveDIY());
    settings.setString("wing_temp", "base/none.png");
    EXPECT_FALSE(manager->saveDIY());
}

TEST(GameManager, UnlocksKeepTheirKeysAndAPictureThatIsGoneReadsAsNone) {
    Machine machine;
    GameManager* manager = GameManager::sharedGameManager();
    manager->setPetsUnLock(7);
    // The default is true, so false proves that the key was written, with its number padded to
    // three digits.
    EXPECT_FALSE(Settings::instance().getBool("petsLocked007", true));
    EXPECT_TRUE(manager->getPetsLocked(8) && manager->getFlowerLocked(7));

    EXPECT_EQ(manager->getDiyFilePath(AtlasType::Dress, 2), "");
    Settings::instance().setString("ClothDiy2", "dress.png");
    // The setting now names a picture, but no such file exists yet.
    EXPECT_EQ(manager->getDiyFilePath(AtlasType::Dress, 2), "");
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is looked for.
    std::ofstream(dataFolder() + "dress.png") << "picture";
    EXPECT_EQ(manager->getDiyFilePath(AtlasType::Dress, 2), dataFolder() + "dress.png");
    EXPECT_EQ(manager->getDiyFileType(AtlasType::Dress, 2), AtlasType::Necklace);
}

} // namespace
} // namespace vellora
