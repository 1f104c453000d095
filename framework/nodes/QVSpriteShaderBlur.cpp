/*
 * Supplies two blurs and a mosaic as fragment sources, with the uniforms they need. Loading a
 * sprite and calling the static getShader use the same name and source, so both reach one cached
 * program. onDrawBindParameters can rely on a texture, because the base class skips it without
 * one. The radius, sample number and cell size have to be set after loading, which restores their
 * defaults.
 */
#include "framework/nodes/QVSpriteShaderBlur.h"

#include "engine/render/ProgramState.h"

#include <algorithm>

namespace vellora {

namespace {

constexpr const char* kBlurQuickName = "blurQuick";
// The weights along one axis are 1, 2, 3, 2 and 1, which make 9, so the whole grid makes 81.
// Samples lie 5/3 of a texel apart.
constexpr const char* qvshader_sprite_blurquick_frag = R"(
uniform vec2 resolution;

void main() {
    vec2 spacing = resolution * (5.0 / 3.0);
    vec4 sum = vec4(0.0);
    for (float x = -2.0; x <= 2.0; x += 1.0)
        for (float y = -2.0; y <= 2.0; y += 1.0)
            sum += texture2D(u_picture, v_uv + vec2(x, y) * spacing) * (3.0 - abs(x)) * (3.0 - abs(y));
    gl_FragColor = sum / 81.0 * v_tint;
})";

// GLSL ES allows only loops with constant bounds, so the next two leave theirs early.

constexpr float kMostBlurSamples = 64;
constexpr const char* kBlurName = "blur";
// The counters start at 1 because the weight at the very edge is 0. With radius 5 and 3 samples
// the step is 5/3 and i runs from 1 to 5, giving offsets from -10/3 to 10/3 and axis weights 5/3,
// 10/3, 5, 10/3 and 5/3.
constexpr const char* qvshader_sprite_blur_frag = R"(
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;
uniform float sampleStep;

void main() {
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (float i = 1.0; i < 128.0; i += 1.0) {
        if (i >= 2.0 * sampleNum) break;
        for (float j = 1.0; j < 128.0; j += 1.0) {
            if (j >= 2.0 * sampleNum) break;
            vec2 offset = vec2(i, j) * sampleStep - blurRadius;
            float weight = (blurRadius - abs(offset.x)) * (blurRadius - abs(offset.y));
            sum += texture2D(u_picture, v_uv + offset * resolution) * weight;
            total += weight;
        }
    }
    gl_FragColor = sum / total * v_tint;
})";

// The window position is counted downwards, as a picture's rows are; otherwise the cells would fall apart.
constexpr const char* kMosaicName = "mosaic";
// Subtracting inCell takes the fragments of a cell to one corner, so they average the same texels;
// this counts on one texel per window pixel. mod is not negative even for the negated row: with
// cells of 12, row 1.5 gives 10.5.
constexpr const char* qvshader_sprite_mosaic_frag = R"(
uniform vec2 resolution;
uniform float mosaic;

void main() {
    vec2 inCell = mod(vec2(gl_FragCoord.x, -gl_FragCoord.y), mosaic);
    vec4 sum = vec4(0.0);
    float count = 0.0;
    for (float x = 0.0; x < 128.0; x += 1.0) {
        if (x >= mosaic) break;
        for (float y = 0.0; y < 128.0; y += 1.0) {
            if (y >= mosaic) break;
            sum += texture2D(u_picture, v_uv - (inCell + vec2(x, y)) / resolution);
            count += 1.0;
        }
    }
    gl_FragColor = sum / count;
})";

} // namespace

Program* QVSpriteShaderBlurQuick::getShader() {
    return addShader(kBlurQuickName, qvshader_sprite_blurquick_frag);
}

const char* QVSpriteShaderBlurQuick::getShaderName() const {
    return kBlurQuickName;
}

std::string QVSpriteShaderBlurQuick::getShaderFrag() const {
    return qvshader_sprite_blurquick_frag;
}

void QVSpriteShaderBlurQuick::onDrawBindParameters(ProgramState& state) {
    state.setUniform("resolution", 1.0f / getTexture()->size().toVec2());
}

Program* QVSpriteShaderBlur::getShader() {
    return addShader(kBlurName, qvshader_sprite_blur_frag);
}

const char* QVSpriteShaderBlur::getShaderName() const {
    return kBlurName;
}

std::string QVSpriteShaderBlur::getShaderFrag() const {
    return qvshader_sprite_blur_frag;
}

void QVSpriteShaderBlur::setBlurRadius(float radius) {
    // A radius of 0 would make the weights 0 and the shader divide by 0.
    if (radius > 0)
        m_radius = radius;
}

void QVSpriteShaderBlur::setBlurSampleNum(float samples) {
    if (samples > 1)
        m_samples = samples;
}

void QVSpriteShaderBlur::onInitShaderEnded() {
    m_radius = kDefaultRadius;
    m_samples = kDefaultSamples;
}

void QVSpriteShaderBlur::onDrawBindParameters(ProgramState& state) {
    // 64 samples need counters up to 127, the most the shader's loops reach. With 128 they would
    // stop short of the centre and blur from one side.
    const float samples = std::min(m_samples, kMostBlurSamples);
    state.setUniform("resolution", 1.0f / getTexture()->size().toVec2());
    state.setUniform("blurRadius", m_radius);
    state.setUniform("sampleNum", samples);
    state.setUniform("sampleStep", m_radius / samples);
}

Program* QVSpriteShaderMosaic::getShader() {
    return addShader(kMosaicName, qvshader_sprite_mosaic_frag);
}

const char* QVSpriteShaderMosaic::getShaderName() const {
    return kMosaicName;
}

std::string QVSpriteShaderMosaic::getShaderFrag() const {
    return qvshader_sprite_mosaic_frag;
}

void QVSpriteShaderMosaic::setMosaic(float cellSize) {
    if (cellSize > 0)
        m_cellSize = cellSize;
}

void QVSpriteShaderMosaic::onDrawBindParameters(ProgramState& state) {
    // The size itself, not its inverse as in the blurs, because this shader divides by it.
    state.setUniform("resolution", getTexture()->size().toVec2());
    state.setUniform("mosaic", m_cellSize);
}

} // namespace vellora
