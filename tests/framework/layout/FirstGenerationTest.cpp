/*
 * Builds small layouts in the widgetTree format, loads them through QVLayerJson and checks the
 * nodes, lookups and animations that result. node() and image() return JSON text that nests
 * through their children argument, and load() wraps it in a root panel, writes the file and adds
 * the layer to the running player. The layer keeps a table of named nodes, which the getSub and
 * findSub calls read and which replacing or removing a node must keep in step. Times in the
 * animation tests follow from frame numbers multiplied by the unit time.
 */
#include "../Workbench.h"

#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "framework/layout/QVLayerJson1x.h"
#include "framework/nodes/QVButton.h"
#include "framework/skeleton/QVSkeletonAnimation.h"
#include "framework/widgets/QVScrollLayer.h"

namespace vellora {
namespace {

// The kind is written both on the node and in its options. Options and children are raw JSON
// without outer brackets, and a comma is added only when there are options, as a trailing one
// would break the file.
std::string node(const std::string& kind, const std::string& name, const std::string& options = {},
                 const std::string& children = {}) {
    return R"({"classname": ")" + kind + R"(", "children": [)" + children + R"(], "options": {"classname": ")" + kind +
           R"(", "name": ")" + name + (options.empty() ? "\"" : "\", " + options) + "}}";
}

std::string image(const std::string& name, const std::string& options = {}, const std::string& children = {}) {
    return node("ImageView", name, R"("fileNameData": {"path": "red.png"})" + (options.empty() ? "" : ", " + options),
                children);
}

class FirstGeneration : public Workbench {
protected:
    // The general create() chooses the class from the file's content; the cast gives null if it
    // chose another one. The rest argument holds the fields that stand beside widgetTree. Each
    // call overwrites the same file.
    QVLayerJson1x* load(const std::string& children, const std::string& rest = R"("animation": {})") {
        write("ui/layout.json", R"({"widgetTree": )" + node("Panel", "root", {}, children) + ", " + rest + "}");
        return player.add(dynamic_cast<QVLayerJson1x*>(QVLayerJson::create("ui/layout.json")));
    }
};

TEST_F(FirstGeneration, NodesAreMeasuredFromTheirParentsAnchorAndFoundByExactName) {
    QVLayerJson1x* layout =
        load(node("Panel", "panel", R"("X": 300, "y": 200, "width": 200, "height": 100, "clipAble": true)",
                  image("twin",
                        R"("x": 10, "y": 20, "tag": 4, "ZOrder": -2, "colorR": 128, "scaleY": 3, "visible": true)")) +
             "," + image("twin", R"("visible": 1)") + "," + node("Sprite", "alien", {}, image("lost")));

    QVSprite* twin = layout->getSubSprite("twin");
    // Positions in the file count from the parent's anchor, half of 200 by 100 here: 10 + 100 =
    // 110 and 20 + 50 = 70.
    EXPECT_EQ(twin->getSavedPosition(), Vec2(110, 70));
    EXPECT_TRUE(twin->getTag() == 4 && twin->getSavedZOrder() == -2 && twin->getSavedScaleY() == 3);
    // The panel spans heights 200 to 300. The twin is centred at 270 and is 300 high, so only the
    // panel's clipping keeps it from showing at 310.
    EXPECT_EQ(shown({410, 290}), 0x800000);
    EXPECT_EQ(shown({410, 310}), hex(kNothing));
    // The panel and both twins count. The unknown kind is dropped together with its child, and of
    // two nodes with one name the lookup gives the first.
    ASSERT_EQ(layout->getSubNodeCount(), 3);
    EXPECT_FALSE(layout->getSubNodeByIndex(2)->isVisible()) << "only the literal true is true";

    EXPECT_FALSE(layout->findSubNode("root") || layout->findSubNode("lost") || layout->findSubNode<QVButton>("twin"));
    // The find calls fail silently, while the get calls below each report a miss, be it for a
    // wrong case or a wrong type.
    EXPECT_EQ(missingCount(), 0U);
    EXPECT_FALSE(layout->getSubNode("Twin") || layout->getSubButton("twin"));
    EXPECT_EQ(missingCount(), 2U);
}

TEST_F(FirstGeneration, ButtonsLabelsAndSkeletonsComeReadyToUse) {
    writeDoll();
    QVLayerJson1x* layout = load(
        node("Button", "go", R"("x": 100, "y": 100, "normalData": {"path": "red.png"}, "text": "no font",
             "pressedData": {"path": "green.png"}, "ignoreSize": false, "width": 60, "height": 60)") +
        "," + node("Label", "words", R"("text": "Hi", "fontSize": 30.9, "areaWidth": 300, "hAlignment": 2)") + "," +
        node("ZBSkeletonView", "doll",
             R"("x": 400, "y": 300, "ignoreSize": false, "width": 30, "height": 10,
             "customProperty": "{\"JsonFile\": \"doll.json\", \"AtlasFile\": \"doll.atlas\", \"Skin\": \"cold\",)"
             R"( \"Animation\": \"lift\", \"AniLoop\": true}")"));
    int clicks = 0;
    layout->setSubNodeOnClick("go", [&](Node*, QVTouchEvent*) { ++clicks; });
    player.press({100, 100});
    // The point is 25 and 28 away from the centre, just inside the 60 by 60 box that ignoreSize
    // false asks for.
    EXPECT_EQ(shown({125, 128}), hex(kGreen));
    player.lift();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(layout->getSubButton("go")->getTitleControl(), nullptr);

    const Label& words = *layout->getSubLabel("words");
    // The size 30.9 is cut to 30, and an area width without a height sets no dimensions.
    EXPECT_TRUE(words.getText() == "Hi" && words.getSystemFontSize() == 30 && words.getDimensions() == Size());
    EXPECT_EQ(words.getHorizontalAlignment(), HorizontalAlignment::Right);
    EXPECT_EQ(shown(kSpot), hex(kBlue));
    EXPECT_TRUE(layout->getSubSkeleton("doll")->isAnimationLoop(0));
    // The node's 30 by 10 size becomes a touch area centred on the skeleton's origin, hence -15
    // and -5.
    EXPECT_EQ(layout->getSubSkeleton("doll")->getCustomizeTouchRect(), Rect(-15, -5, 30, 10));
}

TEST_F(FirstGeneration, ListsTakeTheirChildrenAsItems) {
    const std::string corner = R"("anchorPointX": 0, "anchorPointY": 0, "width": 100, "height": 300, )";
    QVLayerJson1x* layout = load(node("ListView", "list", corner + R"("direction": 1)",
                                      image("a", R"("y": 320)") + "," + image("b", R"("y": 220)")) +
                                 "," + node("PageView", "pages", corner + R"("editorClipAble": true)", image("c")));
    QVScrollLayer* list = layout->getSubScrollLayer("list");
    EXPECT_TRUE(!list->isHScrollbox() && !list->pageMode && list->getItemCount() == 2);
    // Items are stacked from the top, whatever y the file gives: 300 less the first picture's 100
    // and half of the second's leaves 150, not 220.
    EXPECT_EQ(layout->getSubSprite("b")->getSavedPosition().y, 150);
    QVScrollLayer* pages = layout->getSubScrollLayer("pages");
    EXPECT_TRUE(pages->isHScrollbox() && pages->pageMode && pages->isClipAreaEnabled());
}

TEST_F(FirstGeneration, PicturesAreFramesOnlyWhenEverySheetHasItsPicture) {
    picture("ui/sheet.png", 64, 64, kBlue);
    write("ui/sheet.plist", "<plist><dict><key>frames</key><dict><key>red.png</key><dict><key>width</key>"
                            "<integer>8</integer><key>height</key><integer>6</integer></dict></dict></dict></plist>");
    const auto sizeWith = [&](const std::string& sheets) {
        return load(image("a"), R"("texturesPng": ["sheet.png"], "textures": )" + sheets)
            ->getSubNode("a")
            ->getContentSize();
    };
    EXPECT_EQ(sizeWith(R"(["sheet.plist"])"), Size(8, 6));
    // One of the two sheets has no picture, so the loose 100 by 100 file is used, although the
    // first case has already loaded a frame of the same name.
    EXPECT_EQ(sizeWith(R"(["sheet.plist", "more.plist"])"), Size(100, 100));
}

TEST_F(FirstGeneration, BadFilesGiveNullAndBadNodesAreDropped) {
    write("cut.json", R"({"widgetTree": {"classname")");
    EXPECT_FALSE(QVLayerJson1x::create("cut.json") || QVLayerJson::create("absent.json"));
    EXPECT_TRUE(player.logged("cut.json") && player.logged("absent.json"));

    // In turn: no skeleton data at all, a property that is not valid JSON, files that do not
    // exist, a node without options, and a number in place of a node. Each must vanish, with its
    // children, and leave its neighbour standing.
    for (const std::string& bad :
         {node("ZBSkeletonView", "bad", {}, image("below")), node("ZBSkeletonView", "bad", R"("customProperty": "{")"),
          node("ZBSkeletonView", "bad",
               R"("customProperty": "{\"JsonFile\": \"x\", \"AtlasFile\": \"y\", \"Skin\": \"s\"}")"),
          std::string(R"({"classname": "ScrollView"})"), std::string("7")})
        EXPECT_EQ(load(bad + "," + image("good"))->getSubNodeCount(), 1) << bad;
    EXPECT_TRUE(player.logged("ui/layout.json: \"bad\""));

    // When the two class names disagree, the node's own wins over the one in its options.
    QVLayerJson1x* muddled =
        load(R"({"classname": "Label", "options": {"classname": "Button", "name": "odd", "x": 5}})");
    EXPECT_EQ(muddled->getSubLabel("odd")->getPositionX(), 5);
    // A root that is not a panel builds no node of its own: its options go to the layer, and its
    // children hang directly from the layer.
    for (const char* kind : {"ImageView", "ScrollView"}) {
        write("root.json", R"({"widgetTree": )" + node(kind, "root", R"("tag": 9)", image("child")) + "}");
        QVLayerJson1x* layout = QVLayerJson1x::create("root.json");
        EXPECT_TRUE(layout->getTag() == 9 && layout->getSubNode("child")->getParent() == layout) << kind;
    }
}

// The slide has no unit time and takes 0.1 seconds a frame, so 30 frames last 3 seconds; the spin
// takes 20 * 0.05 = 1 second. The layouts below carry no action tags, so the nodes are found by
// name.
constexpr const char* kAnimations = R"("animation": {"actionlist": [
    {"name": "slide", "actionnodelist": [
        {"name": "a", "ActionTag": 1, "actionframelist": [{"frameid": 0}, {"frameid": 10, "positionx": 100, "opacity": 55},
                                                          {"frameid": 30, "positionx": 200, "tweenType": 23}]},
        {"name": "inner", "actionframelist": [{"frameid": 5, "rotation": 90}]}]},
    {"name": "spin", "loop": true, "unittime": 0.05, "actionnodelist": [
        {"name": "b", "actionframelist": [{"frameid": 0}, {"frameid": 20, "scalex": 3, "tweenType": 28}]}]}]})";

TEST_F(FirstGeneration, AnimationsFollowTheirKeys) {
    QVLayerJson1x* layout = load(image("a", {}, image("inner")) + "," + image("b"), kAnimations);
    Node* a = layout->getSubNode("a");
    EXPECT_FLOAT_EQ(layout->getAnimationDuration("slide"), 3);
    a->runAction(delay(100));
    layout->playAllAnimation();
    player.wait(0.5f);
    // Half a second is frame 5, midway between the keys at 0 and 10: x is 50, and opacity is
    // halfway from the default 255 to 55.
    EXPECT_NEAR(a->getPositionX(), 50, 0.1f);
    EXPECT_NEAR(a->getOpacity(), 155, 1);
    // A key without a position means zero from the parent's anchor, which is (50, 50) in a 100 by
    // 100 picture.
    EXPECT_TRUE(isAt(layout->getSubNode("inner")->getPosition(), {50, 50}));
    player.wait(2);
    EXPECT_GT(a->getPositionX(), 200) << "easing 23 overshoots";
    // After 2.5 seconds the looping spin is halfway through its third round, and its easing is
    // also at one half there: 1 + 2 / 2 = 2.
    EXPECT_NEAR(layout->getSubNode("b")->getScaleX(), 2, 0.05f);
    player.wait(0.6f);
    EXPECT_TRUE(!layout->isAnimationPlaying("slide") && layout->isAnimationPlaying("spin"));
    // The action left is the test's own delay, which a finished animation must not take away.
    // Stopping everything below clears that one too.
    EXPECT_EQ(a->getNumberOfRunningActions(), 1);

    layout->playAnimation("slide", true);
    layout->stopAllAnimation();
    EXPECT_EQ(a->getNumberOfRunningActions(), 0);
    EXPECT_FALSE(layout->isAnimationPlaying("spin"));
}

TEST_F(FirstGeneration, ReplacedAndRemovedNodesLeaveTableAndAnimationsSound) {
    QVLayerJson1x* layout =
        load(image("a", R"("x": 70, "tag": 3, "ZOrder": 5)", image("inner")) + "," + image("b"), kAnimations);
    QVSprite* standIn = sprite();
    player.frame();
    // Replacing with null must change nothing, or the next call would find no "a" to replace.
    layout->replaceSubNode("a", nullptr, true);
    layout->replaceSubNode("a", standIn, true);
    layout->removeSubNode("b");
    EXPECT_EQ(layout->getSubKeyByNode(standIn), "a");
    EXPECT_TRUE(standIn->getParent() == layout && standIn->getTag() == 3 && standIn->getLocalZOrder() == 5);
    EXPECT_EQ(layout->getSubNode("inner"), nullptr);
    EXPECT_EQ(layout->getSubNodeIndexByKey("b"), -1);

    layout->playAllAnimation();
    player.wait(0.5f);
    EXPECT_EQ(standIn->getPositionX(), 70);
    EXPECT_FALSE(layout->isAnimationPlaying("slide"));
}

} // namespace
} // namespace vellora
