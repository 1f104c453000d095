/*
 * Taps, animates and clones a small 3D model written to disk for each test. Touches are judged by
 * counting clicks, and the debug outline is found by its green pixels, so the box that is drawn
 * can be compared with the box that answers. Clips are watched through the number of running
 * actions.
 */
#include "../Workbench.h"

#include "engine/render/Camera.h"
#include "framework/nodes/QVSprite3D.h"
#include "rig/Pixels.h"
#include "rig/SampleModel.h"

namespace vellora {
namespace {

class Sprite3D : public Workbench {
protected:
    // The model already exists here, because member initialisers run before this body and the
    // player belongs to the base class.
    Sprite3D() {
        model->setPosition(kSpot);
        model->setOnClick([this](Node*, QVTouchEvent*) { ++clicks; });
    }

    bool isHitAt(Vec2 world) {
        // Starting from zero makes each question independent, and a tap that was delivered twice
        // would count as a miss.
        clicks = 0;
        player.tap(world);
        return clicks == 1;
    }

    QVSprite3D* model = player.add(QVSprite3D::create(writeSampleModel()));
    int clicks = 0;
};

TEST_F(Sprite3D, IsTouchedWithinTheBoxThatItsOutlineShows) {
    model->setDebugDrawEnabled(true);
    EXPECT_TRUE(isHitAt(kSpot + Vec2(-90, 90)));
    // The touch box covers visible meshes only, so hiding this one pulls the box in from the
    // corner.
    model->setMeshVisible(1, false);
    EXPECT_FALSE(isHitAt(kSpot + Vec2(-90, 90)));

    // The custom box is relative to the model: its middle, (130, 20), is where both the touch and
    // the outline must move, and the model's own centre stops answering.
    model->setCustomizeTouchAABB({{100, 0, 0}, {160, 40, 5}});
    EXPECT_TRUE(isHitAt(kSpot + Vec2(130, 20)));
    EXPECT_FALSE(isHitAt(kSpot));
    EXPECT_TRUE(isAt(extentOf(player.draw(), kGreen).center(), kSpot + Vec2(130, 20), 2));
    model->setDebugDrawEnabled(false);
    EXPECT_EQ(extentOf(player.draw(), kGreen), Rect());

    model->cancelCustomizeTouchAABB();
    Camera* camera = Camera::createPerspective(90, 1366.0f / 768, 1, 2000);
    // The camera looks straight at the model, which therefore appears in the middle of the 1366 x
    // 768 screen and no longer at its scene position.
    camera->lookAt({kSpot, 500}, {kSpot, 0});
    model->setCamera3d(camera);
    EXPECT_TRUE(isHitAt({683, 384}));
    EXPECT_FALSE(isHitAt(kSpot));
}

TEST_F(Sprite3D, PlaysAClipSoManyTimesOrForEver) {
    EXPECT_EQ(model->playAnimation("", "dance", 0, 1, 1, true), nullptr);
    model->playAnimation(0, 0.5f, 0, true);
    player.wait(3);
    // A count of 0 repeats without end, so the clip still runs after three seconds.
    EXPECT_EQ(model->getNumberOfRunningActions(), 1);
    model->playAnimation("", "slide", 0, 0.5f, 2, true);
    player.wait(0.9f);
    // Two rounds of half a second end after one second. The count of one shows that the new clip
    // replaced the endless one.
    EXPECT_EQ(model->getNumberOfRunningActions(), 1);
    player.wait(0.2f);
    EXPECT_EQ(model->getNumberOfRunningActions(), 0);
}

TEST_F(Sprite3D, ACloneStandsInTheSamePlaceAndAMissingModelGivesNone) {
    QVSprite3D* copy = player.add(model->clone(true, false));
    // With the source gone, a click can come from the copy alone.
    model->removeFromParent();
    EXPECT_EQ(copy->getContentRectInWorld(), Rect(300, 200, 200, 200));
    EXPECT_TRUE(isHitAt(kSpot));
    EXPECT_EQ(QVSprite3D::create("missing.gltf", "red.png"), nullptr);
}

} // namespace
} // namespace vellora
