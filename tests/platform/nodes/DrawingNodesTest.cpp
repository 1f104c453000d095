/*
 * Draws each kind of node on a black stage and compares single pixels, or the extent of one
 * colour, with values worked out by hand. Most pictures have four quarters, red and green above
 * blue and white, so that a flip, a turn or a wrong crop shows at once. Pixels count from the
 * lower left corner of the stage. Pictures and descriptions are written to a scratch folder first,
 * and broken ones must be refused without disturbing what is already shown.
 */
#include "engine/actions/Action.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/NineSliceSprite.h"
#include "engine/nodes/ParallaxNode.h"
#include "engine/nodes/ProgressNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/TileMap.h"
#include "rig/Folders.h"
#include "rig/Machine.h"
#include "rig/Pixels.h"

namespace vellora {
namespace {

TEST(Sprite, ShowsItsPictureUprightFlippedAndTinted) {
    Machine machine;
    Sprite* sprite = machine.add(Sprite::create(savePicture("quarters.png", quartersImage(20, 10))));
    // The sprite hangs by its middle, so it covers 0 to 20 and 0 to 10, and (20, 0) is the first
    // pixel beyond it.
    sprite->setPosition(10, 5);
    EXPECT_TRUE(
        shows(machine.draw(), {{0, 9, ink::kRed}, {10, 5, ink::kGreen}, {9, 4, ink::kBlue}, {20, 0, ink::kBlack}}));

    sprite->setFlippedX(true);
    EXPECT_TRUE(shows(machine.draw(), {{0, 9, ink::kGreen}}));
    // Flipped both ways, the white quarter lies at the upper left, so the tint shows undiluted:
    // 255 * 128 / 255 = 128 for red and 128 * 128 / 255 = 64 for green.
    sprite->setFlippedY(true);
    sprite->setColor({255, 128, 0});
    sprite->setOpacity(128);
    EXPECT_TRUE(shows(machine.draw(), {{0, 9, {128, 64, 0, 255}}}));
}

TEST(Sprite, LooksTheSameWithStraightAlpha) {
    Machine machine;
    // The scope has to be open while the picture is loaded. Its alpha and the opacity then both
    // apply once: 200 * 128 / 255 * 128 / 255 is about 50.
    const Image::StraightAlphaScope straight;
    machine.add(Sprite::create(savePicture("glass.png", Image(8, 8, {200, 0, 0, 128}))))->setOpacity(128);
    EXPECT_TRUE(shows(machine.draw(), {{1, 1, {50, 0, 0, 255}}}));
}

TEST(Sprite, KeepsItsSizeForATextureAndItsPictureForAMissingFile) {
    Machine machine;
    Sprite* sprite = machine.add(solidSprite({0, 0, 20, 10}, ink::kRed));
    // A texture given as an object is fitted into the present size, whereas a file, further down,
    // brings its own size of 6 by 7.
    sprite->setTexture(solidTexture(50, 50, ink::kGreen));
    EXPECT_FALSE(sprite->initWithFile("nowhere.png"));
    sprite->setTexture("nowhere.png");
    EXPECT_EQ(extentOf(machine.draw(), ink::kGreen), Rect(0, 0, 20, 10));

    sprite->setTexture(savePicture("other.png", Image(6, 7, ink::kBlue)));
    EXPECT_EQ(sprite->getBoundingBox(), Rect(0, 0, 6, 7));
    // Without a texture the sprite stays on the stage but paints nothing.
    sprite->setTexture(nullptr);
    EXPECT_TRUE(shows(machine.draw(), {{1, 1, ink::kBlack}}));
    EXPECT_EQ(Sprite::create("nowhere.png"), nullptr);
}

TEST(SpriteFrame, RestoresTurnedAndTrimmedPictures) {
    Machine machine;
    savePicture("sheet.png", quartersImage(20, 40));
    // The turned frame measures 40 by 20 but lies in the sheet as 20 by 40. The trimmed margins of
    // 6 and 4 are added back, so the sprite has to report 46 by 24.
    const std::string sheet = writeScratchFile("sheet.plist", R"(<plist><dict>
        <key>picture</key><string>sheet.png</string>
        <key>frames</key><dict>
          <key>spare</key><dict/>
          <key>turned</key><dict>
            <key>width</key><integer>40</integer><key>height</key><integer>20</integer><key>rotated</key><true/>
            <key>left</key><integer>6</integer><key>top</key><integer>4</integer></dict>
        </dict></dict></plist>)");
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSheet(sheet));
    Sprite* sprite = machine.add(Sprite::createWithSpriteFrameName("turned"));
    sprite->setAnchorPoint({0, 0});
    EXPECT_EQ(sprite->getContentSize(), Size(46, 24));
    // Turned back, the green quarter is at the upper left: it starts after the margin of 6 and
    // ends at 20, below the margin of 4.
    EXPECT_EQ(extentOf(machine.draw(), ink::kGreen), Rect(6, 10, 20, 10));
    sprite->setFlippedX(true);
    // The flip includes the margin: 6 to 26 becomes 46 - 26 = 20 to 40.
    EXPECT_EQ(extentOf(machine.draw(), ink::kGreen), Rect(20, 10, 20, 10));

    cache.removeUnused();
    // The sprite still uses this frame, so the purge has to leave it.
    EXPECT_NE(cache.find("turned"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("spare"), nullptr);
    EXPECT_FALSE(cache.addSheet(writeScratchFile("torn.plist", "<plist><dict>")));
}

TEST(NineSliceSprite, KeepsItsCornersUnlessSlicingIsOff) {
    Machine machine;
    Texture* texture = solidTexture(30, 30, ink::kBlue);
    texture->setPixels(0, 0, Image(5, 8, ink::kRed));
    // Without smoothing the colours do not blend at the seams, and the extents come out as whole
    // pixels.
    texture->setSmooth(false);
    NineSliceSprite* panel = machine.add(NineSliceSprite::createWithTexture(texture, {5, 8, 10, 10}));
    panel->setAnchorPoint({0, 0});
    panel->setContentSize({300, 90});
    // The corner keeps its 5 by 8 and sits at the top: 90 - 8 = 82.
    EXPECT_EQ(extentOf(machine.draw(), ink::kRed), Rect(0, 82, 5, 8));
    EXPECT_EQ(extentOf(machine.draw(), ink::kBlue), Rect(0, 0, 300, 90));

    panel->setSlicingEnabled(false);
    // Now the whole picture is stretched by 300 / 30 = 10 and 90 / 30 = 3, and the corner with it.
    EXPECT_EQ(extentOf(machine.draw(), ink::kRed), Rect(0, 66, 50, 24));

    panel->setSlicingEnabled(true);
    // The borders need 5 + 15 = 20 across and 8 + 12 = 20 down, more than there is. They shrink by
    // 8 / 20 and 10 / 20, which leaves 2 by 4 of the corner.
    panel->setContentSize({8, 10});
    panel->setGray(true);
    // Gray weighs red with 0.299, and 0.299 * 255 is 76.
    EXPECT_EQ(extentOf(machine.draw(), {76, 76, 76, 255}, 2), Rect(0, 6, 2, 4));
}

TEST(ColorLayer, FillsAndShades) {
    Machine machine;
    machine.add(ColorLayer::create({200, 100, 0}, 128));
    GradientLayer* gradient = machine.add(GradientLayer::create({255, 0, 0}, 255, {0, 0, 255}, 255));
    gradient->setContentSize({200, 200});
    EXPECT_TRUE(
        shows(machine.draw(),
              {{1365, 767, {100, 50, 0, 255}}, {9, 199, ink::kRed}, {9, 100, {128, 0, 127, 255}}, {9, 0, ink::kBlue}}));
    // Only the direction matters, not its length, so (3, 3) runs from the lower left to the upper
    // right. With an end opacity of 0 the layer beneath shows through there.
    gradient->setDirection({3, 3});
    gradient->setEndOpacity(0);
    EXPECT_TRUE(shows(machine.draw(), {{0, 0, ink::kRed}, {199, 199, {100, 50, 0, 255}}}));
}

TEST(ProgressNode, UncoversItsPictureWithoutSquashingIt) {
    Machine machine;
    ProgressNode* bar = machine.add(ProgressNode::create(spriteAt({0, 0}, Texture::create(quartersImage(100, 20)))));
    bar->setPosition(50, 10);
    bar->setMidpoint({0, 1});
    // A rate of 0 for y keeps the full height, so the picture is uncovered from left to right
    // alone.
    bar->setChangeRate({1, 0});
    EXPECT_EQ(extentOf(machine.draw(), ink::kRed), Rect());

    bar->runAction(progressFromTo(0.5f, 10, 66));
    machine.wait(0.6f);
    EXPECT_EQ(bar->getPercentage(), 66);
    // At 66 percent of 100 pixels the green half, which begins at 50, shows 16. A squashed picture
    // would show it from 33 on.
    EXPECT_EQ(extentOf(machine.draw(), ink::kGreen), Rect(50, 10, 16, 10));
    bar->setPercentage(140);
    EXPECT_EQ(bar->getPercentage(), 100);
}

TEST(DrawNode, KeepsShapesUntilCleared) {
    Machine machine;
    DrawNode* shapes = machine.add(DrawNode::create());
    const Vec2 triangle[] = {{100, 0}, {200, 0}, {100, 100}};
    shapes->drawPolygon(triangle, ink::kWhite, 6, ink::kBlue);
    shapes->drawPoint({10, 10}, 4, ink::kRed);
    shapes->drawDot({50, 50}, 10, ink::kGreen);
    const Image frame = machine.draw();
    EXPECT_EQ(extentOf(frame, ink::kRed), Rect(8, 8, 4, 4));
    // The dot is round: (58, 50) is within its radius of 10 but (58, 58) is not. (150, 50) lies on
    // the slanted edge, where the border covers the white.
    EXPECT_TRUE(
        shows(frame, {{58, 50, ink::kGreen}, {58, 58, ink::kBlack}, {120, 20, ink::kWhite}, {150, 50, ink::kBlue}}));
    shapes->clear();
    EXPECT_TRUE(shows(machine.draw(), {{120, 20, ink::kBlack}}));
}

TEST(ParallaxNode, MovesEachLayerAtItsOwnPace) {
    Machine machine;
    ParallaxNode* parallax = machine.add(ParallaxNode::create());
    Sprite* gone = solidSprite({0, 0, 4, 4}, ink::kBlue);
    parallax->addLayer(gone, 0, {1, 1}, {0, 0});
    parallax->addLayer(solidSprite({0, 0, 4, 4}, ink::kRed), 0, {0.5f, 0}, {10, 20});
    // Taking a layer out must not give the remaining one the wrong pace or offset.
    gone->removeFromParent();
    machine.frame();
    parallax->setPosition(100, 100);
    // Across, the offset 10 plus half of 100 is 60; down, a pace of 0 leaves the offset of 20.
    EXPECT_EQ(extentOf(machine.draw(), ink::kRed), Rect(60, 20, 4, 4));

    // A shift that the offset cancels moves all layers alike.
    machine.scene().setPosition(40, 0);
    ParallaxNode::setVisitOffset({-40, 0});
    EXPECT_EQ(extentOf(machine.draw(), ink::kRed), Rect(100, 20, 4, 4));
    // The offset is shared by all parallax nodes, so it is set back for the tests that follow.
    ParallaxNode::setVisitOffset({0, 0});
}

TEST(TileMap, LaysOutItsLayersAndRefusesBrokenOnes) {
    Machine machine;
    savePicture("tiles.png", quartersImage(20, 20));
    // The picture of 20 by 20 holds four tiles of 10, numbered from 1 by rows, and 0 leaves a cell
    // empty. The first line of cells is the top row of the map.
    const auto mapOf = [](const std::string& cells) {
        return TileMap::create(writeScratchFile(
            "map.xml", R"(<tilemap columns="3" rows="2" tileWidth="10" tileHeight="10" picture="tiles.png">)"
                       R"(<layer name="ground">)" +
                           cells + "</layer></tilemap>"));
    };
    TileMap* map = machine.add(mapOf("1 2 0\n 3 0 4"));
    EXPECT_EQ(map->getContentSize(), Size(30, 20));
    EXPECT_NE(map->getChildByName("ground"), nullptr);
    EXPECT_TRUE(shows(
        machine.draw(),
        {{0, 10, ink::kRed}, {10, 10, ink::kGreen}, {9, 9, ink::kBlue}, {15, 5, ink::kBlack}, {25, 5, ink::kWhite}}));
    // In turn: no cells, too few, too many, a tile the picture lacks, a word that is no number,
    // and text that breaks the XML.
    for (const char* broken : {"", "1 2 3", "1 1 1 1 1 1 1", "1 1 1 1 1 5", "1 1 x 1 1 1", "<"})
        EXPECT_EQ(mapOf(broken), nullptr) << broken;
    EXPECT_TRUE(machine.logged("map.xml"));
}

} // namespace
} // namespace vellora
