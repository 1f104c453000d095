/*
 * Recolours sprites in a shader, from a mask texture or from a single colour. For masks,
 * getShaderFrag joins the HSL helpers, a blend function made from a formula in kRecipes, and a
 * shared main; the base class binds u_mask. The dyeing shader joins the same helpers to its own
 * main. The order of the joined parts matters, as GLSL wants a function declared before its use.
 */
#include "framework/nodes/QVSpriteShaderColor.h"

#include "engine/render/ProgramState.h"

namespace vellora {

namespace {

// Equal channels return early because the divisions need a spread; grey thus gets hue 0, the same
// as red. fract wraps a negative hue: (1, 0, 0.5) gives -0.5 sixths, so hue 0.917, and toRgb leads
// back to the same colour.
constexpr const char* kHslFunctions = R"(
vec3 toHsl(vec3 rgb) {
    float high = max(rgb.r, max(rgb.g, rgb.b));
    float low = min(rgb.r, min(rgb.g, rgb.b));
    float spread = high - low;
    float lightness = (high + low) / 2.0;
    if (spread == 0.0) return vec3(0.0, 0.0, lightness);
    float sixths = rgb.r == high ? (rgb.g - rgb.b) / spread
                 : rgb.g == high ? (rgb.b - rgb.r) / spread + 2.0
                                 : (rgb.r - rgb.g) / spread + 4.0;
    return vec3(fract(sixths / 6.0), spread / (1.0 - abs(2.0 * lightness - 1.0)), lightness);
}

vec3 toRgb(vec3 hsl) {
    vec3 pure = clamp(abs(mod(hsl.x * 6.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
    return hsl.z + hsl.y * (1.0 - abs(2.0 * hsl.z - 1.0)) * (pure - 0.5);
}

// Takes from the mask those of hue, saturation and lightness that are 1 in `parts`.
vec4 borrow(vec4 picture, vec4 mask, vec3 parts) {
    if (picture.a == 0.0 || mask.a == 0.0) return picture;
    return vec4(toRgb(mix(toHsl(picture.rgb), toHsl(mask.rgb), parts)), picture.a);
}
)";

constexpr const char* kMaskBlendMain = R"(
uniform sampler2D u_mask;

void main() {
    gl_FragColor = v_tint * blend(texture2D(u_picture, v_uv), texture2D(u_mask, v_uv));
})";

// Each blend is a formula of the picture's colour `t` and the mask's `k`.
constexpr const char* qvshader_sprite_hue_frag = "borrow(t, k, vec3(1.0, 0.0, 0.0))";
constexpr const char* qvshader_sprite_saturation_frag = "borrow(t, k, vec3(0.0, 1.0, 0.0))";
constexpr const char* qvshader_sprite_luminosity_frag = "borrow(t, k, vec3(0.0, 0.0, 1.0))";
constexpr const char* qvshader_sprite_color_frag = "borrow(t, k, vec3(1.0, 1.0, 0.0))";
constexpr const char* qvshader_sprite_screen_frag = "vec4(1.0 - (1.0 - t.rgb) * (1.0 - k.rgb), t.a)";
// Unlike the other formulas, this one multiplies alpha as well.
constexpr const char* qvshader_sprite_multiply_frag = "t * k";
// Each channel picks its side at 0.5: with k at 0.8, t at 0.25 gives 0.4 and t at 0.75 gives 0.9.
// Both sides give k where t is 0.5, so there is no jump.
constexpr const char* qvshader_sprite_overlay_frag =
    "vec4(mix(2.0 * t.rgb * k.rgb, 1.0 - 2.0 * (1.0 - t.rgb) * (1.0 - k.rgb), step(0.5, t.rgb)), t.a)";

// The name is also the program's cache key, so it must differ from those of other shaders.
struct Recipe {
    const char* name;
    const char* formula;
};

/// In the order of `MaskBlend`.
constexpr Recipe kRecipes[] = {
    {"hue", qvshader_sprite_hue_frag},
    {"saturation", qvshader_sprite_saturation_frag},
    {"luminosity", qvshader_sprite_luminosity_frag},
    {"color", qvshader_sprite_color_frag},
    {"screen", qvshader_sprite_screen_frag},
    {"multiply", qvshader_sprite_multiply_frag},
    {"overlay", qvshader_sprite_overlay_frag},
};

// Pure red is (0, 1, 0.5) in HSL, so it turns a picture lightness of 0.6 into 0.3 at scale 1. The
// default mask colour, black, has lightness 0 and gives black.
constexpr const char* qvshader_sprite_color_hsl_frag = R"(
uniform float s_scale;
uniform float l_scale;
uniform vec3 c_mask;

void main() {
    vec4 picture = texture2D(u_picture, v_uv);
    vec3 own = toHsl(picture.rgb);
    vec3 dyed = toHsl(c_mask) * vec3(1.0, own.y * s_scale, own.z * l_scale);
    gl_FragColor = v_tint * vec4(toRgb(dyed), picture.a);
})";

} // namespace

const char* QVSpriteShaderMaskBlend::getShaderName() const {
    return kRecipes[static_cast<size_t>(m_blend)].name;
}

std::string QVSpriteShaderMaskBlend::getShaderFrag() const {
    const std::string formula = kRecipes[static_cast<size_t>(m_blend)].formula;
    // The brackets make a std::string first, as two plain character pointers cannot be added.
    return kHslFunctions + ("vec4 blend(vec4 t, vec4 k) { return " + formula + "; }") + kMaskBlendMain;
}

std::string QVSpriteShaderColorHSL::getShaderFrag() const {
    return std::string(kHslFunctions) + qvshader_sprite_color_hsl_frag;
}

void QVSpriteShaderColorHSL::onDrawBindParameters(ProgramState& state) {
    state.setUniform("s_scale", m_saturationScale);
    state.setUniform("l_scale", m_luminosityScale);
    state.setUniform("c_mask", m_maskColor);
}

} // namespace vellora
