/*
 * Draws small pictures through the effect sprites and compares single screen pixels with colours
 * worked out beforehand. The fixture empties the scene and puts one sprite with its lower left
 * corner at the origin, so a screen position is also a position in the picture, with y counted
 * upwards. Blend tests lay a small one-coloured mask over that sprite before they read the pixel.
 * The last test builds its own scene to show where a blend equation ends.
 */
#include "../Workbench.h"

#include "engine/render/Program.h"
#include "framework/nodes/QVSpriteShaderBlur.h"
#include "framework/nodes/QVSpriteShaderColor.h"
#include "framework/nodes/QVSpriteShaderGray.h"
#include "rig/Pixels.h"

namespace vellora {
namespace {

class EffectSprite : public Workbench {
protected:
    /// In the screen's corner, in place of the last one.
    template <class Effect>
    Effect* effect(const Image& image) {
        // The scene lets go of the sprite from an earlier call here, so a pointer to it must not
        // be used afterwards.
        player.scene().removeAllChildren();
        auto* made = autoNew<Effect>();
        made->initWithTexture(Texture::create(image));
        made->setAnchorPoint({0, 0});
        return player.add(made);
    }

    template <class Effect>
    Rgba blended(Rgba mask) {
        effect<Effect>(Image(8, 8, {204, 102, 51, 255}))->setMaskTexture(Texture::create(Image(2, 2, mask)));
        return player.pixelAt({4, 4});
    }

    /// Black, with the upper right quarter of its 48 x 48 red.
    static Image quarter() {
        Image image(48, 48, kNothing);
        // Image rows count from the top: i = 25 gives x 25, y 1. On the screen the red therefore
        // begins at x 24 and y 24.
        for (int i = 0; i < 24 * 24; ++i)
            image.at(24 + i % 24, i / 24) = kRed;
        return image;
    }
};

TEST_F(EffectSprite, ProgramsAreBuiltOnceForEachName) {
    EXPECT_EQ(QVSpriteShader::getShader("never built"), nullptr);
    const Program* gray = QVSpriteShaderGray::getShader();
    // A known name returns the program already built and the new source is not looked at. An
    // unknown name with bad source gives null.
    EXPECT_EQ(QVSpriteShader::addShader("gray", "nonsense"), gray);
    EXPECT_EQ(QVSpriteShader::addShader("broken", "nonsense"), nullptr);
    effect<QVSpriteShaderGray>(Image(8, 8, kRed))->onInit();
    EXPECT_TRUE(near(player.pixelAt({4, 4}), {76, 76, 76, 255}));
}

TEST_F(EffectSprite, MasksLendTheirColours) {
    // The picture has hue 20, saturation 0.6 and lightness 0.5; the mask has 240, 1 and 0.2.
    constexpr Rgba kNavy{0, 0, 102, 255};
    // Each result takes some of the three values from the mask and the rest from the picture. Here
    // hue 240 joins saturation 0.6 and lightness 0.5.
    EXPECT_TRUE(near(blended<QVSpriteShaderHue>(kNavy), {51, 51, 204, 255}));
    EXPECT_TRUE(near(blended<QVSpriteShaderSaturation>(kNavy), {255, 85, 0, 255}));
    EXPECT_TRUE(near(blended<QVSpriteShaderLuminosity>(kNavy), {82, 41, 20, 255}));
    EXPECT_TRUE(near(blended<QVSpriteShaderColor>(kNavy), {0, 0, 255, 255}));
    // Channel by channel from here: blue is 0.2 in the picture and 0.4 in the mask, so screen
    // gives 1 - 0.8 * 0.6 = 0.52, or 133.
    EXPECT_TRUE(near(blended<QVSpriteShaderScreen>(kNavy), {204, 102, 133, 255}));
    EXPECT_TRUE(near(blended<QVSpriteShaderMultiply>(kNavy), {0, 0, 20, 255}));
    // The picture's channel picks the formula. Red at 0.8 is screened, 1 - 2 * 0.2 * 1 = 0.6,
    // while blue at 0.2 is multiplied, 2 * 0.2 * 0.4 = 0.16.
    EXPECT_TRUE(near(blended<QVSpriteShaderOverlay>(kNavy), {153, 0, 41, 255}));
    EXPECT_TRUE(near(blended<QVSpriteShaderColor>({}), {204, 102, 51, 255}));

    auto* dyed = effect<QVSpriteShaderColorHSL>(Image(8, 8, {204, 102, 51, 255}));
    dyed->setMaskColor({0, 255, 0});
    dyed->setSaturationScale(0.5f);
    dyed->setLuminosityScale(2);
    // This is hue 120 from the mask colour, saturation 0.6 * 0.5 = 0.3 and lightness 0.5.
    EXPECT_TRUE(near(player.pixelAt({4, 4}), {89, 166, 89, 255}));
}

TEST_F(EffectSprite, TheQuickBlurIsTheBlurAtItsDefaults) {
    effect<QVSpriteShaderBlurQuick>(quarter());
    const Rgba quick = player.pixelAt({22, 36});
    // The point lies two pixels left of the red edge and must get 7/27 of full red, about 66.
    // Eight pixels from the edge, nothing arrives.
    EXPECT_NEAR(quick.r, 255 * (2 * 2.0f / 3 + 1) / 9, 2);
    EXPECT_EQ(player.pixelAt({16, 36}).r, 0);

    auto* blur = effect<QVSpriteShaderBlur>(quarter());
    blur->setBlurRadius(0);
    blur->setBlurSampleNum(1);
    EXPECT_TRUE(near(player.pixelAt({22, 36}), quick));
    blur->setBlurRadius(15);
    EXPECT_GT(player.pixelAt({16, 36}).r, 10);
}

TEST_F(EffectSprite, AMosaicIsMadeOfEvenCells) {
    effect<QVSpriteShaderMosaic>(quarter())->setMosaic(16);
    const Rgba cell = player.pixelAt({33, 1});
    // The cell must be a mixture, neither black nor full red. The plus makes a failure print the
    // channel as a number.
    EXPECT_TRUE(cell.r > 20 && cell.r < 235) << +cell.r;
    // Thirteen pixels further right and up the colour is the same, but three more up it has
    // changed, so a cell edge lies between y 14 and 17.
    EXPECT_TRUE(near(player.pixelAt({46, 14}), cell));
    EXPECT_FALSE(near(player.pixelAt({46, 17}), cell));
}

TEST_F(EffectSprite, ABlendEquationHoldsForTheSpriteAndItsChildrenOnly) {
    picture("white.png", 300, 300, withAlpha(kWhite, 255));
    sprite(kSpot, "white.png");
    auto* cutter = player.add(QVSpriteBlendEquation::create("red.png")->setBlendGlFuncReverseSutract());
    cutter->setPosition(kSpot);
    cutter->setBlendFunc(kBlendAdditive);
    sprite({150, 50}, "blue.png", cutter)->setBlendFunc(kBlendAdditive);
    sprite(kSpot + Vec2(0, 100), "green.png");
    // White minus red leaves cyan, and white minus the blue child leaves yellow. The green sprite
    // is drawn after the cutter, so an equation left switched on would spoil it.
    EXPECT_EQ(shown(kSpot), 0x00ffff);
    EXPECT_EQ(shown(kSpot + Vec2(100, 0)), 0xffff00);
    EXPECT_EQ(shown(kSpot + Vec2(0, 100)), hex(kGreen));
}

} // namespace
} // namespace vellora
