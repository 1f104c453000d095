/*
 * Checks the kit's helpers for searching, pictures, sprites, actions and clip queues. Each test
 * makes a machine of its own, puts nodes into its scene, lets time pass with wait() or frame(),
 * and then compares positions, pixels or states with values worked out by hand. childOf() and
 * isAt() serve for building small trees and for comparing places with a little tolerance.
 */
#include "engine/actions/Actions.h"
#include "engine/nodes/DrawNode.h"
#include "framework/skeleton/QVSkeletonAnimation.h"
#include "game/kit/FQActions.h"
#include "game/kit/FQBase.h"
#include "game/kit/FQUtility.h"
#include "game/kit/UTLocation.h"
#include "game/kit/UTPictures.h"
#include "game/kit/UTSprite.h"
#include "rig/Folders.h"
#include "rig/Machine.h"
#include "rig/Pixels.h"

#include <set>

namespace vellora {
namespace {

// Returns the new child, so calls can be nested to go a level deeper.
Node* childOf(Node* parent, Vec2 position, int tag = Node::kNoTag) {
    Node* node = Node::create();
    node->setPosition(position);
    parent->addChild(node, 0, tag);
    return node;
}

// Compares positions within the parent, not in the world, and allows for the rounding of actions
// that move in steps.
bool isAt(const Node* node, Vec2 position) {
    return distanceBetween(node->getPosition(), position) < 0.1f;
}

TEST(KitUtility, SearchesDepthFirstAndMeasuresInTheWorld) {
    Machine machine;
    Node* root = &machine.scene();
    // In the world this node is at (30, 0), 30 from the origin; its own position alone would make
    // it 70.
    Node* grandchild = childOf(childOf(root, {100, 0}), {-70, 0}, 7);
    Node* second = childOf(root, {0, 30}, 7);
    const Node* origin = childOf(root, {0, 0});
    // The deeper node is found first, since its branch comes before the second child of the root.
    EXPECT_EQ(FQUtility::ChildrenByTag(root, 7), grandchild);
    // Both candidates are 30 away, so the earlier in the list wins. The limit itself is excluded:
    // 31 lets them in, 30 does not.
    EXPECT_EQ(FQUtility::DistanceShortest(origin, {grandchild, second}, 31), grandchild);
    EXPECT_EQ(FQUtility::DistanceShortest(origin, {grandchild, second}, 30), nullptr);
    // The null ends the list, so "b" is dropped.
    EXPECT_EQ(FQUtility::ToVector({"a", nullptr, "b"}), std::vector<std::string>{"a"});
    EXPECT_FALSE(Rect(0, 0, 1366, 768).contains(UTLocation::RandomPositionOutWin(5, 5, RPOW::Any)));
}

TEST(KitUtility, AnOffsetPathEndsBesideTheOriginal) {
    Machine machine;
    const auto endOfPath = [&](Vec2 offset) {
        const auto path = FQUtility::readBezierActionPlist("game/03_minigame/P007/p007fly.plist", 0.1f, offset, false);
        Node* node = machine.add(Node::create());
        node->runAction(sequence(std::vector<TimedAction*>(path.at(0).begin(), path.at(0).end())));
        machine.wait(1);
        return node;
    };
    // Each call runs its own node along the path, so it does not matter which of the two the
    // compiler evaluates first.
    EXPECT_TRUE(isAt(endOfPath({10, -20}), endOfPath({0, 0})->getPosition() + Vec2(10, -20)));
}

TEST(KitPictures, CapturesAndHalvesAreUpright) {
    Machine machine;
    Sprite* sprite = Sprite::create(savePicture("quarters.png", quartersImage(40, 40)));
    sprite->setPosition(500, 500);
    // Captured at twice its size, the picture of 40 covers 80 x 80 from the corner, with its
    // quarters meeting at (40, 40).
    machine.add(spriteAt({0, 0}, UTTexture2D::createTexture2D(sprite, 2)));
    Sprite* bottom = machine.add(UTSprite::SplitSprite(sprite, false)[1]);
    bottom->setPosition(220, 10);
    DrawNode* bar = machine.add(DrawNode::create());
    bar->setPosition(300, 0);
    bar->setContentSize({100, 20});
    // One part of four on a bar 100 wide fills 25, so the colour changes at x = 325, between the
    // two points sampled below.
    UTDrawNode::DrawSimpleBar(bar, 1, 4, ink::kRed, ink::kWhite, ink::kBlue);

    // Capturing and splitting must leave the sprite where it was.
    EXPECT_EQ(sprite->getPosition(), Vec2(500, 500));
    EXPECT_TRUE(shows(machine.draw(), {{30, 50, ink::kRed},
                                       {50, 30, ink::kWhite},
                                       {210, 10, ink::kBlue},
                                       {230, 10, ink::kWhite},
                                       {320, 10, ink::kRed},
                                       {330, 10, ink::kBlue}}));
}

TEST(KitPictures, AFlipBookEndsAtItsFirstGap) {
    Machine machine;
    for (const char* name : {"run_0.png", "run_1.png", "run_3.png"})
        savePicture(name, quartersImage(4, 4));
    // Frames 0 and 1 count; without a frame 2, the search never gets to frame 3.
    EXPECT_EQ(UTFrameAnimation::GetAnimation(scratchFolder() + "run").size(), 2U);
}

TEST(KitSprites, AMoveableCopyHasItsChildrenAndFindsItsWayBack) {
    Machine machine;
    const std::string file = savePicture("quarters.png", quartersImage(40, 40));
    QVSprite* source = QVSprite::create(file);
    source->addChild(QVSprite::create(file), -2, 5);
    // The source sits at the origin of a parent at (100, 100). The copy goes straight into the
    // scene, so its way back must lead to the source's place in the world.
    childOf(&machine.scene(), {100, 100})->addChild(source);
    QVSprite* copy = machine.add(UTSprite::cloneMoveableQVSprite(source, true));
    EXPECT_EQ(copy->getChildByTag(5)->getLocalZOrder(), -2);

    copy->setPosition(400, 400);
    FQBase::restoreSpriteState(copy, 0.3f);
    UTSprite::fadeOutExcept(0.3f, copy, 5);
    // The copy cannot be dragged while it flies home; that returns once the 0.3 seconds are over.
    EXPECT_FALSE(copy->isMoveAble());
    machine.wait(0.4f);
    EXPECT_TRUE(isAt(copy, {100, 100}));
    EXPECT_TRUE(copy->isMoveAble());
    EXPECT_EQ(copy->getOpacity(), 0);
    EXPECT_EQ(copy->getChildByTag(5)->getOpacity(), 255);
}

TEST(KitActions, AnOvalGoesRoundANodeThatMoves) {
    Machine machine;
    Node* sun = childOf(&machine.scene(), {100, 100});
    Node* planet = machine.add(Node::create());
    planet->runAction(FQActionOval::creat(1, 50, 30, sun));
    machine.wait(0.25f);
    // The 50 is half the long axis and the 30 the distance from centre to focus, so half the short
    // axis is 40, the root of 50 x 50 - 30 x 30. A quarter of the round is the top: 100 + 40.
    EXPECT_TRUE(isAt(planet, {100, 140}));
    sun->setPosition(200, 100);
    machine.wait(0.25f);
    // The centre is read again as the sun moves: half way round is 200 + 50.
    EXPECT_TRUE(isAt(planet, {250, 100}));
}

TEST(KitActions, ARotatingMoveFacesItsWayAndATraceKeepsChasing) {
    Machine machine;
    Node* hare = machine.add(Node::create());
    Node* hound = childOf(&machine.scene(), {0, -100});
    FQActionRotating* run = FQActionRotating::create(moveBy(0.5f, {0, 100}));
    run->setOffsetRotate(10);
    // Keeps the action alive after the node has finished with it, so that its state can still be
    // asked.
    const Handle<FQActionRotating> held = run;
    hare->runAction(run);
    hound->runAction(FQTrace::create(2, hare));
    machine.wait(0.5f);
    EXPECT_TRUE(held->isInnerDone());
    // Facing straight up is -90, and the offset adds 10.
    EXPECT_NEAR(hare->getRotation(), -80, 0.01f);
    // The hound covers 60 in half a second, a step of 2 in each of 30 frames.
    EXPECT_TRUE(isAt(hound, {0, -40}));
    machine.wait(2);
    EXPECT_TRUE(isAt(hound, {0, 100}));
    // Having caught up, the trace goes on running; it does not end by itself.
    EXPECT_EQ(hound->getNumberOfRunningActions(), 1);
}

TEST(KitActions, AShakeKeepsToItsAxisAndEndsWhereItBegan) {
    Machine machine;
    Node* node = childOf(&machine.scene(), {10, 10});
    node->runAction(FQShake::create(1, 2, shakeMode::Horizontal));
    std::set<std::pair<float, float>> places;
    // At 60 frames a second this outlasts the shake of one second, so the return to the start is
    // seen too.
    for (int frame = 0; frame < 70; ++frame) {
        machine.frame();
        places.emplace(node->getPositionX(), node->getPositionY());
    }
    // A strength of 2 gives whole offsets from -2 to 1; the upper end is left out, and y never
    // changes.
    EXPECT_EQ(places, (decltype(places){{8, 10}, {9, 10}, {10, 10}, {11, 10}}));
    EXPECT_TRUE(isAt(node, {10, 10}));
}

TEST(KitClipQueue, StandsInForItsTargetUntilTheLastEntry) {
    Machine machine;
    Node* target = childOf(&machine.scene(), {100, 100});
    auto* standIn = FQSkeletonAnimationHelper::createWithFileAndTarget(
        "game/skeleton/butterfly/butterfly.json", "game/skeleton/butterfly/butterfly.atlas", target);
    std::vector<std::string> finished;
    standIn->setOnEntryFinished([&](FQSkeletonAnimationHelper*, const std::string& name) { finished.push_back(name); });
    standIn->setOnQueueFinished([&] { finished.emplace_back("end"); });
    // With an empty queue there is nothing to play, and the call says so.
    EXPECT_FALSE(standIn->playAnimation());

    standIn->addAnimationToQueue("aniButterfly", 3);
    standIn->addActionToQueue(moveBy(3, {50, 0}));
    standIn->addAnimationToQueue("aniIdle");
    EXPECT_TRUE(standIn->playAnimation());
    machine.wait(2.9f);
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(standIn->isVisible() && !target->isVisible());
    machine.wait(12);
    // A clip is reported by its name once, after all its repeats, while an action goes by a
    // general name.
    EXPECT_EQ(finished, (std::vector<std::string>{"aniButterfly", "FiniteTimeAction", "aniIdle", "end"}));
    EXPECT_TRUE(target->isVisible() && !standIn->isVisible());
    EXPECT_TRUE(isAt(target, {150, 100}));

    standIn->playAnimation("aniButterfly", 3);
    standIn->stopAnimation();
    machine.wait(5);
    EXPECT_TRUE(target->isVisible());
    // Stopping brings the target back but reports neither an entry nor the end; the long wait
    // would let a late report show up.
    EXPECT_EQ(finished.size(), 4U);
}

} // namespace
} // namespace vellora
