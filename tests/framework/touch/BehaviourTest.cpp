/*
 * Tests the behaviour that framework nodes share: the pressed look, grey, fades, saved positions,
 * following, cloning, timed actions and paths read from files. A typical test sets a node up,
 * starts something and then waits for part or all of its time before checking position, opacity or
 * a pixel. Several tests remove a node while another object still refers to it. Plain engine nodes
 * are mixed in to show which effects reach them.
 */
#include "../Workbench.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/touch/QVActions.h"
#include "framework/utils/QVUtils.h"

#include <set>

namespace vellora {
namespace {

using Behaviour = Workbench;

TEST_F(Behaviour, ThePressedLookFollowsItsPresetAndOutlastsASelectedTouch) {
    QVSprite* node = sprite();
    node->setClickAble(true);
    // The pixel has to be read while the finger is down, since lifting it restores the colour.
    const auto pressedRed = [&] {
        player.press(kSpot);
        const int red = player.pixelAt(kSpot).r;
        player.lift();
        return red;
    };
    // The pressed red is tinted to 166 and drawn at opacity 200 over black, about 130. The preset
    // chosen further down uses 180, about 117.
    EXPECT_NEAR(pressedRed(), 166 * 200 / 255, 1);
    node->noClickMoveEffect();
    EXPECT_EQ(pressedRed(), 255);
    node->defaultClickMoveEffect();
    EXPECT_NEAR(pressedRed(), 166 * 180 / 255, 1);
    EXPECT_EQ(shown(kSpot), hex(kRed));

    node->setIsSelected(true);
    player.tap(kSpot);
    // Lifting the finger does not restore the colour of a selected node, which keeps the pressed
    // grey.
    EXPECT_EQ(node->getColor(), kGray);
}

TEST_F(Behaviour, GreyReachesFrameworkChildrenAndPlainSprites) {
    QVLayer* layer = player.add(QVLayer::create());
    sprite(kSpot, "red.png", layer);
    // Left at the origin and centred there, so the point (10, 10) lies on it.
    layer->addChild(Sprite::create("red.png"));
    layer->setGrayEnabled(true, true);
    EXPECT_EQ(shown(kSpot), 0x4c4c4c);
    EXPECT_EQ(shown({10, 10}), 0x4c4c4c);
    layer->setGrayEnabled(false, true);
    EXPECT_EQ(shown({10, 10}), hex(kRed));
}

TEST_F(Behaviour, WithoutCascadingFadesReachTheChildrenButDepthLimitsShowing) {
    QVLayer* layer = player.add(QVLayer::create());
    layer->setCascadeOpacityEnabled(false);
    QVSprite* child = sprite(kSpot, "red.png", layer);
    Node* plain = Node::create();
    layer->addChild(plain);
    // The fade in ends at this value instead of at full opacity.
    child->setSavedOpacity(128);
    for (int depth : {0, 1}) {
        layer->setVisible(false);
        child->setVisible(false);
        layer->runActionFadeInSavedOpacity(0.3f, 0.1f, true, depth);
        // The child drops to nothing as soon as the fade is started, even during the delay of 0.1.
        EXPECT_EQ(child->getOpacity(), 0);
        player.wait(0.5f);
        EXPECT_TRUE(layer->isVisible());
        // The depth limits who is shown, not who fades: at depth 0 the child reaches 128 but stays
        // hidden, at depth 1 it appears. The plain node's opacity is left alone in both cases.
        EXPECT_EQ(child->isVisible(), depth == 1);
        EXPECT_EQ(child->getOpacity(), 128);
        EXPECT_EQ(plain->getOpacity(), 255);
    }

    plain->setVisible(false);
    layer->runActionFadeOut(0.3f, 0, true, 0);
    player.wait(0.4f);
    // Hiding at the end obeys the depth too, so the child is left visible, though at opacity 0.
    EXPECT_TRUE(!layer->isVisible() && child->isVisible());
    EXPECT_EQ(child->getOpacity(), 0);
    EXPECT_EQ(plain->getOpacity(), 255);
}

TEST_F(Behaviour, AnItemFliesBackDisabledAndMovesOutToEndHiddenAtHome) {
    QVSprite* node = sprite();
    QVSprite* child = sprite({}, "blue.png", node);
    // Records the home position that the restoring and moving calls below come back to.
    node->saveCurrentProperties();
    node->setPosition(0, 0);
    bool arrived = false;
    node->restoreSavedPosition(0.2f, false, true, true, 0.1f, [&] { arrived = true; });
    player.wait(0.2f);
    // After 0.2 seconds, 0.1 of which was the delay, half of the flight is done. Children stay
    // disabled until it ends, when the callback runs as well.
    EXPECT_TRUE(isAt(node->getPosition(), kSpot / 2.0f, 1));
    EXPECT_FALSE(child->isEnabled() || arrived);
    player.wait(0.15f);
    EXPECT_TRUE(child->isEnabled() && arrived);

    node->runActionMoveOut(0.2f, {100, 0});
    player.wait(0.3f);
    EXPECT_FALSE(node->isVisible());
    node->runActionMoveIn(0.2f, {0, 100});
    // The offset counts from home, not from where the move out ended: the node starts 100 above it
    // and travels in.
    EXPECT_TRUE(isAt(node->getPosition(), kSpot + Vec2(0, 100)));
    player.wait(0.3f);
    EXPECT_TRUE(node->isVisible() && isAt(node->getPosition(), kSpot));
}

TEST_F(Behaviour, AFollowerKeepsItsOwnUpdateAndOutlivesWhatItFollows) {
    struct Ticking : QVLayer {
        // The base update is not called here, so following must not depend on it.
        void update(float) override { ++ticks; }
        int ticks = 0;
    };
    Node* turned = player.add(Node::create());
    turned->setRotation(90);
    turned->setScale(2);
    const Weak<QVSprite> leader = sprite({-100, 50}, "red.png", turned);
    const Handle<Ticking> follower = player.add(make<Ticking>());
    follower->scheduleUpdate();
    follower->followNode(leader, {30, 0}, true, true);
    // The leader now owns the follower. If the follower owned the leader in return, neither could
    // be freed.
    leader->setUserRef(follower);
    player.frame();
    // Turned by 90 degrees and doubled, (-100, 50) becomes (100, 200), and the offset adds 30.
    EXPECT_TRUE(isAt(follower->getPosition(), {130, 200}));
    EXPECT_EQ(follower->getScaleY(), 2);
    EXPECT_EQ(follower->getRotationY(), 90);

    leader->removeFromParent();
    player.frame();
    EXPECT_FALSE(leader || follower->getFollowingNode());
    // One tick for each of the two frames: following neither swallows nor repeats the node's own
    // update.
    EXPECT_EQ(follower->ticks, 2);
}

TEST_F(Behaviour, ACloneLiesWhereItsSourceIsAndAnswersOnlyIfAsked) {
    Node* shelf = player.add(Node::create());
    shelf->setPosition(kSpot);
    shelf->setScale(2);
    QVSprite* source = sprite({10, 0}, "green.png", shelf);
    source->setRotation(90);
    source->setLocalZOrder(7);
    source->addChild(ColorLayer::create(kBlue.rgb(), 255, {20, 20}), 1, 5);
    source->setNormalFileName("green.png");
    source->setSelectedFileName("red.png");
    int clicks = 0;
    source->setOnClick([&](Node*, QVTouchEvent*) { ++clicks; });
    const Vec2 centre = source->getPositionWorld();
    const Vec2 corner = source->convertToWorldSpace({10, 10});

    // The clone is made while its source is still visible. Its parent is neither moved nor scaled,
    // so it has to take over the shelf's place and scale itself.
    Node* inert = source->cloneToNode(&player.scene(), QVBase::kSameZOrder, false, true)->nodeInstance();
    source->setVisible(false);
    EXPECT_EQ(inert->getLocalZOrder(), 7);
    // Turned and doubled, the 100 x 50 picture reaches 100 upwards. Without either change, 95
    // would miss it.
    EXPECT_EQ(shown(centre + Vec2(0, 95)), hex(kGreen));
    EXPECT_EQ(shown(corner), hex(kBlue));
    player.tap(centre);
    // The source is hidden and the clone was made without the click handler, so nobody answers.
    EXPECT_EQ(clicks, 0);

    Node* live = source->cloneToNode(&player.scene(), 9, true, false)->nodeInstance();
    // The source was hidden by the time of this copy, and the copy took that over.
    live->setVisible(true);
    player.tap(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(live->getChildrenCount(), 0);
    EXPECT_EQ(missingCount(), 0U);
}

TEST_F(Behaviour, InstantActionsSpareNodesThatTheyCannotServe) {
    QVSprite* node = sprite();
    Node* plain = player.add(Node::create());
    QVSprite* doomed = sprite();
    // Hiding names another node, so it is that one which vanishes and not the node that runs the
    // sequence.
    node->runAction(sequence(QVActionSetUserTag::create(3), QVActionSetZOrder::create(4), QVActionHide::create(plain)));
    plain->runAction(sequence(delay(0.1f), QVActionSetUserTag::create(3), QVActionSetEnabled::create(false, true),
                              QVActionShow::create(doomed)));
    // The last step of the waiting sequence refers to this sprite, which is gone before its turn
    // comes.
    doomed->removeFromParent();
    player.wait(0.2f);
    EXPECT_EQ(node->getUserTag(), 3);
    EXPECT_EQ(node->getLocalZOrder(), 4);
    // The plain node has neither a user tag nor an enabled state, and its sequence passes over
    // those steps without harm.
    EXPECT_TRUE(node->isVisible() && !plain->isVisible());
}

TEST_F(Behaviour, ARandomDelayIsDrawnAtEveryStart) {
    // With the bounds the wrong way round the first one is used as it is.
    EXPECT_EQ(QVActionDelayTimeRandom::create(2, 1)->getDuration(), 2);
    QVActionDelayTimeRandom* wait = QVActionDelayTimeRandom::create(0.5f, 1.5f);
    std::set<float> durations;
    for (int run = 0; run < 5; ++run) {
        player.scene().runAction(wait);
        // The same action is started again each time, and a single draw at creation would give one
        // value five times.
        durations.insert(wait->getDuration());
    }
    EXPECT_EQ(durations.size(), 5U);
    EXPECT_TRUE(*durations.begin() >= 0.5f && *durations.rbegin() < 1.5f);
}

TEST_F(Behaviour, PathsBecomeMovesAndTheirBadStepsAreSkipped) {
    // Each point is a position, the handle for arriving and the handle for leaving. Each curve
    // lists points by index, and 9 has no point behind it.
    write("path.plist", R"(<plist><dict><key>points</key><array><string>{0,0}|{0,-80}|{0,80}</string>
        <string>{100,0}|{100,80}|{100,-80}</string></array><key>curves</key><array><string>0,1,0</string>
        <string>1</string><string>0,9,1</string></array></dict></plist>)");
    const auto open = QVUtils::readBezierActionPlist("path.plist", 1, false);
    ASSERT_EQ(open.size(), 3U);
    EXPECT_EQ((std::vector{open[0].size(), open[1].size(), open[2].size()}), (std::vector<size_t>{2, 1, 2}));

    const auto closed = QVUtils::readBezierActionPlist("path.plist", 1, true).front();
    QVSprite* node = sprite();
    node->runAction(sequence(std::vector<TimedAction*>(closed.begin(), closed.end())));
    player.wait(0.5f);
    // Halfway through the first second the handles (0, 80) and (100, 80) lift the curve to 3/8 *
    // 160 = 60. The way back uses the two at -80, giving -60. Positions are absolute, so the
    // sprite's own place does not matter.
    EXPECT_TRUE(isAt(node->getPosition(), {50, 60}, 0.1f));
    player.wait(1);
    EXPECT_TRUE(isAt(node->getPosition(), {50, -60}, 0.1f));

    const auto sampled = QVUtils::readBezierPonitsFromPlist("path.plist", 10, 20);
    // A single point makes no curve to sample. The unknown index is passed over, and that path
    // still ends at its last point.
    EXPECT_TRUE(sampled[1].empty());
    EXPECT_NEAR(static_cast<double>(sampled[2].size()), 17, 2);
    EXPECT_EQ(sampled[2].back(), Vec2(100, 0));
    EXPECT_TRUE(QVUtils::readBezierActionPlist("absent.plist", 1).empty());
}

TEST_F(Behaviour, ParticlesPlayAtTheCentreOfWhatALayerShows) {
    write("puff.plist", "<plist><dict><key>picture</key><string>blue.png</string></dict></plist>");
    QVLayer* layer = player.add(QVLayer::create());
    sprite(kSpot, "red.png", layer);
    EXPECT_EQ(QVUtils::playParticle("absent.plist", layer), nullptr);
    Node* puff = QVUtils::playParticle("puff.plist", layer);
    // The effect is named after its file, which is how it can be found again.
    EXPECT_EQ(layer->getChildByName("puff.plist"), puff);
    // The centre is that of the one sprite shown, not of the layer's full size.
    EXPECT_TRUE(isAt(puff->getPosition(), kSpot));
}

} // namespace
} // namespace vellora
