/*
 * Checks the vase screen: moving flowers by hand, undo and redo, choosing a vase, the saved
 * picture, and leaving early. The tests play their way there with the garden's moves, act, and
 * then compare flowersInVase with the numbers they expect. That helper also checks where every
 * flower stands, so it may be called only once all movement has ended. The Vase tests run at both
 * widths, the arrival test once.
 */
#include "Moves.h"

#include "common/rewards/ProgressBar.h"
#include "common/rewards/Star.h"
#include "common/saves/GameManager.h"
#include "framework/nodes/QVButton.h"
#include "framework/utils/QVUtils.h"

namespace vellora::garden {
namespace {

using Numbers = std::vector<int>;

/// The flowers in the vase. Each must stand in its slot, and each of the others in its place in the basket.
Numbers flowersInVase(GamePlayer& player) {
    // Filled in rising order, whatever order the flowers went in, so expected lists have to be
    // sorted.
    Numbers numbers;
    for (int number = 1; number <= GardenScene::kFlowers; ++number) {
        const QVSprite* flower = flowerOf(player, number);
        Vec2 place = flower->getSavedPosition();
        if (static_cast<int>(flower->getUserTag()) == P010_002::kInVase) {
            numbers.push_back(number);
            const QVSprite* slot = player.game()->getSceneJson()->getSubSprite(flower->getUserString());
            // The slot may have another parent than the flower, so its position is converted
            // before the two are compared.
            place = slot->getPositionInNode(flower->getParent());
        }
        EXPECT_LT(distanceBetween(flower->getPosition(), place), 1) << "flower " << number;
        EXPECT_TRUE(flower->isVisible() && flower->isMoveAble()) << "flower " << number;
    }
    EXPECT_FALSE(player.find("carried"));
    return numbers;
}

bool canPress(GamePlayer& player, const char* name) {
    return dynamic_cast<QVButton*>(player.find(name))->isEnabled();
}

// The wait lets the flowers or the vase settle before anything is compared.
void press(GamePlayer& player, const char* name) {
    player.tap(name);
    player.wait(0.8f);
}

std::string pictureOf(GamePlayer& player, const char* name) {
    return QVUtils::getFileName(dynamic_cast<QVSprite*>(player.find(name))->getSpriteFileName());
}

std::string savedBouquet() {
    return GameManager::sharedGameManager()->getDiyFilePath(AtlasType::Vase, 1);
}

using Vase = AtBothWidths;
INSTANTIATE_TEST_SUITE_P(, Vase, kBothWidths, widthName);

TEST_P(Vase, FlowersGoInAndOutByHandAndByUndoAndRedo) {
    GamePlayer player({.width = GetParam()});
    reachVase(player, {1, 1, 2, 2, 4});
    EXPECT_FALSE(canPress(player, "chexiao") || canPress(player, "huifu"));
    carry(player, 5, "zobrik");
    EXPECT_EQ(flowersInVase(player), Numbers());

    carry(player, 5, "vase");
    // Dropped on the vase again, a flower that stands in it stays in.
    carry(player, 5, "vase");
    EXPECT_EQ(flowersInVase(player), Numbers({5}));
    carry(player, 5, "bask");
    EXPECT_EQ(flowersInVase(player), Numbers());
    // Putting the only flower back by hand leaves nothing to undo.
    EXPECT_FALSE(canPress(player, "chexiao"));

    // Flower 1 goes in last, so two undos take out 1 and then 2, which leaves {3, 4}.
    for (const int number : {4, 3, 2, 1})
        carry(player, number, "vase");
    // Remembered before the undo, because the redo has to bring the flower back to this very slot.
    const std::string slot = flowerOf(player, 2)->getUserString();
    press(player, "chexiao");
    press(player, "chexiao");
    EXPECT_EQ(flowersInVase(player), Numbers({3, 4}));
    press(player, "huifu");
    EXPECT_EQ(flowersInVase(player), Numbers({2, 3, 4}));
    EXPECT_EQ(flowerOf(player, 2)->getUserString(), slot);

    // A redo catches the flower that an undo has only just sent off.
    player.tap("chexiao");
    player.wait(0.1f);
    press(player, "huifu");
    EXPECT_EQ(flowersInVase(player), Numbers({2, 3, 4}));

    // The undone flower still counts, and twins make two stars.
    EXPECT_FALSE(player.find("next"));
    // Flowers 1 to 4 have all been put in by now, so this is the fifth, and next appears although
    // flower 1 is back in the basket.
    carry(player, 5, "vase");
    EXPECT_EQ(flowersInVase(player), Numbers({2, 3, 4, 5}));
    finish(player);
    EXPECT_EQ(Star::getTotalStar(), 2);
}

TEST_P(Vase, AVaseIsChosenByTapOrByDragAndSavedWhole) {
    GamePlayer player({.width = GetParam()});
    reachVase(player);
    // Let go away from the vase, the icon changes nothing.
    player.pullOut(player.find("iconl03"), {500, 720});
    player.wait(0.5f);
    EXPECT_EQ(pictureOf(player, "vase"), "vase01.png");
    player.pullOut(player.find("iconl02"), player.spotOf(player.find("vase")));
    // This vase brings up a question first. After a no, the first vase keeps the frame that marks
    // the chosen one.
    player.tapWhenReady("no");
    player.wait(1);
    EXPECT_EQ(pictureOf(player, "vaseFrame1"), "vaseFrame_p.png");

    player.pullOut(player.find("iconl03"), player.spotOf(player.find("vase")));
    player.wait(0.6f);
    EXPECT_EQ(pictureOf(player, "vasel"), "vase03_a.png");
    EXPECT_EQ(pictureOf(player, "vaseFrame1"), "vaseFrame.png");
    EXPECT_EQ(pictureOf(player, "vaseFrame3"), "vaseFrame_p.png");
    // The second tap comes while the vase is still changing and is ignored, so vase01 stays until
    // a later press.
    player.tap("iconl01");
    player.tap("iconl03");
    EXPECT_EQ(pictureOf(player, "vase"), "vase01.png");
    player.wait(0.6f);
    press(player, "iconl03");
    EXPECT_EQ(pictureOf(player, "vase"), "vase03.png");

    for (int number = 5; number >= 1; --number)
        carry(player, number, "vase");
    player.wait(1.5f);
    // Drawn before the photo is taken, while the vase still stands where the player arranged it.
    const Image screen = player.draw();
    const Vec2 middle = player.spotOf(player.find("vase"));
    player.tapWhenReady("photo");
    player.waitFor("snapshot");
    player.wait(2);
    EXPECT_FALSE(player.find("list") || player.find("chexiao") || player.find("huifu"));
    player.snap("garden/vase-snapshot");
    player.pressKey(Key::Back);
    player.waitFor("huifu");
    finish(player);

    // Wherever the album's picture is solid it shows what the screen did, but for sparkles and resampling.
    const Image saved = Image::load(savedBouquet());
    int solid = 0;
    int alike = 0;
    for (int y = 0; y < saved.height(); ++y) {
        for (int x = 0; x < saved.width(); ++x) {
            if (saved.at(x, y).a < 255)
                continue;
            // The album's picture is centred on the vase. Image rows run down while positions run
            // up, hence the subtraction: on a screen 768 high, with the vase at 300 and a picture
            // 400 high, row 0 is compared with row 268.
            const Rgba shown = screen.at(static_cast<int>(middle.x) + x - saved.width() / 2,
                                         screen.height() - static_cast<int>(middle.y) + y - saved.height() / 2);
            ++solid;
            // Compares green alone, and adds one for each pixel that differs by less than 48.
            alike += std::abs(shown.g - saved.at(x, y).g) < 48;
        }
    }
    EXPECT_GT(solid, 65000);
    EXPECT_GT(alike, solid * 9 / 10);
}

TEST(VaseArrival, FlowersCannotBeTakenFromTheSlidingBasketAndLeavingSavesNoBouquet) {
    GamePlayer player;
    enterGarden(player);
    weedAndPlant(player, kFreeKinds);
    growUntil(player, P010_001::kBloomed);
    // Goes through pickAndGoOn step by step, because its wait for the shadow would let the slide
    // pass.
    player.wait(1.1f);
    for (int pit = 1; pit <= 5; ++pit)
        pick(player, pit);
    player.waitForGame(GameNumber::Vase);
    player.waitUntil([&] { return flowerOf(player, 5)->getPositionWorld().x < 1000; });
    carry(player, 5, "vase");
    player.waitFor("bask_shadow");
    EXPECT_EQ(flowersInVase(player), Numbers());

    carry(player, 5, "vase");
    // Keeps flower 4 under the finger while the room is left, and lifts only after it has gone.
    player.press(flowerSpot(player, 4));
    // Turns empty when the layer is freed, which shows that the held flower does not keep the room
    // alive.
    const Weak<Node> basket = player.find("flowerLayer");
    player.pressKey(Key::Back);
    player.wait(2);
    player.lift();
    player.reachHomeMap();
    EXPECT_FALSE(basket);
    EXPECT_EQ(Star::getTotalStar(), 0);
    EXPECT_TRUE(savedBouquet().empty());
}

} // namespace
} // namespace vellora::garden
