/*
 * Draws the puppet from real files and checks pixels around its origin. The fixture writes page,
 * skeleton and atlas into the scratch folder, addPuppet() loads them and puts the node on the
 * stage, and at() reads a pixel relative to it. The tests cover slot order and tint, playback on
 * and off the stage, textures registered by name, and loading on another thread.
 */
#include "Puppet.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "rig/Machine.h"
#include "skeleton/SkeletonNode.h"

#include <gtest/gtest.h>

#include <future>

namespace vellora {
namespace {

using namespace skeleton;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
// Opaque black, the colour of a frame where nothing was drawn.
constexpr Rgba kNothing{0, 0, 0, 255};
const Vec2 kOrigin{300, 300};

struct SkeletonDrawing : testing::Test {
    /// The page's left half is red above green, and its right half is blue.
    SkeletonDrawing() {
        Image image(8, 8, kBlue);
        // Counts through the left four columns row by row: the first 16 pixels are rows 0 to 3,
        // the upper half. This runs after the members are set up, so the path in page is ready.
        for (int i = 0; i < 32; ++i)
            image.at(i % 4, i / 4) = i < 16 ? kRed : kGreen;
        image.save(page);
    }

    SkeletonNode* addPuppet() {
        SkeletonNode* node = machine.add(SkeletonNode::create(Data::load(json, atlas)));
        node->setPosition(kOrigin);
        return node;
    }
    Rgba at(float x, float y) { return machine.pixelAt(kOrigin + Vec2(x, y)); }

    Machine machine;
    const std::string page = scratchFolder() + "page.png";
    const std::string json = writeScratchFile("puppet.json", puppet::kSkeleton);
    const std::string atlas = writeScratchFile("puppet.atlas", puppet::kAtlas);
};

TEST_F(SkeletonDrawing, SlotsAreUprightStretchedInOrderAndTinted) {
    SkeletonNode* node = addPuppet();
    node->setSkin("a");
    // The body covers -20 to 20 by -40 to 40. The hat, 0 to 40 by -10 to 10, is a later slot and
    // so hides it at (12, 0).
    EXPECT_EQ(at(-10, 30), kRed);
    EXPECT_EQ(at(-10, -30), kGreen);
    EXPECT_EQ(at(12, 0), kBlue);
    EXPECT_EQ(at(-25, 30), kNothing);
    EXPECT_EQ(Director::instance().renderer().statistics().drawCalls, 1);

    node->findSlot("body")->alpha = 0.5f;
    node->setOpacity(128);
    node->setColor({255, 0, 255});
    // Slot alpha and node opacity multiply: 255 x 0.5 x 128 / 255 = 64 over black. The tint has no
    // green, so the green half turns black.
    EXPECT_NEAR(at(-10, 30).r, 64, 2);
    EXPECT_EQ(at(-10, -30), kNothing);
}

TEST_F(SkeletonDrawing, ClipsPlayOnlyOnTheStage) {
    // The handle keeps the node alive while it has no parent.
    const Handle<SkeletonNode> node = addPuppet();
    node->playClip(0, "walk", false);
    machine.wait(0.5f);
    node->removeFromParent();
    machine.wait(2);
    machine.add(node.get());
    // The two seconds off the stage do not count: the root is still at 50, halfway through the
    // walk, and needs another second to arrive at 100.
    EXPECT_EQ(at(50, 30), kRed);
    machine.wait(1);
    EXPECT_EQ(at(100, 30), kRed);
}

TEST_F(SkeletonDrawing, ANamedTextureTakesASlotsPlaceAndMayBeMirrored) {
    Image image(2, 8, kGreen);
    for (int i = 0; i < 8; ++i)
        image.at(i % 2, i / 2) = kBlue;
    const Weak<Texture> texture = Texture::create(image);
    _addSlotAttachmentTexture("_key_", texture);
    // The name is taken already, so this picture of one pixel must not replace the first.
    _addSlotAttachmentTexture("_key_", Texture::create(Image(1, 1)));
    auto single = Atlas::parse("\n_key_\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\npicture\n"
                               "  rotate: false\n  xy: 0, 0\n  size: 2.000000, 8.000000\n"
                               "  orig: 2.000000, -8.000000\n  offset: 0, -8.000000\n  index: -1\n",
                               "");
    // The name is needed only while the atlas is parsed; after that the region keeps the texture
    // alive by itself.
    _removeSlotAttachmentTexture("_key_");
    EXPECT_FALSE(_getSlotAttachmentTexture("_key_"));
    ASSERT_TRUE(single);

    Slot& body = *addPuppet()->findSlot("body");
    Attachment picture = *body.attachment;
    picture.region = *single->findRegion("picture");
    // The last check wants the slot to be the texture's only owner, so the local copy is moved
    // from and the atlas is released as well.
    body.attachment = std::make_shared<Attachment>(std::move(picture));
    single.reset();
    machine.wait(0.1f);
    // The page has blue on top, but the negative height in the atlas mirrors it, so green is
    // above.
    EXPECT_EQ(at(15, 30), kGreen);
    EXPECT_EQ(at(15, -30), kBlue);

    body.attachment = nullptr;
    EXPECT_FALSE(texture);
}

TEST_F(SkeletonDrawing, AWorkerUsesOnlyPagesThatAreLoadedAlready) {
    const auto loadOnWorker = [&] {
        // Waiting for the result here means that the worker and the test never use the fixture at
        // the same time.
        return std::async(std::launch::async, [&] { return Data::load(json, atlas); }).get();
    };
    EXPECT_FALSE(loadOnWorker());
    EXPECT_TRUE(machine.logged("puppet.atlas"));
    // Once this thread has loaded the page, the same call succeeds on the worker.
    Director::instance().textures().load(page);
    EXPECT_TRUE(loadOnWorker());
}

} // namespace
} // namespace vellora
