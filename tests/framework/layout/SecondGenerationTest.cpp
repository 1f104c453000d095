/*
 * Builds layouts in the nested Content format and checks their nodes, timelines and inner layouts.
 * writeLayout() writes a file and load() also creates it and adds it to the player, so a nested
 * file has to be written before the layout that names it is loaded. Tracks find their nodes by
 * ActionTag, and playing works on a copy of the timeline that callbacks may change. Animations run
 * at 60 frames a second and frames() advances by that measure, so most expected values can be read
 * from the key frames.
 */
#include "../Workbench.h"

#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "framework/layout/QVActionTimeline.h"
#include "framework/layout/QVLayerJson2x.h"
#include "framework/nodes/QVButton.h"
#include "framework/skeleton/QVSkeletonAnimation.h"
#include "framework/widgets/QVScrollLayer.h"

namespace vellora {
namespace {

class SecondGeneration : public Workbench {
protected:
    // Without tracks the file has no animation part at all. With them the timeline is 60 frames
    // long, and "middle" names frames 10 to 40.
    static void writeLayout(const std::string& file, const std::string& children, const std::string& tracks = {}) {
        const std::string animation = R"(, "Animation": {"Duration": 60, "Timelines": [)" + tracks + R"(]},
            "AnimationList": [{"Name": "middle", "StartIndex": 10, "EndIndex": 40}])";
        write(file, R"({"Content": {"Content": {"ObjectData": {"ctype": "GameNodeObjectData", "Children": [)" +
                        children + "]}" + (tracks.empty() ? "" : animation) + "}}}");
    }
    QVLayerJson* load(const std::string& children, const std::string& tracks = {}) {
        writeLayout("layout.json", children, tracks);
        return player.add(QVLayerJson::create("layout.json"));
    }
    void frames(int count) { player.wait(static_cast<float>(count) / 60); }
};

constexpr const char* kMover = R"({"ctype": "SpriteObjectData", "Name": "mover", "ActionTag": 3})";
// The keys make x equal to the frame number, so a position shows directly which frame is being
// played.
constexpr const char* kWalk = R"({"ActionTag": 3, "Property": "Position", "Frames": [{"FrameIndex": 0},
    {"FrameIndex": 15, "X": 15}, {"FrameIndex": 60, "X": 60}]})";

TEST_F(SecondGeneration, GeneralKeysAreCutToTwoDecimals) {
    QVLayerJson* layout = load(R"(
        {"ctype": "SpriteObjectData", "Name": "a", "Position": {"X": 12.349, "Y": -3.001}, "Rotation": 45,
         "UserData": "note", "CallBackName": "", "FileData": {"Path": "red.png"}},
        {"ctype": "Unheard"}, {"ctype": "SpriteObjectData", "Name": "ghost", "EditorOnly": true},
        {"ctype": "SpriteObjectData", "Name": "b", "LayoutOnly": true, "RotationSkewX": 30, "RotationSkewY": 30.2,
         "Children": [{"ctype": "TextObjectData", "Name": "c", "RotationSkewX": 30, "RotationSkewY": 31,
                       "HorizontalAlignmentType": "HT_Left", "CColor": {"R": 9}}]})");
    QVSprite* a = layout->getSubSprite("a");
    // Further digits are cut off, not rounded: 12.349 gives 12.34 and -3.001 gives -3.
    EXPECT_EQ(a->getPosition(), Vec2(12.34f, -3));
    EXPECT_TRUE(a->getRotation() == 45 && a->getTag() == -1 && a->getUserString() == "note" && a->isClickAble());
    // An editor-only node is not built. A layout-only node is built, but as a plain node and not
    // as a QVBase, and its children are built as well.
    EXPECT_FALSE(layout->findSubNode("ghost") || layout->findSubNode<QVBase>("b"));
    EXPECT_EQ(layout->getSubNode("b")->getLocalZOrder(), 20);
    // Skews of 30 and 30.2 are near enough to count as one rotation of 30, while the 30 and 31 of
    // the label below stay apart.
    EXPECT_EQ(layout->getSubNode("b")->getRotationY(), 30);

    const Label& c = *layout->getSubLabel("c");
    // CColor sets the colour of the text and leaves the node's own colour white.
    EXPECT_TRUE(c.getRotationY() == 31 && c.getSystemFontSize() == 14 && c.getTextColor().r == 9 &&
                c.getColor() == kWhite);
    EXPECT_EQ(c.getHorizontalAlignment(), HorizontalAlignment::Right);
    EXPECT_EQ(layout->playAllAnimation(), nullptr);
}

TEST_F(SecondGeneration, EveryKindOfNodeIsBuiltOrDropped) {
    writeDoll();
    write("puff.plist", "<plist><dict><key>picture</key><string>blue.png</string></dict></plist>");
    write("map.xml", R"(<tilemap columns="1" rows="1" tileWidth="40" tileHeight="40" picture="blue.png">
        <layer name="ground">1</layer></tilemap>)");
    QVLayerJson* layout = load(R"(
        {"ctype": "PanelObjectData", "Size": {"X": 200, "Y": 100}, "Position": {"X": 400, "Y": 300}, "ComboBoxIndex": 1,
         "AnchorPoint": {"ScaleX": 0.5, "ScaleY": 0.5}, "SingleColor": {"R": 0, "B": 0}, "FileData": {"Path": "blue.png"}},
        {"ctype": "ButtonObjectData", "Name": "go", "Size": {"X": 200, "Y": 20}, "Position": {"Y": 600},
         "DisplayState": false, "NormalFileData": {"Path": "red.png"}, "DisabledFileData": {"Path": "blue.png"}},
        {"ctype": "ListViewObjectData", "Name": "list", "DirectionType": "Vertical", "Size": {"X": 9, "Y": 9},
         "Children": [{"ctype": "ImageViewObjectData"}]},
        {"ctype": "ZBSkeletonObjectData", "Name": "doll", "JsonFile": {"Path": "doll.json"}, "Animation": "lift"},
        {"ctype": "ParticleObjectData", "Name": "puff", "FileData": {"Path": "puff.plist"}},
        {"ctype": "GameMapObjectData", "Name": "map", "FileData": {"Path": "map.xml"}},
        {"ctype": "ZBSkeletonObjectData", "Name": "bad", "Skin": "cold"}, {"ctype": "ParticleObjectData", "Name": "bad"},
        {"ctype": "GameMapObjectData", "Name": "bad"})");
    // Unlike a first generation panel, this one is placed by its anchor, so its corner is at (300,
    // 250). The missing G counts as 255, which makes it green around the blue picture in the
    // middle.
    EXPECT_EQ(shown({305, 255}), hex(kGreen));
    EXPECT_EQ(shown(kSpot), hex(kBlue));
    // The button is switched off and so shows its disabled picture, stretched to 200 by 20 from
    // the corner at (0, 600).
    EXPECT_EQ(shown({190, 610}), hex(kBlue));
    EXPECT_TRUE(layout->getSubSkeleton("doll")->isAnimationLoop(0));
    EXPECT_TRUE(!layout->getSubScrollLayer("list")->isHScrollbox() &&
                layout->getSubScrollLayer("list")->getItemCount() == 1);
    // The nodes called "bad" name no file and are dropped.
    EXPECT_TRUE(layout->getSubParticle("puff") && layout->getSubTMXTiledMap("map") && !layout->findSubNode("bad"));
}

TEST_F(SecondGeneration, ALayoutThatNestsItselfEndsInAnEmptyLayer) {
    writeLayout("inner.json",
                R"({"ctype": "ProjectNodeObjectData", "Name": "back", "FileData": {"Path": "layout.json"}})");
    QVLayerJson* layout =
        load(R"({"ctype": "ProjectNodeObjectData", "Name": "inner", "FileData": {"Path": "inner.json"}})");
    EXPECT_EQ(layout->getSubNodeCount(), 1);
    // The inner layout is built in full. Only the layout that is already being built comes back as
    // a layer without children, which ends the recursion.
    EXPECT_EQ(layout->getSubLayerJson("inner")->getSubLayerJson("back")->getChildrenCount(), 0);
}

TEST_F(SecondGeneration, TracksTweenHoldEaseAndAnnounce) {
    QVLayerJson* layout =
        load(kMover + std::string(R"(, {"ctype": "TextObjectData", "Name": "words", "ActionTag": 5})"), R"(
        {"ActionTag": 3, "Property": "Position", "Frames": [{"X": 8, "EasingData": {"Type": -1}}, {"FrameIndex": 60, "X": 68}]},
        {"ActionTag": 3, "Property": "Scale", "Frames": [{"X": 1, "EasingData": {"Type": 4}}, {"FrameIndex": 60, "X": 5}]},
        {"ActionTag": 3, "Property": "FileData", "Frames": [{"TextureFile": {"Type": "Normal", "Path": "blue.png"}}]},
        {"ActionTag": 3, "Property": "Alpha", "Frames": [{"Value": 0, "EasingData": {"Type": -1},
            "Points": [{}, {"Y": 1}, {"Y": 1}, {"X": 1, "Y": 1}]}, {"FrameIndex": 60, "Value": 200}]},
        {"ActionTag": 5, "Property": "CColor", "Frames": [{"Color": {"R": 0}, "Tween": false}, {"FrameIndex": 60}]},
        {"ActionTag": 5, "Property": "FrameEvent", "Frames": [{"FrameIndex": 7, "Value": "a"}, {"FrameIndex": 8, "Value": "b"}]})");
    Node* mover = layout->getSubNode("mover");
    // Loading already applies the keys at frame 0, before anything plays.
    EXPECT_TRUE(mover->getPositionX() == 8 && mover->getContentSize() == Size(40, 40));

    std::string events;
    layout->playAllAnimation(false, false, nullptr, [&](QVActionTimeline* copy) {
        copy->setFrameEventListener([&](const EventFrame& frame) { events += frame.event; });
    });
    // Each step covers six frames, so the events at frames 7 and 8 both fall within the second
    // step. Both must be announced, once each and in order.
    for (int step = 0; step < 5; ++step)
        player.frame(0.1f);
    EXPECT_NEAR(mover->getPositionX(), 38, 0.01f) << "a custom easing without points is linear";
    // Five steps reach frame 30, halfway. Easing 4 is quadratic there: 1 + 4 * 0.25 = 2.
    EXPECT_NEAR(mover->getScaleX(), 2, 0.01f);
    // The height of the curve through the points at one half is 3/8 + 3/8 + 1/8 = 0.875, and 200 *
    // 0.875 = 175.
    EXPECT_EQ(mover->getOpacity(), 175);
    // A key with Tween false holds its value until the next key, so red has not begun to rise.
    EXPECT_EQ(layout->getSubNode("words")->getColor().r, 0);
    frames(30);
    EXPECT_EQ(mover->getPositionX(), 68);
    EXPECT_EQ(events, "ab");
    EXPECT_EQ(layout->getNumberOfRunningActions(), 0);
}

TEST_F(SecondGeneration, RangesLoopAndCanBeCutOutOrMoved) {
    QVLayerJson* layout = load(kMover, kWalk + std::string(R"(,
        {"ActionTag": 3, "Property": "Alpha", "Frames": [{"Value": 1}, {"FrameIndex": 5, "Value": 2}]})"));
    Node* mover = layout->getSubNode("mover");
    EXPECT_EQ(layout->getAnimationDuration("middle"), 0.5f);
    layout->playAnimation("middle", false, true);
    frames(37);
    // Playing starts at frame 10 and would be at 47 by now; the range is 30 frames long, so the
    // loop has brought it back to 17.
    EXPECT_NEAR(mover->getPositionX(), 17, 0.01f);

    mover->runAction(delay(100));
    QVActionTimeline* only = layout->playAnimationOnly("middle", true);
    // Both keys of the alpha track lie before frame 10, so that whole track is left out.
    ASSERT_EQ(only->getTimelines().size(), 1U);
    // Only the key at frame 15 lies inside the range; a key on either side is needed as well to
    // tween up to its ends. The variant two lines down keeps just the inner one.
    EXPECT_EQ(only->getTimelines()[0]->getFrames().size(), 3U);
    // The "only" form also clears the node's other actions, the test's delay among them.
    EXPECT_TRUE(mover->getNumberOfRunningActions() == 0 && layout->getNumberOfRunningActions() == 1);
    EXPECT_EQ(layout->playAnimationFramesOnly("middle", true)->getTimelines()[0]->getFrames().size(), 1U);

    QVSprite* other = sprite();
    // The keys are applied as offsets from where the other sprite stands, but a position set in
    // the callback is absolute. Removing the mover changes nothing, as the copy drives the other
    // sprite.
    layout->playAnimationRelative(other, "", false, false, [](QVActionTimeline* copy) {
        copy->setKeyframePosition(1, {1, 2});
    });
    mover->removeFromParent();
    frames(15);
    EXPECT_TRUE(isAt(other->getPosition(), {1, 2}));
    frames(50);
    EXPECT_TRUE(isAt(other->getPosition(), kSpot + Vec2(60, 0)));
}

TEST_F(SecondGeneration, AnInnerPlayEndsWithTheOuterAndNeverPilesUp) {
    writeLayout("inner.json", kMover, kWalk);
    QVLayerJson* layout = load(
        R"({"ctype": "ProjectNodeObjectData", "Name": "inner", "ActionTag": 9, "FileData": {"Path": "inner.json"}})",
        R"({"ActionTag": 3, "Property": "Alpha", "Frames": [{"Value": 0}]}, {"ActionTag": 9, "Property": "ActionValue",
            "Frames": [{"FrameIndex": 50, "InnerActionType": "LoopAction", "CurrentAniamtionName": "middle"}]})");
    QVLayerJson* inner = layout->getSubLayerJson("inner");
    layout->playAllAnimation(false, true);
    frames(49);
    EXPECT_EQ(inner->getNumberOfRunningActions(), 0);
    // This makes 193 frames, so the outer loop has passed its key at 50, 110 and 170. Each pass
    // must replace the inner play, not add another.
    frames(24 + 120);
    EXPECT_EQ(inner->getNumberOfRunningActions(), 1);
    // The outer timeline leaves 10 frames after its key, which cuts the inner range of 10 to 40
    // down to 10 to 20. The last start was at 170, so 23 frames later the inner play is at 13.
    EXPECT_NEAR(inner->getSubNode("mover")->getPositionX(), 13, 1) << "it loops over frames 10 to 20";
    // The inner mover has the same ActionTag, 3, as the outer alpha track, which must not reach
    // into the nested layout.
    EXPECT_EQ(inner->getSubNode("mover")->getOpacity(), 255) << "the outer tracks stay outside";
}

} // namespace
} // namespace vellora
