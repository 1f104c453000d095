/*
 * Checks how skeleton and atlas texts are read and what pose comes out of them, without drawing
 * anything. The texts come from Puppet.h; edited() spoils one spot at a time for the tests of bad
 * input. The other tests place bones, polygons, skins and bounding boxes and compare them with
 * sums done by hand.
 */
#include "Puppet.h"
#include "skeleton/SkeletonNode.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

using namespace skeleton;

// Only the first match is replaced. If the text is not found, replace() throws, so an entry that
// no longer fits the puppet fails loudly instead of testing nothing.
std::string edited(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

TEST(SkeletonData, AnyFaultMakesTheFileUnreadable) {
    // Each pair spoils a valid file in one way: a parent that comes later, a name used twice, a
    // reference to nothing, a missing part, a property the target lacks, or bad keys. The outline
    // loses three of its five points, and two do not make a polygon.
    const std::pair<const char*, const char*> faults[] = {
        {R"("parent": "root")", R"("parent": "hand")"},
        {R"("name": "hand")", R"("name": "arm")"},
        {R"("bone": "arm")", R"("bone": "leg")"},
        {R"("shows": "hat")", R"("shows": "cap")"},
        {R"("slots")", R"("unread")"},
        {R"("bones")", R"("unread")"},
        {R"("picture": "cut")", R"("picture": "absent")"},
        {R"([[0, 0], [100, 0], [100, 100], )", "["},
        {R"("drives": "turn")", R"("drives": "alpha")"},
        {R"("drives": "turn")", R"("drives": "spin")"},
        {"[[0, 40]]", "[]"},
        {"[[0, 40]]", "[[0]]"},
        {"[[0, 40]]", "[[1, 40], [0, 0]]"},
        {R"("hold")", R"("wobble")"},
        {R"([0, "other"])", R"([0, "another"])"},
        {"}}}", ""},
    };
    // The untouched puppet must load, or the refusals below would prove nothing.
    ASSERT_TRUE(puppet::load());
    for (const auto& [from, to] : faults)
        EXPECT_FALSE(puppet::load(edited(puppet::kSkeleton, from, to))) << to;

    // The last entry puts another line in place of the size, so the region is left without one.
    for (const char* size : {"size: 4", "size: 4, x", "size: 0, 8", "rotate: true\nsize: 4, 8", "index: -1"})
        EXPECT_FALSE(Atlas::parse(edited(puppet::kAtlas, "size: 4, 8", size), "", {})) << size;
    // Thirty characters end in the middle of the first region's name, before any size.
    EXPECT_FALSE(Atlas::parse(puppet::kAtlas.substr(0, 30), "", {}));
    EXPECT_FALSE(Atlas::parse(puppet::kAtlas, "", [](const std::string&) { return Handle<Texture>(); }));
}

TEST(SkeletonPose, BonesInheritTheirParentsTransformFromTheStart) {
    Pose pose(puppet::load(puppet::kSkeleton, 0.5f));
    // No update is needed first. At scale 0.5 the arm sits at (50, 0) and the hand 12.5 along it;
    // the arm's own scale of 2 makes that 25, and its turn of 90 points it up, to (50, 25).
    const Bone& hand = *pose.findBone("hand");
    EXPECT_LT(distanceBetween(hand.worldPosition(), {50, 25}), 1e-3);
    EXPECT_LT(distanceBetween(hand.worldScale(), {2, 2}), 1e-3);
    EXPECT_NEAR(hand.worldRotation(), 90, 1e-3);
    EXPECT_EQ(pose.bounds(), Rect(-10, -20, 20, 40));
}

TEST(SkeletonPose, APolygonFollowsItsBoneAndMayBeHollow) {
    const Pose pose(puppet::load());
    // The arm maps an outline point (x, y) to (100 - 2y, 2x). So (80, 100) is (50, 10), just under
    // the notch at (50, 20), while (0, 100) is (50, 50), inside the notch and thus outside the
    // shape.
    EXPECT_TRUE(pose.polygonContains("box", {80, 100}));
    EXPECT_TRUE(pose.polygonContains("box", {-40, 10}));
    EXPECT_FALSE(pose.polygonContains("box", {0, 100}));
    EXPECT_FALSE(pose.polygonContains("box", {120, 100}));
    EXPECT_FALSE(pose.polygonContains("body", {0, 0}));
}

TEST(SkeletonPose, SkinsSwapTheirOwnAttachmentsAndLeaveOthers) {
    SkeletonNode node(puppet::load());
    Slot& hat = *node.findSlot("hat");
    Slot& body = *node.findSlot("body");
    const SharedAttachment setupBody = body.attachment;
    const auto hatOf = [&](const char* skin) { return node.getData()->findSkin(skin)->find(hat.index, "hat"); };
    EXPECT_FALSE(hat.attachment);

    const auto dress = std::make_shared<Attachment>(*setupBody);
    // A hand-made attachment belongs to no skin, so changing skins must leave it alone.
    body.attachment = dress;
    node.setSkin("a");
    EXPECT_EQ(hat.attachment, hatOf("a"));
    node.setSkin("b");
    EXPECT_FALSE(node.setSkin("unknown"));
    EXPECT_EQ(hat.attachment, hatOf("b"));
    EXPECT_EQ(body.attachment, dress);

    // A new skin replaces only what the old skin was showing; a slot emptied by hand stays empty.
    hat.attachment = nullptr;
    node.setSkin("a");
    EXPECT_FALSE(hat.attachment);

    body.alpha = 0;
    // With the skin taken off, the next one fills the slots by their setup names again, so the hat
    // returns.
    node.setSkin("");
    node.setToSetupPose();
    node.setSkin("b");
    EXPECT_EQ(hat.attachment, hatOf("b"));
    EXPECT_EQ(body.attachment, setupBody);
    EXPECT_EQ(body.alpha, 1);
}

TEST(SkeletonPose, TheBoundingBoxHoldsThePicturesShownInTheParentsSpace) {
    SkeletonNode node(puppet::load());
    node.setSkin("b");
    node.setPosition(500, 300);
    EXPECT_EQ(node.getContentSize(), Size());
    // The hat's full picture spans -40 to 40 by 20 to 180, but only the quarter from 0 to 40 by 20
    // to 100 was kept. Joined with the body, -20 to 20 by -40 to 40, that gives 60 x 140 from
    // (-20, -40).
    EXPECT_EQ(node.getBoundingBox(), Rect(480, 260, 60, 140));
    node.setScale(-2, -1);
    EXPECT_EQ(node.getBoundingBox(), Rect(420, 200, 120, 140));

    node.findSlot("hat")->attachment = node.findSlot("body")->attachment = nullptr;
    EXPECT_EQ(node.getBoundingBox(), Rect(500, 300, 0, 0));
}

} // namespace
} // namespace vellora
