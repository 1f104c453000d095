/*
 * Drives the shared director's input much as a person would and checks who hears of it, in what
 * order and how often. The listeners append letters to one string, so a single comparison proves
 * both the order of delivery and that nobody else was called. The player supplies touches, keys
 * and frames, and the dispatcher hands them to listeners that have a fixed priority or belong to a
 * node. The last test asks the same of named notifications.
 */
#include "engine/input/EventDispatcher.h"
#include "engine/input/NotificationCenter.h"
#include "engine/input/TouchInput.h"
#include "engine/scene/Director.h"
#include "rig/Player.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

class Input : public testing::Test {
protected:
    /// Claims every touch, and notes its letter at the beginning and the capital at the end.
    TouchListener* listener(char letter) {
        auto* listener = autoNew<TouchListener>();
        // The comma expression appends the letter and then yields true, and that true is what
        // claims the touch.
        listener->onBegan = [this, letter](const Touch&) { return (notes += letter), true; };
        // For 'g' this gives 'g' - 'a' + 'A' = 'G', so the letter has to be a lower-case one.
        listener->onEnded = [this, letter](const Touch&) { notes += static_cast<char>(letter - 'a' + 'A'); };
        return listener;
    }

    Node* listeningNode(char letter, Node& parent, int z) {
        Node* node = Node::create();
        parent.addChild(node, z);
        // Tied to a node, the listener takes its turn from where the node is drawn and needs no
        // priority number.
        events.addListener(listener(letter), node);
        return node;
    }

    std::string notes;
    Player player;
    EventDispatcher& events = Director::instance().events();
    TouchInput& touches = Director::instance().touches();
};

// Negative priorities come first (a at -200, b at -1), then the nodes from front to back, then
// positive ones (i at 5). Among the nodes, c leads through its global z of 1 despite its local -9,
// d was added after f, e lies over its parent f and g under it, and h is last with -1. Being
// invisible does not keep e from hearing the touch.
TEST_F(Input, TouchesGoFromFrontToBackBetweenTheFixedPriorities) {
    events.addListenerWithPriority(listener('i'), 5);
    listeningNode('c', player.scene(), -9)->setGlobalZOrder(1);
    Node* parent = listeningNode('f', player.scene(), 0);
    listeningNode('g', *parent, -1);
    listeningNode('e', *parent, 0)->setVisible(false);
    listeningNode('d', player.scene(), 0);
    listeningNode('h', player.scene(), -1);
    events.addListenerWithPriority(listener('b'), -1);
    events.addListenerWithPriority(listener('a'), -200);
    player.press({1, 1});
    EXPECT_EQ(notes, "abcdefghi");
}

TEST_F(Input, WhatIsSwallowedReachesNobodyElse) {
    TouchListener* greedy = listener('g');
    greedy->swallows = true;
    // This replaces the noting onBegan, so the greedy listener writes no 'g', while its onEnded
    // still writes 'G'.
    greedy->onBegan = [](const Touch& touch) { return touch.id == 0; };
    events.addListenerWithPriority(greedy, -1);
    listeningNode('n', player.scene(), 0);
    auto* all = autoNew<MultiTouchListener>();
    all->onBegan = [&](const Touches& rest) { notes += std::to_string(rest.at(0).id); };
    events.addListenerWithPriority(all, -5);

    // Finger 3 becomes touch 0 and is swallowed, even before the multi-touch listener with its
    // lower priority of -5. Finger 2 becomes touch 1, is refused by the greedy one and so yields
    // "n1".
    player.press({1, 1}, 3);
    player.press({9, 9}, 2);
    player.lift(3);
    player.press({1, 1}, 4);
    EXPECT_EQ(notes, "n1G") << "and the freed id 0 is used again";
}

TEST_F(Input, NothingBeginsInTheBarsAroundThePictureButAFingerMayLeaveIt) {
    events.addListenerWithPriority(listener('a'), -1);
    const Size frame = Director::instance().winSize();
    for (const Vec2 outside : {Vec2(-1, 100), Vec2(frame.width + 1, 100), Vec2(100, -1), Vec2(100, frame.height + 1)})
        player.tap(outside);
    EXPECT_EQ(notes, "");
    // The far corner itself still belongs to the picture, and a touch begun there is followed to
    // its end 300 beyond the edge.
    player.press({frame.width, frame.height});
    player.moveTo({frame.width + 300, 100});
    player.lift();
    EXPECT_EQ(notes, "aA");
}

TEST_F(Input, ListenersAndNodesMayComeAndGoDuringAnEvent) {
    Node* doomed = listeningNode('d', player.scene(), 0);
    Node* killer = player.add(Node::create());
    TouchListener* first = listener('k');
    // The killer was added after the doomed node and hears the touch first. It then removes its
    // own node while its callback is running, so neither 'K' nor 'd' may follow, and the new 'n'
    // has to wait for the next tap.
    first->onBegan = [&](const Touch&) {
        doomed->removeFromParent();
        killer->removeFromParent();
        listeningNode('n', player.scene(), -1);
        return true;
    };
    events.addListener(first, killer);
    player.frame();
    player.tap(Vec2(1, 1));
    EXPECT_EQ(notes, "");
    player.tap(Vec2(1, 1));
    EXPECT_EQ(notes, "nN");
}

TEST_F(Input, MovesComeOnceAFrameInStepsAFingerCouldMake) {
    std::vector<float> steps;
    TouchListener* follower = listener('f');
    follower->onMoved = [&](const Touch& touch) { steps.push_back(touch.delta().x); };
    follower->onCancelled = [&](const Touch&) { notes += 'x'; };
    events.addListenerWithPriority(follower, 1);

    player.press({0, 0});
    // The moves to 10 and to 30 fall into one frame and arrive as a single step of 30.
    touches.move(0, {10, 0});
    player.moveTo({30, 0});
    player.frame();
    // The remaining 240 are still waiting when the finger lifts, so they are delivered before the
    // end, as three steps of 80.
    touches.move(0, {270, 0});
    player.lift();
    EXPECT_EQ(steps, std::vector<float>({30, 80, 80, 80}));

    player.press({0, 0});
    // Cancelling ends the touch with 'x', and the lift that follows adds no 'F'.
    touches.cancelAll();
    player.lift();
    EXPECT_EQ(notes, "fFfx");
}

TEST_F(Input, KeysReachEveryListenerOnTheStageFromTheTopUntilOneSwallows) {
    const auto keyListener = [&](char letter, Node* node) {
        auto* listener = autoNew<KeyListener>();
        listener->onReleased = [this, letter](Key) { notes += letter; };
        events.addListener(listener, node);
        return listener;
    };
    // The handle keeps the node alive although no parent holds it.
    const Handle<Node> offStage = Node::create();
    keyListener('o', offStage);
    keyListener('a', player.add(Node::create()));
    Node* dialog = player.add(Node::create(), 1);
    Node* button = Node::create();
    dialog->addChild(button);
    keyListener('c', button);
    // It was added after 'a' and is asked before it, so by swallowing the key it keeps 'a' silent
    // both times.
    keyListener('b', player.add(Node::create()))->swallows = true;

    player.pressKey(Key::Back);
    dialog->removeFromParent();
    player.pressKey(Key::Back);
    EXPECT_EQ(notes, "cb"
                     "b");
}

TEST_F(Input, NotificationsAreReentrantAndSkipWhoHasLeft) {
    NotificationCenter& center = Director::instance().notifications();
    int first = 0;
    int second = 0;
    center.addObserver(&first, "ping", [&](void*) {
        // The second observer is removed while the post that would reach it is still under way.
        // The count then lets just the first call post again, which ends the recursion at 2.
        center.removeAllObservers(&second);
        if (++first == 1)
            center.post("ping");
    });
    center.addObserver(&second, "ping", [&](void*) { ++second; });
    center.post("ping");
    center.removeObserver(&first, "ping");
    center.post("ping");
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);
}

} // namespace
} // namespace vellora
