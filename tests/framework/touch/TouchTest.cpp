/*
 * Plays fingers on sprites and checks which callbacks run, in what order, and where the nodes end
 * up. The callbacks append words to one shared log; a test presses, moves and lifts, then compares
 * the log through heard(), which also empties it. So a comparison proves as well that nothing
 * unexpected came since the one before. Later tests cover forced ends, nodes freed while touched,
 * and two fingers on one node.
 */
#include "../Workbench.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchInput.h"

namespace vellora {
namespace {

// The callbacks keep a bare pointer to the fixture, so nodes must not call them once it has gone.
class Touching : public Workbench {
protected:
    QVBase::TouchCallback note(const std::string& word) {
        return [this, word](Node*, QVTouchEvent*) { m_heard += word + " "; };
    }
    QVBase::TouchQuestion answer(const std::string& word, bool yes) {
        return [this, word, yes](Node*, QVTouchEvent*) { return m_heard += word + " ", yes; };
    }
    /// What the callbacks have noted since the last time.
    std::string heard() { return std::exchange(m_heard, {}); }

    QVSprite* clickable(Vec2 position = kSpot, const std::string& word = "click") {
        QVSprite* node = sprite(position);
        node->setOnClick(note(word));
        return node;
    }
    // The tests expect this node to follow the finger, although only callbacks are set here and
    // setMoveAble is not called.
    QVSprite* draggable() {
        QVSprite* node = clickable();
        node->setOnMoveEnded(note("moveEnded"));
        node->setOnTouchEnded(note("ended"));
        return node;
    }
    void stroke(std::initializer_list<Vec2> offsets, Vec2 from = kSpot) {
        player.press(from);
        for (Vec2 offset : offsets)
            player.moveTo(from + offset);
        player.lift();
    }

private:
    std::string m_heard;
};

// The touch itself is asked about once, but each of the two moves asks first and reports
// afterwards. A drag ends with moveEnded in place of the click.
TEST_F(Touching, CallbacksComeInOrder) {
    QVSprite* node = draggable();
    node->setOnTouchAble(answer("able", true));
    node->setOnWillMoveTo(answer("will", true));
    node->setOnMoving(note("moving"));
    stroke({{30, 0}, {30, 40}});
    EXPECT_EQ(heard(), "able will moving will moving moveEnded ended ");
    EXPECT_TRUE(isAt(node->getPosition(), kSpot + Vec2(30, 40)));

    player.tap(node);
    EXPECT_EQ(heard(), "able click ended ");
    node->setClickAble(false);
    player.tap(node);
    EXPECT_EQ(heard(), "able moveEnded ended ");
}

// The slop is measured per axis: 14.9 both ways is a path of about 21 and still clicks, while 15
// on one axis spoils the click. Opacity 200 marks a press that may still click, and going back to
// the start does not restore it.
TEST_F(Touching, AClickStaysWithinTheSlopAndNeverComesBack) {
    QVSprite* node = clickable();
    stroke({{14.9f, -14.9f}});
    EXPECT_EQ(heard(), "click ");

    player.press(kSpot);
    EXPECT_EQ(node->getOpacity(), 200);
    player.moveTo(kSpot + Vec2(0, 15));
    EXPECT_EQ(node->getOpacity(), 255);
    player.moveTo(kSpot);
    player.lift();
    EXPECT_EQ(heard(), "");
}

TEST_F(Touching, QuickTapsAreDoubleClicks) {
    clickable()->setOnDoubleClick(note("double"));
    TouchInput& touches = Director::instance().touches();
    // A gap of 0.25 s still counts and 0.252 s does not. The third tap doubles with the second, so
    // a double click does not start the count afresh.
    for (float pause : {1.0f, 0.25f, 0.25f, 0.252f}) {
        player.skipTime(pause);
        touches.press(0, kSpot);
        touches.lift(0);
    }
    EXPECT_EQ(heard(), "click double double click ");
}

TEST_F(Touching, RefusesWhenDisabledHiddenOrMissed) {
    QVLayer* layer = player.add(QVLayer::create());
    QVSprite* node = sprite(kSpot, "red.png", layer);
    node->setOnClick(note("click"));
    player.tap(kSpot + Vec2(51, 0));
    layer->setEnabled(false, true);
    player.tap(kSpot);
    layer->setEnabled(true, true);
    layer->setVisible(false);
    player.tap(kSpot);
    EXPECT_EQ(heard(), "");

    node->setInvisibleTouchAble(true);
    node->setCustomizeHollowTouchRect({40, 40, 20, 20});
    player.tap(kSpot);
    EXPECT_EQ(heard(), "click ") << "a hollow rectangle counts only with a custom one";
    // In the node's own space the tap at (50, 50) falls into the hollow square from 40 to 60. The
    // one 140 to the right is at (190, 50), inside the 200 and outside the hollow.
    node->setCustomizeTouchRect({0, 0, 200, 100}, true);
    player.tap(kSpot);
    EXPECT_EQ(heard(), "");
    player.tap(kSpot + Vec2(140, 0));
    // With false the rectangle lies in world space, so a tap far from the sprite itself clicks.
    node->setCustomizeTouchRect({0, 0, 30, 30}, false);
    player.tap(Vec2(10, 10));
    EXPECT_EQ(heard(), "click click ");
}

TEST_F(Touching, DisablingSpoilsTheClickButNotTheDrag) {
    QVSprite* node = draggable();
    player.press(kSpot);
    node->setEnabled(false);
    player.lift();
    EXPECT_EQ(heard(), "ended ");

    node->setEnabled(true);
    player.press(kSpot);
    node->setEnabled(false);
    node->setVisible(false);
    player.moveTo(kSpot + Vec2(50, 0));
    player.lift();
    EXPECT_EQ(heard(), "moveEnded ended ");
    EXPECT_TRUE(isAt(node->getPosition(), kSpot + Vec2(50, 0)));
}

TEST_F(Touching, DragsHeedAxesLimitsAndVetoes) {
    const std::pair<std::function<void(QVSprite&)>, Vec2> cases[] = {
        {[](QVSprite& node) { node.setVerticalMove(false); }, {460, 300}},
        {[](QVSprite& node) {
             // A width of 0 pins x to 410, and y stops at the rectangle's top, 320, instead of
             // 340.
             node.setMoveAbleRect({410, 0, 0, 320});
         },
         {410, 320}},
        {[](QVSprite& node) { node.setOnWillMoveTo([](Node*, QVTouchEvent*) { return false; }); }, kSpot},
        {[](QVSprite& node) { node.setOnWillMoveTo([](Node*, QVTouchEvent* e) { return e->position.x = 7, true; }); },
         {7, 340}},
        // Something else moves the node at every step: a relative drag adds to that, an absolute one undoes it.
        {[](QVSprite& node) { node.setOnMoving([](Node* n, QVTouchEvent*) { n->setPositionY(0); }); }, {460, 0}},
        {[](QVSprite& node) {
             node.setRelativeMove(false);
             node.setOnWillMoveTo([](Node* n, QVTouchEvent*) { return n->setPositionY(0), true; });
         },
         {460, 340}},
        {[](QVSprite& node) {
             // With both axes off the event still tells where the drag would have led, (460, 340),
             // and the callback doubles that.
             node.setHorizontalMove(false);
             node.setVerticalMove(false);
             node.setOnMoving([](Node* n, QVTouchEvent* e) { n->setPosition(e->position * 2.0f); });
         },
         {920, 680}},
    };
    for (const auto& [prepare, end] : cases) {
        QVSprite* node = sprite();
        node->setMoveAble(true);
        prepare(*node);
        stroke({{30, 20}, {60, 40}});
        EXPECT_TRUE(isAt(node->getPosition(), end)) << "instead of " << end.x << ", " << end.y;
        node->removeFromParent();
    }
}

// The parent is scaled by 2, so the last world offset (30, 2) is (15, 1) to the sprite. The
// largest offset takes each axis by itself: 80 and 8 come from different moves.
TEST_F(Touching, TheEventMeasuresTheWayInBothSpaces) {
    Node* doubled = player.add(Node::create());
    doubled->setScale(2);
    QVTouchEvent last;
    sprite(kSpot / 2.0f, "red.png", doubled)->setOnMoving([&](Node*, QVTouchEvent* event) { last = *event; });
    player.press(kSpot);
    for (Vec2 offset : {Vec2(40, 8), Vec2(80, 0), Vec2(70, 0), Vec2(40, 0), Vec2(30, 2)})
        player.moveTo(kSpot + offset);

    EXPECT_TRUE(isAt(last.offsetFromStart, {15, 1}));
    EXPECT_TRUE(isAt(last.maxWorldOffset, {80, 8}));
    EXPECT_TRUE(isAt(last.worldOffsetFromPrevious, {-10, 2}));
    // The turn lies at 70, where the step of 30 back begins: 30 - 70 = -40.
    EXPECT_TRUE(isAt(last.worldOffsetFromTurn, {-40, 2})) << "the step of 10 back is too small for a turn";
    EXPECT_NEAR(static_cast<double>(last.elapsedMilliseconds), 100, 18);
    EXPECT_TRUE(last.isDragOutRight(20, 20, 10) && last.isDragOut(20, 20, 10));
    EXPECT_FALSE(last.isDragOutLeft(20, 20, 10) || last.isDragOutUp(20, 100, 1) || last.isDragOutRight(20, 20, 30));
    EXPECT_FALSE(last.isDragOutRight(8, 8, 10)) << "it has strayed 8 on the way";
}

TEST_F(Touching, OrderSwallowingAndOneFingerAtATime) {
    QVSprite* below = clickable(kSpot, "below");
    QVSprite* above = clickable(kSpot, "above");
    // Has no effect yet, so above still comes first and swallows the tap. Only after the listener
    // is removed and added again below does the priority count, and then this node comes first and
    // swallows.
    below->setTouchPriority(-5);
    player.tap(kSpot);
    EXPECT_EQ(heard(), "above ") << "the scene's order cannot be left once there are listeners";
    above->setTouchSwallowsTouches(false);
    player.tap(kSpot);
    EXPECT_EQ(heard(), "above below ");

    QVSprite* other = clickable({800, 300}, "other");
    // The second finger's node is the one asked: with true it refuses while another node is being
    // touched, with false it clicks.
    for (bool once : {true, false}) {
        other->setTouchOneNodeOnce(once);
        player.press(kSpot);
        player.press({800, 300}, 1);
        player.lift(1);
        EXPECT_EQ(heard(), once ? "" : "other ");
        player.lift();
        heard();
    }

    below->removeTouchEventListener();
    below->setTouchPriority(-5);
    below->autoAddTouchEventListener();
    player.tap(kSpot);
    EXPECT_EQ(heard(), "below ");
}

TEST_F(Touching, ACancelledTouchStillClicks) {
    draggable()->setOnTouchCancelled(note("cancelled"));
    player.press(kSpot);
    Director::instance().touches().cancelAll();
    EXPECT_EQ(heard(), "cancelled click ended ");
}

TEST_F(Touching, AForcedEndComesOnceOnTheNextTickAndADropNever) {
    QVSprite* node = draggable();
    player.press(kSpot);
    player.moveTo(kSpot + Vec2(20, 0));
    // Only asks for the end, so nothing is heard yet, and two requests give one end. It comes
    // before the move to 40 reaches the node, which therefore stays at 20.
    node->endThisTouch();
    node->endThisTouch();
    EXPECT_EQ(heard(), "");
    player.moveTo(kSpot + Vec2(40, 0));
    EXPECT_EQ(heard(), "moveEnded ended ");

    player.press(kSpot, 1);
    player.moveTo(kSpot + Vec2(90, 0));
    player.lift();
    EXPECT_EQ(heard(), "") << "the first finger is no longer the node's";
    EXPECT_TRUE(isAt(node->getPosition(), kSpot + Vec2(20, 0)));

    node->cancelThisTouch();
    player.lift(1);
    EXPECT_EQ(node->getOpacity(), 255);
    player.tap(kSpot);
    EXPECT_EQ(heard(), "click ended ");
}

// The second finger takes and releases the node in between. That must not make it forget that the
// first was dropped, or the move by 60 would drag it.
TEST_F(Touching, ADroppedFingerStaysDroppedAfterAnotherHasTappedTheNode) {
    QVSprite* node = draggable();
    player.press(kSpot);
    node->cancelThisTouch();
    player.press(kSpot, 1);
    player.lift(1);
    EXPECT_EQ(heard(), "click ended ");

    player.moveTo(kSpot + Vec2(60, 0));
    player.lift();
    EXPECT_TRUE(isAt(node->getPosition(), kSpot));
    EXPECT_EQ(heard(), "");
}

TEST_F(Touching, AnAdvertisementEndsATouchWhoseLiftWasLost) {
    QVSprite* node = draggable();
    clickable({800, 300}, "idle");
    // Called directly, so no lift follows. The event ends the touch as a click, since it never
    // moved, and the idle node, which holds no touch, stays silent.
    node->touchBegan(Touch::at(kSpot, 3));
    Director::instance().events().dispatchCustomEvent(QVBase::kAdStartedEvent);
    player.frame();
    player.tap(kSpot);
    EXPECT_EQ(heard(), "click ended click ended ");
}

TEST_F(Touching, ACallbackMayFreeItsNodeOrReplaceItself) {
    using Setter = void (QVBase::*)(QVBase::TouchCallback);
    // The callback clears itself and removes its node, then still reads word. Forty characters do
    // not fit a string's inline buffer, so the read needs heap memory that must outlive both
    // steps.
    for (Setter set : {&QVBase::setOnClick, &QVBase::setOnMoving, &QVBase::setOnMoveEnded}) {
        const Weak<QVSprite> node = sprite();
        node->setTouchPriority(-1); // With a fixed priority the dispatcher knows of no node to hold.
        (node.get()->*set)([this, set, word = std::string(40, 'x')](Node* self, QVTouchEvent* event) {
            (event->owner->*set)({});
            self->removeFromParent();
            note(word.substr(0, 1))(self, event);
        });
        player.frame();
        stroke({{5, 0}, {10, 0}});
        EXPECT_EQ(heard(), "x ");
        EXPECT_FALSE(node);
        EXPECT_EQ(QVBase::globalMovingTouchId, QVBase::kNoTouch);
    }
}

TEST_F(Touching, ANodeThatDiesMidTouchLeavesNothingBehind) {
    QVSprite* node = QVSprite::create("red.png");
    node->setPosition(kSpot);
    node->setAutoRegisterTouchEventListener(false);
    node->setTouchPriority(-1);
    node->setOnClick(note("dead"));
    node->addTouchEventListener(true, true);
    player.add(node);
    player.press(kSpot);
    // This end is still pending when the node is freed. Neither it nor the advertisement, the lift
    // or the next tap may reach the dead node.
    node->endThisTouch();
    node->removeFromParent();
    EXPECT_EQ(QVBase::globalMovingTouchId, QVBase::kNoTouch);

    Director::instance().events().dispatchCustomEvent(QVBase::kAdStartedEvent);
    player.lift();
    player.tap(kSpot);
    EXPECT_EQ(heard(), "");
}

TEST_F(Touching, PinchingZoomsWithinItsLimitsAndDoesNotClick) {
    QVSprite* node = clickable();
    // Mirrors the node. The middle of the fingers is 20 right of the centre, which is 20 left
    // inside the node: (50 - 20) / 100 gives the anchor 0.3. The position makes up for the new
    // anchor, so the picture stays put.
    node->setScale(-1, 1);
    node->setZoomAble(true, true);
    player.press(kSpot);
    player.press(kSpot + Vec2(40, 0), 1);
    EXPECT_TRUE(isAt(node->getAnchorPoint(), {0.3f, 0.5f}));
    EXPECT_TRUE(isAt(node->convertToWorldSpace({50, 50}), kSpot));

    // The first move only sets the distance to compare with; widening that by 68.3 then adds 0.1.
    // At this rate the slide to 900 would give about 2.24, but the scale stops at 2 and stays
    // mirrored.
    player.moveTo(kSpot + Vec2(50, 0), 1);
    player.moveTo(kSpot + Vec2(50 + 68.3f, 0), 1);
    EXPECT_NEAR(node->getScaleY(), 1.1f, 0.001f);
    player.slideTo(kSpot + Vec2(900, 0), 0.3f, 1);
    EXPECT_TRUE(isAt({node->getScaleX(), node->getScaleY()}, {-2, 2}));
    player.lift(1);
    player.lift();
    EXPECT_EQ(heard(), "");
}

TEST_F(Touching, TwoFingersTurnANodeSmoothlyThroughEveryAxis) {
    QVSprite* node = sprite();
    node->setRotateAble(true);
    player.press(kSpot);
    player.press(kSpot + Vec2(60, 0), 1);
    player.moveTo(kSpot + Vec2(55, 0), 1);
    player.moveTo(kSpot + Vec2(50, 0), 1);
    // Rotation grows clockwise and is given without a minus sign, so a quarter turn anticlockwise
    // reads 270. When both fingers meet in one point there is no direction, and the last angle
    // stays.
    const std::pair<Vec2, float> turns[] = {{{0, 50}, 270}, {{-50, 0}, 180}, {{0, -50}, 90}, {{0, 0}, 90}};
    for (const auto& [finger, rotation] : turns) {
        player.moveTo(kSpot + finger, 1);
        EXPECT_NEAR(node->getRotation(), rotation, 0.01f);
    }
}

} // namespace
} // namespace vellora
