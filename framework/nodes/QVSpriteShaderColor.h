#pragma once

#include "framework/nodes/QVSpriteShader.h"

namespace vellora {

/// How a sprite's colours are mixed with those of its mask texture.
enum class MaskBlend { Hue, Saturation, Luminosity, Color, Screen, Multiply, Overlay };

/// A sprite mixed with its mask texture, which is stretched over the sprite's own.
class QVSpriteShaderMaskBlend : public QVSpriteShader {
protected:
    explicit QVSpriteShaderMaskBlend(MaskBlend blend) : m_blend(blend) {}
    const char* getShaderName() const override;
    std::string getShaderFrag() const override;

private:
    MaskBlend m_blend;
};

template <MaskBlend kBlend>
class QVSpriteShaderOf : public QVSpriteShaderMaskBlend {
public:
    QVSpriteShaderOf() : QVSpriteShaderMaskBlend(kBlend) {}
};

/// These take the named part of each colour from the mask; "colour" is hue and saturation.
using QVSpriteShaderHue = QVSpriteShaderOf<MaskBlend::Hue>;
using QVSpriteShaderSaturation = QVSpriteShaderOf<MaskBlend::Saturation>;
using QVSpriteShaderLuminosity = QVSpriteShaderOf<MaskBlend::Luminosity>;
using QVSpriteShaderColor = QVSpriteShaderOf<MaskBlend::Color>;
/// These lighten by the mask, darken by it, or do each where the picture is light or dark.
using QVSpriteShaderScreen = QVSpriteShaderOf<MaskBlend::Screen>;
using QVSpriteShaderMultiply = QVSpriteShaderOf<MaskBlend::Multiply>;
using QVSpriteShaderOverlay = QVSpriteShaderOf<MaskBlend::Overlay>;

/// Dyes the picture: the hue is the mask colour's, and saturation and lightness are multiplied by its and by a factor.
class QVSpriteShaderColorHSL : public QVSpriteShader {
public:
    void setMaskColor(Color color) { m_maskColor = Vec3(color.r, color.g, color.b) / 255.0f; }
    void setSaturationScale(float scale) { m_saturationScale = scale; }
    void setLuminosityScale(float scale) { m_luminosityScale = scale; }

protected:
    const char* getShaderName() const override { return "colorhsl"; }
    std::string getShaderFrag() const override;
    void onDrawBindParameters(ProgramState& state) override;

private:
    Vec3 m_maskColor{0, 0, 0};
    float m_saturationScale = 1;
    float m_luminosityScale = 1;
};

} // namespace vellora
