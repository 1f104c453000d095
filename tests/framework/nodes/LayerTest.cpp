/*
 * Checks what a layer counts as its own area, how it clips what it draws, how it is captured, and
 * how its protected node is drawn and kept. Most tests place coloured sprites or red-filled layers
 * and then read pixels on both sides of an expected edge. Clip areas are set before the layer is
 * moved, which is what tells the two coordinate spaces apart.
 */
#include "../Workbench.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/scene/View.h"
#include "framework/utils/QVUtils.h"

namespace vellora {
namespace {

class Layers : public Workbench {
protected:
    /// A layer full of red that shows only within `area`.
    QVLayer* window(Node* parent, Rect area, bool inParentSpace = false) {
        QVLayer* layer = QVLayer::create();
        layer->addChild(ColorLayer::create(kRed.rgb()));
        layer->setClipArea(area, inParentSpace);
        parent->addChild(layer);
        return layer;
    }
};

TEST_F(Layers, TheTouchAreaIsThatOfTheFrameworkChildren) {
    QVLayer* layer = player.add(QVLayer::create());
    layer->setPosition(100, 0);
    layer->addChild(Sprite::create("red.png"));
    // A plain sprite does not count, so the layer falls back to its full size, moved by its
    // position.
    EXPECT_EQ(layer->getContentRectInWorld(), Rect(100, 0, 1366, 768));

    sprite(kSpot, "red.png", layer);
    sprite({600, 100}, "blue.png", layer)->setVisible(false);
    // The area is the union of both framework sprites, the hidden one included: red covers x 350
    // to 450, blue 580 to 620.
    EXPECT_EQ(layer->getContentRectInNode(), Rect(350, 80, 270, 270));
    int clicks = 0;
    layer->setOnClick([&](Node*, QVTouchEvent*) { ++clicks; });
    // In the layer's space this is (500, 200), between the two sprites but inside the union. The
    // next tap is at x 340, ten short of it.
    player.tap(Vec2(600, 200));
    player.tap(Vec2(440, 200));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Layers, ClipAreasNestAndEndWithTheirLayer) {
    QVLayer* outer = player.add(QVLayer::create());
    outer->setClipArea({100, 100, 200, 200}, false);
    window(outer, {200, 200, 200, 200});
    window(outer, {600, 600, 50, 50});
    // Added after the two clipped layers, so it also shows that the outer area is back in force
    // once they have been drawn.
    sprite({100, 100}, "blue.png", outer);
    sprite({800, 100}, "blue.png");
    EXPECT_EQ(shown({250, 250}), hex(kRed));
    EXPECT_EQ(shown({110, 110}), hex(kBlue));
    EXPECT_EQ(shown({800, 100}), hex(kBlue));
    // In turn: inside the inner area but not the outer, inside the outer but not the inner, inside
    // an area that misses the outer altogether, and on the part of the blue sprite that the outer
    // cuts off.
    for (Vec2 outside : {Vec2(350, 350), Vec2(150, 250), Vec2(620, 620), Vec2(90, 90)})
        EXPECT_EQ(shown(outside), hex(kNothing));
}

TEST_F(Layers, AClipAreaInTheParentsSpaceStaysPut) {
    window(&player.scene(), {100, 100, 50, 50}, true)->setPosition(60, 0);
    window(&player.scene(), {100, 300, 50, 50}, false)->setPosition(60, 0);
    // In the parent's space the area stays at x 100 to 150. In the layer's own space it moves
    // along to 160 to 210.
    EXPECT_EQ(shown({120, 120}), hex(kRed));
    EXPECT_EQ(shown({120, 320}), hex(kNothing));
    EXPECT_EQ(shown({180, 320}), hex(kRed));
}

TEST_F(Layers, ACaptureIsClippedAsTheLetterboxedScreenWas) {
    // Half the usual width, so that window pixels and scene units differ while the capture is
    // made.
    Director::instance().view().setWindowSize({683, 768});
    QVLayer* content = player.add(QVLayer::create());
    window(content, {200, 200, 100, 100});
    player.draw();
    QVUtils::captureScreen(content, {100, 100, 400, 400}, false);
    const Image& capture = *QVUtils::getLastScreenShotImage();
    // Image rows count from the top and scene positions from the bottom, hence the flip.
    const auto at = [&](int x, int y) { return hex(capture.at(x, capture.height() - 1 - y)); };
    // The window starts at 200 and the capture at 100, so red must fill 100 to 200 of the image in
    // scene units, not in the halved window pixels.
    EXPECT_EQ((std::vector{at(105, 105), at(195, 195)}), std::vector(2, hex(kRed)));
    EXPECT_EQ((std::vector{at(95, 150), at(150, 205)}), std::vector(2, hex(kNothing)));
    QVUtils::releaseLastScreenShot();
}

TEST_F(Layers, TheProtectedNodeLiesBetweenTheChildrenAndSharesTheLayersLife) {
    QVLayer* layer = player.add(QVLayer::create());
    sprite(kSpot, "blue.png", layer);
    sprite(kSpot, "red.png", layer)->setLocalZOrder(-1);
    QVSprite* kept = sprite(kSpot, "green.png", layer->getProtectedNode());
    EXPECT_EQ(shown(kSpot), hex(kBlue));
    // Blue reaches 20 from the centre and green 25 upwards, so each step outwards uncovers the
    // next sprite below: blue, then green, then red at order -1.
    EXPECT_EQ(shown(kSpot + Vec2(40, 0)), hex(kGreen));
    EXPECT_EQ(shown(kSpot + Vec2(40, 40)), hex(kRed));

    // The protected node is not among these children: its sprite stays and its action goes on
    // running.
    layer->removeAllChildren();
    kept->runAction(moveBy(0.1f, {200, 0}));
    player.wait(0.2f);
    layer->setColor({0, 128, 0});
    EXPECT_EQ(shown(kSpot + Vec2(200, 0)), 0x008000);
    layer->setCascadeColorEnabled(false);
    EXPECT_EQ(shown(kSpot + Vec2(200, 0)), hex(kGreen));

    // The clone brings its own copy of the protected sprite, already at the moved place, and needs
    // nothing from the removed source.
    player.add(layer->clone(false, false));
    layer->removeFromParent();
    EXPECT_EQ(shown(kSpot + Vec2(200, 0)), hex(kGreen));
}

} // namespace
} // namespace vellora
