/*
 * Draws small scenes and compares single pixels, or the extent of one colour, with values worked
 * out by hand. A scene goes one of two ways: a Machine draws it as a whole frame, or painted()
 * draws one node into a RenderTarget and reads the picture back. Renderer state such as the
 * scissor or the blend equation is changed from inside the scene, either during the visit by a
 * Visited node or in turn with the draws by a command from commandNode(). The tests run from
 * ordering, batching and blending to viewports, render targets and stencil clipping.
 */
#include "engine/render/Renderer.h"

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/render/ProgramState.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Director.h"
#include "rig/Machine.h"
#include "rig/Pixels.h"

namespace vellora {
namespace {

Renderer& renderer() {
    return Director::instance().renderer();
}

/// Runs a function when it is visited.
struct Visited : Node {
    explicit Visited(std::function<void()> function) : work(std::move(function)) {}
    void draw(Renderer&, const Mat4&) override { work(); }
    std::function<void()> work;
};

// The visit only queues the command, at global z 0, so it runs between the draws submitted before
// and after it. A plain Visited node runs its work during the visit itself, before queued draws of
// the same z have been carried out.
Node* commandNode(std::function<void()> command) {
    return autoNew<Visited>([command] { renderer().addCommand(0, command); });
}

// The target must be ended before it is read, since a queued target draws nothing until then.
Image painted(Node* node, Rgba background = ink::kClear) {
    RenderTarget* target = RenderTarget::create(101, 51);
    target->beginWithClear(background);
    target->paint(*node);
    target->end();
    return target->readImage();
}

TEST(Renderer, OrdersByGlobalZAndThenBySubmission) {
    Machine machine;
    // Red is submitted first but lies on top through its z of 1, and white is submitted last but
    // lies below through -1. Green and blue share z 0, so the later blue wins where they overlap,
    // from 15 to 20.
    machine.add(solidSprite({0, 0, 10, 10}, ink::kRed))->setGlobalZOrder(1);
    machine.add(solidSprite({0, 0, 20, 10}, ink::kGreen));
    machine.add(solidSprite({15, 0, 10, 10}, ink::kBlue));
    machine.add(solidSprite({0, 0, 40, 10}, ink::kWhite))->setGlobalZOrder(-1);
    EXPECT_TRUE(
        shows(machine.draw(), {{5, 5, ink::kRed}, {12, 5, ink::kGreen}, {17, 5, ink::kBlue}, {35, 5, ink::kWhite}}));
}

TEST(Renderer, BatchesNeighboursAndDropsWhatCannotBeSeen) {
    Machine machine;
    Texture* texture = solidTexture(4, 4, {255, 0, 0, 200});
    // Each round adds one sprite that shows and three that cannot: one lies left of the screen,
    // one is fully transparent and one has no opacity. Ten sprites of 6 vertices each make the 60
    // below. The hidden ones use other textures, so they would also break the batch if they were
    // kept.
    for (int i = 0; i < 10; ++i) {
        machine.add(spriteAt({i * 10, 0}, texture));
        machine.add(solidSprite({-50, 0, 4, 4}, ink::kGreen));
        machine.add(solidSprite({0, 0, 4, 4}, ink::kClear));
        machine.add(solidSprite({0, 0, 4, 4}, ink::kBlue))->setOpacity(0);
    }
    machine.draw();
    EXPECT_EQ(renderer().statistics().drawCalls, 1);
    EXPECT_EQ(renderer().statistics().vertices, 60);

    // The four calls are the ten old sprites, the plain one that the command cuts off from them,
    // the additive one, and the two gray ones together. The gray pair has two ProgramState
    // objects, but with the same program and no uniforms set these can share a call.
    machine.add(commandNode([] {}));
    machine.add(spriteAt({0, 0}, texture));
    machine.add(spriteAt({0, 0}, texture))->setBlendFunc(kBlendAdditive);
    for (int i = 0; i < 2; ++i)
        machine.add(spriteAt({0, 0}, texture))->setProgram(ProgramState::create(Program::gray()));
    machine.draw();
    EXPECT_EQ(renderer().statistics().drawCalls, 4);
}

TEST(Renderer, KeepsBackdropsSharpAndSmoothsEverythingElse) {
    Machine machine;
    constexpr Rgba kBetween{128, 128, 0, 255};
    // The half pixel in the position puts the edge between red and green on the centre of a pixel,
    // at 400.5 here and at 920.5 for the small sprite. Smoothing mixes both colours there into
    // kBetween, while sharp sampling gives pure red at 400 and pure green at 401.
    Sprite* backdrop = machine.add(spriteAt({0.5f, 0}, Texture::create(quartersImage(800, 600))));
    machine.add(spriteAt({900.5f, 0}, Texture::create(quartersImage(40, 40))));
    EXPECT_TRUE(shows(machine.draw(), {{400, 500, ink::kRed}, {401, 500, ink::kGreen}, {920, 30, kBetween}}));

    // Stretching in y alone is enough to end the sharp sampling, and it shows in x too: column 400
    // now holds the mixture.
    backdrop->setScaleY(1.1f);
    EXPECT_TRUE(shows(machine.draw(), {{400, 500, kBetween}}));
}

TEST(Renderer, BlendsByFunctionAndEquation) {
    Machine machine;
    constexpr Rgba kBehind{100, 100, 100, 255};
    // Inks are given with straight alpha and multiplied by it before they are blended: 200 at
    // alpha 128 becomes 100. Over 100 the premultiplied function gives 100 + 50 = 150, and the
    // straight one applies alpha again for 50 + 50 = 100. The transparent ink under multiply wipes
    // out what is behind it, so such a sprite must not be dropped as invisible. Both subtractions
    // work on alpha too, 255 - 255 = 0, and negative results stop at 0.
    const struct {
        Rgba ink;
        BlendFunc blend;
        BlendEquation equation;
        Rgba result;
    } cases[] = {
        {{200, 0, 0, 128}, kBlendPremultiplied, BlendEquation::Add, {150, 50, 50, 255}},
        {{200, 0, 0, 128}, kBlendStraight, BlendEquation::Add, {100, 50, 50, 255}},
        {{100, 0, 0, 255}, kBlendAdditive, BlendEquation::Add, {200, 100, 100, 255}},
        {{255, 128, 0, 255}, kBlendMultiply, BlendEquation::Add, {100, 50, 0, 255}},
        {ink::kClear, kBlendMultiply, BlendEquation::Add, ink::kClear},
        {ink::kRed, kBlendErase, BlendEquation::Add, ink::kClear},
        {{250, 0, 0, 255}, kBlendAdditive, BlendEquation::Subtract, {150, 0, 0, 0}},
        {{30, 0, 0, 255}, kBlendAdditive, BlendEquation::ReverseSubtract, {70, 100, 100, 0}},
    };
    for (const auto& test : cases) {
        // The equation is set by a queued command of the parent, so it comes ahead of the child's
        // draw. The lambda refers to the loop variable, which is sound because painted() runs it
        // within the same round.
        Node* group = commandNode([&] { renderer().setBlendEquation(test.equation); });
        Sprite* sprite = solidSprite({0, 0, 8, 8}, test.ink);
        sprite->setBlendFunc(test.blend);
        group->addChild(sprite);
        EXPECT_TRUE(shows(painted(group, kBehind), {{4, 4, test.result}})) << &test - cases;
    }
    EXPECT_EQ(BlendFunc::fromNumbers(770, 771), kBlendStraight);
    // Numbers that name no blend factor fall back to the premultiplied function.
    EXPECT_EQ(BlendFunc::fromNumbers(-5, 99), kBlendPremultiplied);
}

TEST(Renderer, GivesEachNodeItsOwnUniforms) {
    Machine machine;
    Program* program = Program::create(R"(
        uniform float gain; uniform vec3 added; uniform sampler2D other;
        void main() { gl_FragColor = vec4(texture2D(other, v_uv).rgb * gain + added, 1.0); })");
    Texture* texture = solidTexture(8, 8, ink::kWhite);
    // Both sprites share texture and program and differ only in their uniforms, so batching them
    // together would show one result twice. With gain 0 the green texture is cancelled and (0, 0,
    // 1) is added, giving blue; with gain 1 nothing is added and green stays.
    for (const float gain : {0.0f, 1.0f}) {
        ProgramState* state = ProgramState::create(program);
        state->setUniform("gain", gain);
        state->setUniform("added", Vec3(0, 0, 1 - gain));
        state->setUniform("other", solidTexture(1, 1, ink::kGreen));
        // The shader declares no such uniform; setting it must leave the picture as it is.
        state->setUniform("unheardOf", 1.0f);
        machine.add(spriteAt({gain * 10, 0}, texture))->setProgram(state);
    }
    machine.add(solidSprite({20, 0, 8, 8}, ink::kRed))->setProgram(ProgramState::create(Program::gray()));
    // The gray value is the red channel's share of brightness, 255 x 0.299 = 76.
    EXPECT_TRUE(shows(machine.draw(), {{4, 4, ink::kBlue}, {14, 4, ink::kGreen}, {24, 4, {76, 76, 76, 255}}}));
    EXPECT_EQ(Program::create("this is no shader"), nullptr);
}

TEST(Renderer, ScalesIntoTheViewportAndLeavesTheBarsBlack) {
    Machine machine;
    machine.add(solidSprite({-50, -50, 300, 200}, ink::kRed));
    machine.add(commandNode([] { renderer().setScissor(renderer().toPixels({10, 10, 20, 20})); }));
    machine.add(ColorLayer::create({0, 255, 0}));
    // A scene of 100 x 50 in a viewport of 200 x 100 is drawn at twice its size, so the scissor of
    // 10, 10, 20, 20 becomes 20, 20, 40, 40. The extents are counted from the viewport's corner
    // and not the window's, hence no offset of 40.
    renderer().beginFrame({40, 0, 200, 100}, {100, 50});
    renderer().drawScene(machine.scene());
    EXPECT_EQ(extentOf(renderer().readFrame(), ink::kGreen), Rect(20, 20, 40, 40));
    EXPECT_EQ(extentOf(renderer().readFrame(), ink::kRed), Rect(0, 0, 200, 100));

    // The scissor was left on, and must not reach into the next frame.
    machine.scene().removeAllChildren();
    // The scene is empty, so only clearing can blacken these pixels. Row 5 lies outside the
    // scissor's rows, 20 to 60, and would keep its red if the clear were still confined to them.
    EXPECT_TRUE(shows(machine.draw(), {{45, 5, ink::kBlack}, {70, 30, ink::kBlack}}));
}

TEST(RenderTarget, HoldsAPictureAndShowsItCentredAndUpright) {
    Machine machine;
    RenderTarget* target = machine.add(RenderTarget::create(60, 40));
    target->setPosition(100, 100);
    target->begin();
    target->paint(*spriteAt({0, 0}, Texture::create(quartersImage(40, 40))));
    target->end();

    // Red is the upper left quarter. Rows are read so that it ends up at row 39, and passing false
    // turns them round so that it starts at row 0. Column 40 is clear because the picture fills
    // only 40 of the 60 columns.
    EXPECT_TRUE(shows(target->readImage(), {{0, 39, ink::kRed}, {39, 0, ink::kWhite}, {40, 0, ink::kClear}}));
    EXPECT_TRUE(shows(target->readImage(false), {{0, 0, ink::kRed}}));
    // Centred on (100, 100), the target covers 70 to 130 by 80 to 120, and its upper left quarter
    // of 20 x 20 starts at (70, 100).
    EXPECT_EQ(extentOf(machine.draw(), ink::kRed), Rect(70, 100, 20, 20));
    EXPECT_EQ(RenderTarget::create(0, 10), nullptr);
    EXPECT_EQ(RenderTarget::create(100000, 10), nullptr);
}

TEST(RenderTarget, TakesOneSpriteAtManyPlacesAndGoesBackToAnEarlierPicture) {
    Machine machine;
    for (const bool queued : {true, false}) {
        RenderTarget* target = RenderTarget::create(40, 10);
        target->setQueued(queued);
        target->clear(ink::kBlue);
        Image earlier(40, 10);
        ASSERT_TRUE(target->readInto(earlier));

        Sprite* stamp = solidSprite({0, 0, 5, 5}, ink::kRed);
        target->begin();
        // The same sprite is painted twice and moved in between, so each paint must capture the
        // position of that moment, even when the draws are held back until end(). The count below
        // shows that: none yet if queued, two otherwise.
        for (const float x : {0.0f, 20.0f}) {
            stamp->setPositionX(x);
            target->paint(*stamp);
        }
        EXPECT_EQ(renderer().statistics().drawCalls, queued ? 0 : 2);
        target->end();
        EXPECT_TRUE(shows(target->readImage(), {{2, 2, ink::kRed}, {12, 2, ink::kBlue}, {22, 2, ink::kRed}}));

        // The earlier picture is opaque, which must not be taken to hold for what is drawn next.
        target->getTexture()->setImage(earlier);
        // The stamp still stands at x = 20 and now cuts a hole into the restored blue. If the
        // texture still passed for opaque, it would be drawn without blending and the green behind
        // would not show at (22, 2).
        stamp->setBlendFunc(kBlendErase);
        target->begin();
        target->paint(*stamp);
        target->end();
        target->setPosition(20, 5);
        EXPECT_TRUE(shows(painted(target, ink::kGreen), {{2, 2, ink::kBlue}, {22, 2, ink::kGreen}}));
    }
}

TEST(RenderTarget, WorksInTheMiddleOfAFrameWithoutDisturbingIt) {
    Machine machine;
    Image inner;
    machine.add(solidSprite({0, 0, 10, 10}, ink::kBlue))->setGlobalZOrder(1);
    // A plain Visited node is used so that the inner target is drawn while the outer frame is
    // still being collected, with blue already waiting. The outer scissor must not clip the inner
    // picture, which is green all over, yet must be back for the red layer, which ends at 20.
    machine.add(autoNew<Visited>([&] {
        renderer().setScissor(Rect(0, 0, 20, 20));
        inner = painted(ColorLayer::create({0, 255, 0}));
    }));
    machine.add(ColorLayer::create({255, 0, 0}));
    EXPECT_TRUE(shows(machine.draw(), {{5, 5, ink::kBlue}, {15, 15, ink::kRed}, {25, 25, ink::kBlack}}));
    EXPECT_EQ(extentOf(inner, ink::kGreen), Rect(0, 0, 101, 51));
}

/// A red layer within a stencil of 40 x 40 whose right half is transparent.
ClippingNode* clippedRed() {
    Texture* mask = solidTexture(40, 40, ink::kClear);
    // The left half gets an alpha of 1 out of 255, the smallest that still differs from
    // transparent, so it tests the threshold right at its limit.
    mask->setPixels(0, 0, Image(20, 40, {1, 1, 1, 1}));
    ClippingNode* clip = ClippingNode::create(spriteAt({10, 0}, mask));
    clip->addChild(ColorLayer::create({255, 0, 0}));
    return clip;
}

TEST(ClippingNode, ClipsByShapeOrAlphaOrInverted) {
    Machine machine;
    ClippingNode* clip = machine.add(clippedRed());
    EXPECT_EQ(extentOf(painted(clip), ink::kRed), Rect(10, 0, 40, 40));
    // At threshold 0 a pixel counts only if its alpha is above 0, which leaves the left 20
    // columns. Before this call the whole quad counted, transparent half included.
    clip->setAlphaThreshold(0);
    EXPECT_EQ(extentOf(painted(clip), ink::kRed), Rect(10, 0, 20, 40));

    clip->setInverted(true);
    // The child's z orders it only within the clip. If it were sorted into the whole frame it
    // would escape the stencil and cover the blue sprite at (12, 2).
    clip->getChildren().front()->setGlobalZOrder(5);
    machine.add(solidSprite({10, 0, 5, 5}, ink::kBlue));
    EXPECT_TRUE(
        shows(machine.draw(), {{5, 20, ink::kRed}, {20, 20, ink::kBlack}, {40, 20, ink::kRed}, {12, 2, ink::kBlue}}));

    clip->setInverted(false);
    // Without a stencil nothing passes, so the children vanish instead of showing unclipped.
    clip->setStencil(nullptr);
    EXPECT_EQ(extentOf(painted(clip), ink::kRed), Rect());
}

TEST(ClippingNode, NestsAndSharesAStencilThatIsAChildElsewhere) {
    Machine machine;
    // The sprite is drawn in its own place as a child of the scene and also serves two clips, each
    // of which places it relative to itself.
    Sprite* stencil = machine.add(solidSprite({0, 0, 40, 40}, ink::kBlue));
    ClippingNode* outer = machine.add(ClippingNode::create(stencil));
    outer->setPosition(100, 0);
    outer->addChild(ColorLayer::create({0, 255, 0}));
    ClippingNode* inner = ClippingNode::create(stencil);
    inner->setPosition(20, 20);
    inner->addChild(ColorLayer::create({255, 0, 0}));
    outer->addChild(inner);
    // White comes after the inner clip and reaches from 90 to 110. That it is cut at 100 shows
    // that the outer stencil is in force again once the inner one is done.
    outer->addChild(solidSprite({-10, 0, 20, 5}, ink::kWhite));

    const Image frame = machine.draw();
    EXPECT_EQ(extentOf(frame, ink::kBlue), Rect(0, 0, 40, 40));
    EXPECT_EQ(extentOf(frame, ink::kGreen), Rect(100, 0, 40, 40));
    // The inner stencil covers 120 to 160 by 20 to 60, and its overlap with the outer one, 100 to
    // 140 by 0 to 40, is 20 x 20.
    EXPECT_EQ(extentOf(frame, ink::kRed), Rect(120, 20, 20, 20));
    EXPECT_EQ(extentOf(frame, ink::kWhite), Rect(100, 0, 10, 5));

    // Taking a clip off the stage must not stop a stencil that still runs as a child of the scene.
    outer->removeFromParent();
    EXPECT_TRUE(stencil->isRunning());
}

} // namespace
} // namespace vellora
