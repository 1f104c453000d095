/*
 * Checks the utility functions, largely through tables of inputs and the results they must give.
 * Text, file names, angles and curves are tested on their own, while clicks, delayed work, files,
 * screen units and nodes use the workbench with its clock, data folder and scene. Many rows hold
 * empty, short, oversized or damaged input, whose results are fixed here too.
 */
#include "../Workbench.h"

#include "engine/scene/View.h"
#include "framework/utils/QVUtils.h"

#include <limits>

namespace vellora {
namespace {

using U = QVUtils;
using Texts = std::vector<std::string>;

TEST(Texts, NumbersArePaddedAndNeverCut) {
    // The width is a minimum and includes the minus sign, so -5 in three places is -05. From 10 on
    // the padding is spaces, and a negative width pads on the right.
    const std::tuple<int, int, const char*> cases[] = {
        {7, 3, "k007"}, {123, 2, "k123"}, {5, 0, "k5"}, {-5, 3, "k-05"}, {5, 10, "k         5"}, {5, -3, "k5  "},
    };
    for (const auto& [n, digits, expected] : cases)
        EXPECT_EQ(U::stringAddInt("k", n, digits), expected);
    EXPECT_EQ(U::createFileName("100%s", 5, 3, "%n.jpg"), "100%s005%n.jpg");
    EXPECT_EQ(U::createFileNameSuffix("f", 1, 2, 2), "f01-02.png");
    EXPECT_EQ(U::createFileList("item", 2, 9, 2), (Texts{"item09.png", "item10.png"}));
}

TEST(Texts, ListsAreSplitAndParsed) {
    // Any one of the given characters separates. Empty pieces in the middle and at the end are
    // dropped, but a leading one is kept.
    const std::pair<const char*, Texts> texts[] = {
        {"a,,b,", {"a", "b"}}, {",a", {"", "a"}}, {"", {""}}, {"a b,c", {"a", "b", "c"}}};
    for (const auto& [text, expected] : texts) {
        Texts pieces;
        U::split(text, ", ", pieces);
        EXPECT_EQ(pieces, expected) << text;
    }
    // An empty entry reads as 0 and ends the list, so the 2 in the last row is not reached.
    const std::pair<const char*, std::vector<int>> lists[] = {
        {"1,-23, 4", {1, -23, 4}}, {"", {}}, {"7,", {7}}, {"1,,2", {1, 0}}};
    for (const auto& [text, expected] : lists) {
        std::vector<int> numbers;
        U::parseIntString(text, numbers);
        EXPECT_EQ(numbers, expected) << text;
    }
    // The first and last characters are dropped unseen, so "12,30" becomes "2,3". Without a comma
    // the point keeps its old value, here (8, 9).
    const std::pair<const char*, Vec2> positions[] = {
        {"{12.5, -30}", {12.5f, -30}}, {"12,30", {2, 3}}, {"{10}", {8, 9}}, {",", {0, 0}}};
    for (const auto& [text, expected] : positions) {
        Vec2 point(8, 9);
        U::parsePositionCString(text, point.x, point.y);
        EXPECT_EQ(point, expected) << text;
    }
    // A part above 255 wraps round: 257 - 256 = 1. With fewer than three parts the colour is
    // black.
    EXPECT_EQ(U::parseColorString("257|128|3"), (Color{1, 128, 3}));
    EXPECT_EQ(U::parseColorString("255|9"), kBlack);
}

TEST(Texts, ReplacingAlwaysEnds) {
    EXPECT_EQ(U::replace("a.png.png", ".png", "_b"), "a_b.png");
    // What a replacement leaves is searched again, so four slashes end as one. That must not
    // happen when the new text contains the old, as in the next case, or it would grow for ever.
    EXPECT_EQ(U::replaceAll("a////b", "//", "/"), "a/b");
    EXPECT_EQ(U::replaceAll("aba", "a", "aa"), "aabaa");
    EXPECT_EQ(U::replaceAll("ab", "", "x"), "ab");
}

TEST(FileNames, SuffixesChangeOnlyTheFilesOwnName) {
    // The last separator counts, and only behind the last slash. A name without an extension keeps
    // its suffix, and adding one replaces the suffix already there.
    const std::pair<std::string, const char*> cases[] = {
        {U::removeFileSuffix("my_menu_btn.png", "_"), "my_menu.png"},
        {U::removeFileSuffix("my_art/menu.png", "_"), "my_art/menu.png"},
        {U::removeFileSuffix("menu.v_2", "_"), "menu.v"},
        {U::removeFileSuffix("menu_btn", "_"), "menu_btn"},
        {U::addFileSuffix("menu_closed.png", "_", "opened"), "menu_opened.png"},
        {U::addFileSuffix("menu.png", "_", 3), "menu_3.png"},
        {U::getFileName("game/json/p005.json"), "p005.json"},
        {U::getEffectKeyByFileName("a.b/pop"), "pop"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    EXPECT_EQ(U::getFileNameNo("pic/12.png"), 12);
    EXPECT_EQ(U::getFileNameNo("12.png"), -1);
}

TEST(Angles, DirectionsRunAnticlockwiseFromTheRight) {
    const std::pair<Vec2, float> directions[] = {{{1, 0}, 0},    {{1, 1}, 45},   {{0, 1}, 90},
                                                 {{-1, 1}, 135}, {{-1, 0}, 180}, {{-1, -1}, 225},
                                                 {{0, -1}, 270}, {{1, -1}, 315}, {{0, 0}, 180}};
    for (const auto& [point, degrees] : directions)
        EXPECT_NEAR(U::twoPointDegreeNormal(point, {0, 0}), degrees, 0.001f);
    // The smaller of the two gaps, without a sign: from 350 to 10 it is 20 across zero, not 340.
    EXPECT_EQ(U::subDegree(10, 350), 20);
    EXPECT_EQ(U::subDegree(0, 90), 90);
}

TEST(Curves, AreSampledByTheirEstimatedLength) {
    U::Points points;
    // Evenly spaced control points make x grow evenly, so the last of 12 points lies at 11/12 of
    // the way: the end itself is left out.
    U::getPointVector(points, {0, 0}, {100.0f / 3, 0}, {200.0f / 3, 0}, {100, 0}, 7, 10);
    ASSERT_EQ(points.size(), 12U);
    EXPECT_NEAR(points.back().x, 100 * 11.0f / 12, 0.01f);

    // As a damaged file may have them.
    const float nowhere = std::numeric_limits<float>::quiet_NaN();
    // The huge curve is cut off at the limit. NaN compares false with any limit, so it needs its
    // own answer, which is no points.
    for (const auto& [far, most] : {std::pair{Vec2(6.7e12f, 0), U::kMostCurvePoints}, {Vec2(nowhere, 0), 0.0f}}) {
        points.clear();
        U::getPointVector(points, {0, 0}, {1, 1}, {5, 9}, far, 1, 10);
        EXPECT_EQ(points.size(), static_cast<size_t>(most));
    }
}

using Utils = Workbench;

TEST_F(Utils, AClickIsRefusedUntilTheTimeSinceTheLastAcceptedOneHasPassed) {
    EXPECT_TRUE(U::canClick("a", 3000));
    player.skipTime(2);
    EXPECT_FALSE(U::canClick("a", 3000));
    EXPECT_TRUE(U::canClick("b", 3000));
    // Exactly 3000 ms is still too early; one more millisecond is needed. Each key has its own
    // clock.
    player.skipTime(1);
    EXPECT_FALSE(U::canClick("a", 3000));
    player.skipTime(0.001f);
    EXPECT_TRUE(U::canClick("a", 3000));
}

TEST_F(Utils, DelayedWorkRunsOnceEvenInAnotherScene) {
    std::string calls;
    U::delayExecute(0.5f, [&](float) { calls += 'b'; });
    // Even a delay of 0 does not run within the call. The other one falls due after the 0.2 s
    // change of scene and must survive it.
    U::delayExecute(0, [&](float) { calls += 'a'; });
    Scene* next = Scene::create();
    U::showScene(next, 0.2f);
    EXPECT_EQ(calls, "");
    player.wait(0.4f);
    EXPECT_EQ(calls, "a");
    player.wait(2);
    EXPECT_EQ(calls, "ab");
    EXPECT_EQ(&player.scene(), next);
}

TEST_F(Utils, AFailedCopyLeavesTheDestinationAlone) {
    const std::string copy = U::getWritableFolderPath("a/b") + "copy";
    EXPECT_EQ(copy, dataFolder() + "a/b/copy");
    write("source", "bytes");
    EXPECT_TRUE(U::copyFile("source", copy));
    // A missing source must be noticed before the destination is opened for writing, which would
    // empty it. Copying a file onto itself carries the same danger.
    EXPECT_FALSE(U::copyFile("missing", copy));
    EXPECT_FALSE(U::copyFile("source", copy + "/no/folder"));
    EXPECT_TRUE(U::copyFile(copy, copy));
    EXPECT_EQ(Files::instance().read(copy), "bytes");
    EXPECT_EQ(U::deleteFile(copy), 0);
    EXPECT_FALSE(U::fileExists(copy));
}

TEST_F(Utils, DesignUnitsBecomePixelsBetweenTheBars) {
    // The scale is 2 and 20 pixels of width are left over. Start ignores them, the viewport begins
    // after half of them, and End adds them all: 200, 210 and 220.
    Director::instance().view().setWindowSize({2752, 1536});
    EXPECT_EQ(U::design2RuntimeX(100, QVAlignment::Viewport), 210);
    EXPECT_EQ(U::design2RuntimeX(100, QVAlignment::Start), 200);
    EXPECT_EQ(U::design2RuntimeX(100, QVAlignment::End), 220);
    EXPECT_EQ(U::runtime2DesignH(200), 100);
}

TEST_F(Utils, ChangingAnAnchorKeepsTheNodeInPlace) {
    QVSprite* parent = sprite();
    parent->setScale(2, 3);
    QVSprite* node = sprite({10, 20}, "green.png", parent);
    node->setScale(0.5f, 2);
    EXPECT_EQ(U::getNodeToWorldScale(node), Vec2(1, 6));

    const Rect box = U::calculateAABBInWorld(node);
    U::setNodeAnchorPoint(node, {0, 1});
    // The null ends the list: the parent after it, 200 wide, would widen the box if it counted.
    EXPECT_EQ(U::combineAABBInWorld({node, nullptr, parent}), box);
    node->setRotation(30);
    const Vec2 corner = node->convertToWorldSpace({0, 0});
    U::setNodeAnchorPoint2(node, {1, 0.2f});
    EXPECT_TRUE(isAt(node->convertToWorldSpace({0, 0}), corner));
}

TEST_F(Utils, ASearchPrefersAChildToAnEarlierGrandchild) {
    // Its parent joins the scene before child does, so a depth-first search would meet this node
    // first.
    QVSprite* grandchild = sprite(kSpot, "red.png", sprite());
    grandchild->setTag(7);
    grandchild->setName("gem_1");
    QVSprite* child = sprite();
    child->setTag(7);
    EXPECT_EQ(U::findChildByTag(&player.scene(), 7), child);
    EXPECT_EQ(U::findChildByNameStartWith(&player.scene(), "gem"), grandchild);
    EXPECT_EQ(U::findChildByTag(&player.scene(), 8), nullptr);
}

} // namespace
} // namespace vellora
