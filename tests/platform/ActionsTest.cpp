/*
 * Checks how actions, timers and easing curves behave as time passes. Most tests start actions on
 * one shared node, let the machine advance by a set time and read the node's state. Where order or
 * number matters, callbacks add letters to a common string, which is then compared as a whole. The
 * easing test needs no machine and samples the curves directly.
 */
#include "engine/actions/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "rig/Machine.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

class Actions : public testing::Test {
protected:
    TimedAction* note(char letter) {
        return call([this, letter] { notes += letter; });
    }

    Machine machine;
    // Built from the machine, so it has to be declared after it.
    Node* node = machine.add(Node::create());
    std::string notes;
};

TEST_F(Actions, MovesAddUpWithEachOtherAndWithAFinger) {
    node->runAction(moveBy(1, {100, 0}));
    node->runAction(moveTo(0.5f, {0, 40}));
    // Starting an action moves nothing until a frame runs.
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    machine.wait(0.25f);
    // Both actions add their share to wherever the node is, so the shift survives: 100 + 0 + 7
    // gives 107 across and 0 + 40 + 7 gives 47 up. An action that wrote its own position each
    // frame would wipe out the 7.
    node->setPosition(node->getPosition() + Vec2(7, 7));
    machine.wait(1);
    EXPECT_NEAR(node->getPositionX(), 107, 0.01);
    EXPECT_NEAR(node->getPositionY(), 47, 0.01);
}

TEST_F(Actions, EndExactlyOnTheirTargetsAndDoNotDrift) {
    node->setPosition(0.1f, 1234.567f);
    // 350 counts as -10, so the way to 10 is 20 degrees forwards and not 340 back.
    node->setRotation(350);
    node->runAction(backOut(spawn(moveTo(0.37f, {333.3f, -0.7f}), scaleTo(0.2f, 0.3f), rotateTo(0.37f, 10))));
    machine.frame();
    EXPECT_GT(node->getRotation(), -10) << "turns the short way";
    EXPECT_LT(node->getRotation(), 10);
    machine.wait(0.4f);
    // Compared exactly, because an action has to finish on its target and not on a rounded sum of
    // steps.
    EXPECT_EQ(node->getPosition(), Vec2(333.3f, -0.7f));
    EXPECT_EQ(node->getScale(), 0.3f);
    EXPECT_EQ(node->getRotation(), 10);

    // One round takes 0.18 seconds and returns to its start, so 500 rounds take 90. Any rounding
    // error left by a round would add up 500 times.
    node->runAction(repeat(sequence(sineOut(moveBy(0.11f, {0, 10.1f})), jumpBy(0.07f, {0, -10.1f}, 5, 2)), 500));
    machine.wait(91);
    EXPECT_NEAR(node->getPositionY(), -0.7f, 1e-4);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(Actions, ACurveBendsTowardsControlPointsInTheParentsSpace) {
    node->setPosition(10, 10);
    node->runAction(bezierTo(1, {10, 100}, {100, 100}, {100, 10}));
    machine.wait(0.5f);
    // Halfway along, the ends weigh 1/8 each and the control points 3/8 each: (10 + 30 + 300 +
    // 100) / 8 is 55 and (10 + 300 + 300 + 10) / 8 is 77.5.
    EXPECT_LT(distanceBetween(node->getPosition(), {55, 77.5f}), 0.01f);
    machine.wait(0.6f);
    EXPECT_EQ(node->getPosition(), Vec2(100, 10));
}

TEST_F(Actions, EachInstantStepRunsOnceHoweverLongTheFrame) {
    // The sequence lasts 0.01 + 3 * 0.02 + 0.05 = 0.12 seconds. Short frames cut it into many
    // pieces, while a frame of 0.25 is longer than all of it, and the letters must be the same.
    for (const float frame : {0.004f, 0.25f}) {
        notes.clear();
        node->runAction(sequence(note('a'), delay(0.01f), repeat(sequence(note('b'), delay(0.02f)), 3),
                                 spawn(note('c'), backOut(sequence(delay(0.05f), note('d')))), delay(0), note('e')));
        for (int i = 0; i < 50; ++i)
            machine.frame(frame);
        EXPECT_EQ(notes, "abbbcde");
    }
}

TEST_F(Actions, RepeatingNothingForEverRunsOnceAFrame) {
    // The repeated action takes no time, so without a limit of one round a frame it would loop for
    // ever within the first.
    node->runAction(repeatForever(note('x')));
    machine.wait(3 * Machine::kFrame);
    EXPECT_EQ(notes, "xxx");
}

TEST_F(Actions, OvershootPassesTheTargetButOpacityClamps) {
    node->setOpacity(0);
    node->runAction(backOut(spawn(moveTo(1, {100, 0}), fadeIn(1))));
    machine.wait(0.6f);
    EXPECT_GT(node->getPositionX(), 105);
    // The same overshoot would carry the opacity beyond its highest value, so it is held at 255.
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(Actions, ACallbackMayRestartItsOwnAction) {
    // The handle keeps the action alive between the stop and the new start. The callback captures
    // it by reference, so the action does not own itself.
    Handle<Action> action;
    action = tagged(0, sequence(delay(0.1f), note('a'), call([&] {
                                    if (notes == "a") {
                                        node->stopActionByTag(0);
                                        node->runAction(action);
                                    }
                                }),
                                note('b')));
    node->runAction(action);
    machine.wait(0.15f);
    // The b of the stopped run must not follow. In the second run the notes are already "aa", so
    // it does not restart and goes on to b.
    EXPECT_EQ(notes, "a");
    machine.wait(0.1f);
    EXPECT_EQ(notes, "aab");
}

TEST_F(Actions, ACallbackMayFreeItsOwnNode) {
    const Weak<Node> watched = node;
    node->runAction(repeatForever(sequence(delay(0.1f), removeSelf(), note('x'))));
    // Due at the same moment as the removal, but on a node that is gone by then, so y is not
    // noted.
    node->runAction(sequence(delay(0.1f), note('y')));
    machine.wait(1);
    EXPECT_FALSE(watched);
    EXPECT_EQ(notes, "");
}

TEST_F(Actions, WaitOffStageAndComeBeforeUpdatesAndTimers) {
    // Keeps the node alive while it is off the stage.
    const Handle<Node> held = node;
    node->schedule("timer", 0, [&](float) { notes += 't'; });
    // Registered for the test itself and not for the node, so u goes on in each frame whatever
    // happens to the node.
    Director::instance().scheduler().scheduleUpdate(this, 0, false, [&](float) { notes += 'u'; });
    node->runAction(note('a'));
    node->removeFromParent(false);
    machine.frame();
    // Being invisible does not pause a node: this frame gives a, u and t in that order.
    machine.add(node)->setVisible(false);
    machine.frame();
    // Stops actions only, so the timer still ticks in the next frame.
    node->stopAllActions();
    machine.frame();
    // Unlike the removal with false above, this one also drops the timer, and adding the node
    // again does not bring it back.
    node->removeFromParent();
    machine.add(node);
    machine.frame();
    EXPECT_EQ(notes, "u"
                     "aut"
                     "ut"
                     "u");
}

TEST_F(Actions, TimersKeepTheirBeatAndMayRescheduleThemselves) {
    int ticks = 0;
    node->schedule("beat", 5, [&](float) { ++ticks; });
    // Scheduling under a name in use changes the interval but keeps the first callback, or ticks
    // would end up negative.
    node->schedule("beat", 0.11f, [&](float) { ticks = -1000; });
    std::function<void(float)> again = [&](float) {
        if ((notes += 'o').size() < 3)
            node->scheduleOnce("once", 0, again);
    };
    node->scheduleOnce("once", 0, again);
    machine.frame();
    EXPECT_EQ(notes, "o");
    machine.wait(11);
    EXPECT_EQ(notes, "ooo");
    // 11 seconds hold 100 beats of 0.11, so what a frame runs over has to count towards the next
    // beat.
    EXPECT_EQ(ticks, 100);
}

TEST_F(Actions, AStopOrASlowFrameIsLeftOutOfTheTime) {
    node->runAction(moveBy(1, {60, 0}));
    Director::instance().stopFrameLoop();
    machine.wait(5);
    Director::instance().startFrameLoop();
    machine.frame(0.2f);
    machine.frame(3);
    // At 60 units a second, 2 units are a thirtieth of a second. The stop and nearly all of the
    // two long frames are left out.
    EXPECT_NEAR(node->getPositionX(), 2, 0.01);
}

TEST(Easing, EveryCurveJoinsItsEndsWithoutAJump) {
    for (int curve = 0; curve <= static_cast<int>(Curve::Bounce); ++curve) {
        for (const Ease ease : {Ease::In, Ease::Out, Ease::InOut}) {
            float previous = 0;
            for (int step = 0; step <= 2000; ++step) {
                const float value = easeProgress(static_cast<Curve>(curve), ease, static_cast<float>(step) / 2000);
                // The first sample is compared with 0 and each later one with its neighbour. At
                // 2000 steps, 0.04 leaves room for steep curves but not for a jump.
                ASSERT_NEAR(value, previous, 0.04) << "curve " << curve << " at step " << step;
                previous = value;
            }
            EXPECT_EQ(previous, 1);
        }
    }
}

} // namespace
} // namespace vellora
