/*
 * Carries out draws, clears and reads with OpenGL ES 2. A draw binds its target, sets viewport,
 * scissor, stencil, blending, depth test, program and texture, and then passes the vertices from
 * the caller's memory. Clears reset the state that would restrict them, so they do not depend on
 * the draw before. The context must be current on the constructing thread, because the constructor
 * opens it for `Name` and makes a white texture that stands in where a material has none.
 */
#include "engine/render/gl/Device.h"

#include "engine/render/ProgramState.h"
#include "engine/render/gl/Framebuffer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

namespace vellora::gl {

namespace {

constexpr GLuint kAllStencilBits = 0xFF;

constexpr const char* kUntexturedSource = "void main() { gl_FragColor = v_tint; }";

// A discarded pixel leaves the stencil untouched. The colour does not matter, since `applyStencil`
// masks it while a bit is written. With a threshold of 0, only fully transparent pixels are
// dropped.
constexpr const char* kAlphaTestSource = R"(
uniform float u_threshold;
void main() {
    if (texture2D(u_picture, v_uv).a * v_tint.a <= u_threshold)
        discard;
    gl_FragColor = v_tint;
})";

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

// Converting NaN or a float beyond the integer's range is undefined, so both are caught first.
// Fractions are cut towards zero: 10.9 gives 10.
GLint toWhole(float pixels) {
    constexpr float kFarOffScreen = 1e6f;
    return std::isnan(pixels) ? 0 : static_cast<GLint>(std::clamp(pixels, -kFarOffScreen, kFarOffScreen));
}

void applyScissor(const std::optional<Rect>& box) {
    setEnabled(GL_SCISSOR_TEST, box.has_value());
    // GL rejects a negative size and would keep the former box, so sizes stop at 0.
    if (box)
        glScissor(toWhole(box->x), toWhole(box->y), std::max(toWhole(box->width), 0),
                  std::max(toWhole(box->height), 0));
}

void applyStencil(const Stencil& stencil) {
    // Either writes one bit or tests bits, not both: `requiredBits` is not tested while a bit is
    // written. With `requiredBits` 3, a stencil value of 7 passes (7 & 3 is 3) and 5 fails (5 & 3
    // is 1).
    const bool writes = stencil.writtenBit != 0;
    setEnabled(GL_STENCIL_TEST, writes || stencil.requiredBits != 0);
    glColorMask(!writes, !writes, !writes, !writes);
    glStencilMask(stencil.writtenBit);
    glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
    if (writes)
        glStencilFunc(GL_ALWAYS, stencil.erases ? 0 : static_cast<GLint>(stencil.writtenBit), kAllStencilBits);
    else
        glStencilFunc(GL_EQUAL, static_cast<GLint>(stencil.requiredBits), stencil.requiredBits);
}

void applyBlend(BlendFunc blend, BlendEquation equation) {
    // Indexed by the value of `BlendEquation`, so the order here must stay that of its
    // enumerators.
    constexpr GLenum kEquations[] = {GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT};
    setEnabled(GL_BLEND, blend != kBlendReplace || equation != BlendEquation::Add);
    glBlendEquation(kEquations[static_cast<int>(equation)]);

    // Weighting alpha by itself would leave a render target more transparent than what was drawn into it.
    const BlendFactor sourceForAlpha = blend.source == BlendFactor::SourceAlpha ? BlendFactor::One : blend.source;
    const auto destination = static_cast<GLenum>(blend.destination);
    glBlendFuncSeparate(static_cast<GLenum>(blend.source), destination, static_cast<GLenum>(sourceForAlpha),
                        destination);
}

void applyUniforms(const ProgramState& state, const Texture& white) {
    // Unit 0 stays with the material's own texture; the program's further textures take 1, 2 and
    // so on.
    GLint unit = 0;
    for (const auto& [location, value] : state.uniforms()) {
        if (const auto* number = std::get_if<float>(&value)) {
            glUniform1f(location, *number);
        } else if (const auto* pair = std::get_if<Vec2>(&value)) {
            glUniform2f(location, pair->x, pair->y);
        } else if (const auto* triple = std::get_if<Vec3>(&value)) {
            glUniform3f(location, triple->x, triple->y, triple->z);
        } else {
            const Texture* texture = std::get<Handle<Texture>>(value);
            glUniform1i(location, ++unit);
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
            (texture ? *texture : white).bind();
            // `draw` binds the material's texture later without choosing a unit, so unit 0 must be
            // active again.
            glActiveTexture(GL_TEXTURE0);
        }
    }
}

} // namespace

Device::Device() {
    // Has to precede the white texture, because `Name` makes objects only in an opened context.
    Name::openContext();
    GLint framebuffer = 0;
    // The window's framebuffer is not 0 on every platform, so whatever is bound now is remembered
    // as the window.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    m_windowFramebuffer = static_cast<unsigned>(framebuffer);
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    for (const GLuint attribute : {kPositionAttribute, kTintAttribute, kUvAttribute})
        glEnableVertexAttribArray(attribute);
    m_white = Texture::create(Image(1, 1, withAlpha(kWhite, 255)));
}

Device::~Device() {
    // Leaves the window bound, since a device constructed next would take the bound framebuffer
    // for it.
    bind({});
    // Runs before the members die, so their names already count as gone and are not deleted
    // singly.
    Name::closeContext();
}

void Device::draw(const Target& target, const Style& style, std::span<const Vertex> vertices) {
    const Material& material = style.material;
    bind(target);
    const Rect& viewport = target.viewport;
    glViewport(toWhole(viewport.x), toWhole(viewport.y), toWhole(viewport.width), toWhole(viewport.height));
    applyScissor(target.scissor);
    applyStencil(target.stencil);
    applyBlend(material.blend, target.equation);
    setEnabled(GL_DEPTH_TEST, material.depthTested);
    useProgram(target, material);
    (material.texture ? material.texture : m_white.get())->bind(style.pixelExact);

    // The span must hold at least one vertex. GL reads the caller's memory during `glDrawArrays`,
    // so it need not outlive this call.
    const Vertex& first = vertices.front();
    glVertexAttribPointer(kPositionAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    // GL_TRUE maps the bytes 0 to 255 onto 0 to 1.
    glVertexAttribPointer(kTintAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glVertexAttribPointer(kUvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
    glDrawArrays(style.primitive == Primitive::Lines ? GL_LINES : GL_TRIANGLES, 0,
                 static_cast<GLsizei>(vertices.size()));
}

void Device::clearColor(const Target& target, Rgba color) {
    bind(target);
    // glClear obeys the scissor box and the colour mask, and a draw that wrote a stencil bit has
    // left the mask closed.
    applyScissor({});
    applyStencil({});
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::clearDepth(const Target& target) {
    clearDepthOrStencil(target, GL_DEPTH_BUFFER_BIT);
}

void Device::clearStencil(const Target& target, unsigned bits, bool set) {
    // The mask limits the clear: with `bits` 2 and `set`, the value 0xFF reaches only that bit and
    // the other levels stay.
    glStencilMask(bits);
    glClearStencil(set ? kAllStencilBits : 0);
    clearDepthOrStencil(target, GL_STENCIL_BUFFER_BIT);
}

void Device::read(const Target& target, Image& image) {
    bind(target);
    const Rect& area = target.viewport;
    if (!image.empty())
        glReadPixels(toWhole(area.x), toWhole(area.y), image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                     image.bytes().data());
}

void Device::bind(const Target& target) const {
    if (target.framebuffer)
        target.framebuffer->bind();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, m_windowFramebuffer);
}

void Device::clearDepthOrStencil(const Target& target, unsigned buffer) {
    // Binding comes first, because `requireDepthAndStencil` attaches to the bound framebuffer.
    // Draws do not ask for these buffers, so a render target gets them from its first depth or
    // stencil clear.
    bind(target);
    if (target.framebuffer)
        target.framebuffer->requireDepthAndStencil();
    applyScissor({});
    glClear(buffer);
}

void Device::useProgram(const Target& target, const Material& material) {
    ProgramState* state = material.program;
    // Replaces the material's program, whose colours would be masked off anyway, by one that
    // discards on alpha.
    if (target.stencil.writtenBit != 0 && target.stencil.alphaThreshold < 1) {
        if (!m_alphaTest)
            m_alphaTest = ProgramState::create(Program::create(kAlphaTestSource));
        state = m_alphaTest;
        state->setUniform("u_threshold", target.stencil.alphaThreshold);
    }
    if (!state && !material.texture && !m_untextured)
        m_untextured = Program::create(kUntexturedSource);

    Program* program = state ? state->program() : material.texture ? Program::standard() : m_untextured.get();
    // Must come before `applyUniforms`, because the glUniform calls act on the program in use.
    program->use(&target.projection[0][0]);
    if (state)
        applyUniforms(*state, *m_white);
}

} // namespace vellora::gl
