/*
 * Checks the life of scenes and the geometry of what stands in them. The first tests let scenes
 * write a diary of their life-cycle calls and compare it after chosen frames, since a change of
 * scene waits for the next frame or for a fade. The later ones map points between a node, the
 * world and the window and compare them with values worked out by hand.
 */
#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "rig/Player.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

/// Writes its name and + (enter), ! (end of transition), - (exit) or ~ (clean-up) into a diary.
class Diarist : public Scene {
public:
    Diarist(char name, std::string& diary) : m_name(name), m_diary(diary) {}

    // Writing before the call to the base class puts a parent ahead of its children in the diary.
    // The hook runs after that call, when the children present so far have entered.
    void onEnter() override {
        write('+');
        Scene::onEnter();
        if (afterEnter)
            afterEnter();
    }
    void onEnterTransitionDidFinish() override {
        write('!');
        Scene::onEnterTransitionDidFinish();
    }
    void onExit() override {
        write('-');
        Scene::onExit();
    }
    void cleanup() override {
        write('~');
        Scene::cleanup();
    }

    std::function<void()> afterEnter;

private:
    void write(char event) { m_diary += {m_name, event}; }

    char m_name;
    std::string& m_diary;
};

class Scenes : public testing::Test {
protected:
    Diarist* diarist(char name) { return autoNew<Diarist>(name, diary); }
    // Empties the diary as it hands it over, so each comparison sees just what happened since the
    // last one.
    std::string takeDiary() { return std::exchange(diary, ""); }

    // Declared before the player and so destroyed after it: a scene that writes while the player
    // is torn down still finds its diary.
    std::string diary;
    Player player;
    Director& director = Director::instance();
};

TEST_F(Scenes, EveryEntryComesBeforeAnyEndOfTransitionAndEachComesOnce) {
    Diarist* scene = diarist('s');
    scene->addChild(diarist('a'));
    // A child added in the middle of the entry enters at once, but its end of transition waits for
    // the common round, where it must not come twice.
    scene->afterEnter = [&] { scene->addChild(diarist('b')); };
    director.replaceScene(scene);
    EXPECT_EQ(takeDiary(), "");
    player.frame();
    EXPECT_EQ(takeDiary(), "s+a+b+s!a!b!");

    // False leaves out the clean-up, hence no '~' for a and b. The scene is already running, so c
    // gets its entry and its end of transition at once.
    scene->removeAllChildren(false);
    scene->addChild(diarist('c'));
    EXPECT_EQ(takeDiary(), "a-b-c+c!");

    director.replaceScene(diarist('t'));
    player.frame();
    // The old scene has left and been cleaned up, parent before child, before the new one enters.
    EXPECT_EQ(takeDiary(), "s-c-s~c~t+t!");
}

TEST_F(Scenes, AFadeVeilsTheChangeDropsInputAndMayBeOverridden) {
    Node* mover = player.add(ColorLayer::create(kBlack));
    mover->runAction(moveBy(10, {-10, 0}));
    int taps = 0;
    auto* listener = autoNew<TouchListener>();
    // The count converts to true from the first tap on, so the touch is claimed.
    listener->onBegan = [&](const Touch&) { return ++taps; };
    director.events().addListenerWithPriority(listener, 1);

    director.replaceSceneWithFade(diarist('a'), 2, kWhite);
    player.wait(0.5f);
    // A fade of 2 seconds spends the first one covering the old scene. After 0.5 seconds the white
    // veil over black is half opaque, near 127, and the old scene still moves, by about -0.5.
    EXPECT_NEAR(player.pixelAt({50, 50}).r, 125, 8);
    EXPECT_LT(mover->getPositionX(), -0.4f);
    player.tap(Vec2(50, 50));
    EXPECT_EQ(taps, 0);

    // The second fade takes the place of the first, so scene a never enters and the diary starts
    // with b. With 1 second in all, b enters at about 0.5 and its transition has ended by 1.1.
    director.replaceSceneWithFade(diarist('b'), 1, kWhite);
    player.wait(0.7f);
    EXPECT_EQ(takeDiary(), "b+");
    player.wait(0.4f);
    EXPECT_EQ(takeDiary(), "b!");
    player.tap(Vec2(50, 50));
    EXPECT_EQ(taps, 1);
}

TEST_F(Scenes, AHeldNodeOutlivesItsSceneAndWorksInTheNext) {
    const Handle<Node> kept = player.add(Node::create());
    const Weak<Node> sibling = player.add(Node::create());
    // Nothing but its parent keeps the child beyond this test's weak reference, so it survives the
    // change of scene through the held node.
    const Weak<Node> child = Node::create();
    kept->addChild(child);
    director.replaceScene(Scene::create());
    player.frame();
    EXPECT_FALSE(sibling);
    EXPECT_EQ(kept->getParent(), nullptr);

    player.add(kept.get());
    child->runAction(moveTo(0, {1, 2}));
    player.frame();
    EXPECT_EQ(child->getPosition(), Vec2(1, 2));
}

TEST_F(Scenes, LayersArePlacedByTheirCornerButTurnClockwiseAboutTheirMiddle) {
    Layer* layer = player.add(Layer::create());
    layer->setPosition(10, 20);
    EXPECT_EQ(layer->convertToWorldSpace({0, 0}), Vec2(10, 20));
    layer->setScale(2);
    layer->setRotation(90);
    const Vec2 middle = director.winSize().center();
    // The offset (0, 50) doubles to (0, 100), turns clockwise to (100, 0) and moves with the
    // position to (110, 20).
    EXPECT_LT(distanceBetween(layer->convertToWorldSpace(middle + Vec2(0, 50)), middle + Vec2(110, 20)), 0.01f);
    EXPECT_LT(distanceBetween(layer->convertToNodeSpace(middle + Vec2(110, 20)), middle + Vec2(0, 50)), 0.01f);
    // A scale of zero cannot be inverted, so the answer has to be a point outside the layer, where
    // a hit test finds nothing.
    layer->setScale(0);
    EXPECT_FALSE(Rect({0, 0}, director.winSize()).contains(layer->convertToNodeSpace(middle)));
}

// The x rotation turns the node's up axis and the y rotation its right axis, so equal values make
// an ordinary turn. A skew of 45 degrees shifts by tan 45 = 1 times the length: (0, 10) goes to
// (10, 10).
TEST(Node, TurnsAndShearsEachAxisOnItsOwnAndClockwise) {
    struct Case {
        Vec2 rotation;
        Vec2 skew;
        Vec2 right; ///< Where (10, 0) lands.
        Vec2 up;    ///< Where (0, 10) lands.
    };
    for (const auto& [rotation, skew, right, up] : {
             Case{{90, 90}, {0, 0}, {0, -10}, {10, 0}},
             Case{{90, 0}, {0, 0}, {10, 0}, {10, 0}},
             Case{{0, 90}, {0, 0}, {0, -10}, {0, 10}},
             Case{{0, 0}, {45, 0}, {10, 0}, {10, 10}},
             Case{{0, 0}, {0, 45}, {10, 10}, {0, 10}},
         }) {
        const Handle<Node> node = Node::create();
        node->setRotationX(rotation.x);
        node->setRotationY(rotation.y);
        node->setSkew(skew);
        EXPECT_LT(distanceBetween(node->convertToWorldSpace({10, 0}), right), 1e-3f) << rotation.x << " " << skew.x;
        EXPECT_LT(distanceBetween(node->convertToWorldSpace({0, 10}), up), 1e-3f) << rotation.x << " " << skew.x;
    }
}

TEST(View, AResizedWindowShowsTheSameFrameBetweenBars) {
    View view;
    view.setFrameShape({1024, 768});
    // The frame limits the wider design to 1024 by 768. The window's height then sets the scale,
    // 384 / 768 = 0.5, so the picture is 512 wide with bars of (1000 - 512) / 2 = 244. Window y
    // counts downwards: 10 pixels from the top is 768 - 20 = 748.
    view.setDesignResolution({1363, 768});
    view.setWindowSize({1000, 384});
    EXPECT_EQ(view.designSize(), Size(1024, 768));
    EXPECT_EQ(view.viewport(), Rect(244, 0, 512, 384));
    EXPECT_EQ(view.windowToWorld({244 + 50, 10}), Vec2(100, 748));
}

} // namespace
} // namespace vellora
