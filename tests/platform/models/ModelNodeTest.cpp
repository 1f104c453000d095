/*
 * Renders a small sample model and checks where its red and blue parts appear, both on the
 * ordinary stage and through a perspective camera. Pixel extents stand for the model's position,
 * depth order and animation, while picking is tested with rays that the same camera casts back
 * from the window. Files altered so that they contradict themselves must give no node at all.
 */
#include "engine/models/ModelNode.h"

#include "engine/actions/Action.h"
#include "engine/render/Camera.h"
#include "rig/Machine.h"
#include "rig/Pixels.h"
#include "rig/SampleModel.h"

namespace vellora {
namespace {

TEST(ModelNode, HidesWhatIsBehindAndPlaysPartOfAClip) {
    Machine machine;
    const std::string file = writeSampleModel();
    ModelNode* model = machine.add(ModelNode::create(file));
    model->setPosition(200, 200);
    EXPECT_EQ(model->getBoundingBox(), Rect(100, 100, 200, 200));
    EXPECT_EQ(extentOf(machine.draw(), ink::kRed), Rect(150, 150, 100, 100));

    // The clip carries the red part 100 to the right, from 150 to 250, where it still covers the
    // blue one.
    model->runAction(animateModel(file, "slide", 0.5f, 0.5f));
    machine.wait(1);
    const Image frame = machine.draw();
    EXPECT_EQ(extentOf(frame, ink::kRed), Rect(250, 150, 100, 100));
    EXPECT_EQ(extentOf(frame, ink::kBlue), Rect(100, 150, 200, 200));
    EXPECT_EQ(animateModel(file, "dance", 0, 1), nullptr);

    // Half a turn mirrors the model about x = 200 and swaps front and back. Red now spans 50 to
    // 150, and from 100 on blue hides it.
    model->setModelRotation({0, 180, 0});
    EXPECT_TRUE(shows(machine.draw(), {{75, 200, ink::kRed}, {125, 200, ink::kBlue}}));
    // A hidden mesh no longer counts for the box, which shrinks to the 100 of the part that is
    // left.
    model->setMeshVisible(1, false);
    EXPECT_NEAR(model->getBoundingBox().width, 100, 0.01);
}

TEST(ModelNode, IsSeenAndPickedThroughACameraOfItsOwn) {
    Machine machine;
    const Size window = machine.scene().getContentSize();
    ModelNode* model = machine.add(ModelNode::create(writeSampleModel()));
    Camera* camera = machine.add(Camera::createPerspective(90, window.width / window.height, 1, 2000));
    camera->lookAt({0, 0, 778}, {0, 0, 0});
    model->setCameraMask(static_cast<uint16_t>(camera->getFlag()));
    // In a window 768 high, a view of 90 degrees shows half a pixel per unit at a distance of 768.
    // The red part, 100 wide, therefore measures 50 around the middle (683, 384).
    EXPECT_EQ(extentOf(machine.draw(), ink::kRed), Rect(658, 359, 50, 50));

    const auto hits = [&](float x, float y) {
        // Depth 0 is the near end of the view and depth 1 the far end, so the difference of the
        // two points gives the ray its direction.
        const Vec3 from = camera->unproject({x, y, 0}, window);
        const Ray ray{from, camera->unproject({x, y, 1}, window) - from};
        return model->getBox().isHitBy(ray, model->getNodeToWorldTransform());
    };
    // Moving up by 200 is about 100 pixels here. The ray hits at 384 - 100 = 284 and misses at
    // 484, because window y counts from the top for the camera.
    model->setPosition(0, 200);
    EXPECT_TRUE(hits(683, 284));
    EXPECT_FALSE(hits(683, 484));
    EXPECT_FALSE(hits(750, 284));
}

TEST(ModelNode, RefusesFilesThatContradictThemselves) {
    Machine machine;
    // Each pair names a piece of the sample's text and what replaces it, such as a count that does
    // not fit the data or a joint that points elsewhere.
    const std::pair<const char*, const char*> faults[] = {
        {R"("asset")", "}"},
        {R"("count": 4, "type": "VEC3")", R"("count": 40, "type": "VEC3")"},
        {R"("count": 4, "type": "VEC3")", R"("count": 2, "type": "VEC3")"},
        {R"("children": [2])", R"("children": [1])"},
        {R"("joints": [2])", R"("joints": [7])"},
        {R"("joints": [2])", R"("joints": [])"},
        {R"("output": 3)", R"("output": 0)"},
    };
    for (const auto& [from, to] : faults)
        EXPECT_EQ(ModelNode::create(writeSampleModel(from, to)), nullptr) << to;
    EXPECT_TRUE(machine.logged("sample.gltf"));
}

} // namespace
} // namespace vellora
