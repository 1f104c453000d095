#pragma once

#include "framework/nodes/QVSpriteShader.h"

namespace vellora {

/// Blurs over five by five samples. Its program's one uniform, "resolution", is the size of a texel.
class QVSpriteShaderBlurQuick : public QVSpriteShader {
public:
    static Program* getShader();

protected:
    const char* getShaderName() const override;
    std::string getShaderFrag() const override;
    void onDrawBindParameters(ProgramState& state) override;
};

/// Blurs over a radius of choice. Loading a picture resets the settings.
class QVSpriteShaderBlur : public QVSpriteShader {
public:
    static Program* getShader();

    /// In pixels; ignored unless above 0.
    void setBlurRadius(float radius);
    float getBlurRadius() const { return m_radius; }
    /// Samples along the radius, of which up to 64 are taken; ignored unless above 1.
    void setBlurSampleNum(float samples);
    float getBlurSampleNum() const { return m_samples; }

protected:
    const char* getShaderName() const override;
    std::string getShaderFrag() const override;
    void onInitShaderEnded() override;
    void onDrawBindParameters(ProgramState& state) override;

private:
    static constexpr float kDefaultRadius = 5;
    static constexpr float kDefaultSamples = 3;

    float m_radius = kDefaultRadius;
    float m_samples = kDefaultSamples;
};

/// Shows the picture in square cells of one colour each, without tint. Loading a picture resets the cell size.
class QVSpriteShaderMosaic : public QVSpriteShader {
public:
    static Program* getShader();

    /// The side of a cell in pixels; ignored unless above 0.
    void setMosaic(float cellSize);
    float getMosaic() const { return m_cellSize; }

protected:
    const char* getShaderName() const override;
    std::string getShaderFrag() const override;
    void onInitShaderEnded() override { m_cellSize = kDefaultCellSize; }
    void onDrawBindParameters(ProgramState& state) override;

private:
    static constexpr float kDefaultCellSize = 12;

    float m_cellSize = kDefaultCellSize;
};

} // namespace vellora
