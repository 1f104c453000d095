/*
 * Builds GL programs from a fragment source joined to a shared prelude and vertex shader. The
 * source is kept, because a context change voids the program: `uniformLocation` and `use` notice
 * the missing name and link again. The standard and gray programs are made on first request and
 * shared from then on.
 */
#include "engine/render/Program.h"

#include "engine/core/Log.h"
#include "engine/render/gl/Device.h"

#include <GLES2/gl2.h>

#include <array>

namespace vellora {

namespace {

// The attribute names must match those bound in `link`. Positions arrive with three components,
// and GL fills in 1 for the fourth.
constexpr const char* kVertexSource = R"(
attribute vec4 a_position;
attribute vec4 a_tint;
attribute vec2 a_uv;
uniform mat4 u_projection;
varying vec4 v_tint;
varying vec2 v_uv;
void main() {
    gl_Position = u_projection * a_position;
    v_tint = a_tint;
    v_uv = a_uv;
})";

// Medium precision cannot address every pixel of a wide picture, and software renderers emulate it slowly.
constexpr const char* kFragmentPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec4 v_tint;
varying vec2 v_uv;
uniform sampler2D u_picture;
#line 1
)";

constexpr const char* kStandardSource = "void main() { gl_FragColor = texture2D(u_picture, v_uv) * v_tint; }";

constexpr const char* kGraySource = R"(
void main() {
    vec4 color = texture2D(u_picture, v_uv) * v_tint;
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
})";

// Serves shaders and programs alike, so the two functions must fit the kind of `name`. The zeroed
// buffer stays a valid string even if GL writes no log.
template <class GetNumber, class GetLog>
bool succeeded(GLuint name, GLenum status, GetNumber getNumber, GetLog getLog) {
    GLint success = GL_FALSE;
    getNumber(name, status, &success);
    if (!success) {
        std::array<char, 1024> message{};
        getLog(name, message.size(), nullptr, message.data());
        Log::error("Program", message.data());
    }
    return success;
}

bool attachShader(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    const bool compiled = succeeded(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion and goes when its program does, so it needs
    // no owner here.
    glDeleteShader(shader);
    return compiled;
}

Program* kept(Handle<Program>& slot, const char* source) {
    if (!slot)
        slot = Program::create(source);
    return slot;
}

} // namespace

Program* Program::create(std::string fragmentSource) {
    return make<Program>(std::move(fragmentSource));
}

bool Program::init(std::string fragmentSource) {
    // Stored before linking, because `link` reads it.
    m_source = std::move(fragmentSource);
    return link();
}

Program* Program::standard() {
    static Handle<Program> program;
    return kept(program, kStandardSource);
}

Program* Program::gray() {
    static Handle<Program> program;
    return kept(program, kGraySource);
}

int Program::uniformLocation(const std::string& name) {
    // GL silently ignores a uniform set at location -1, so callers may pass it on.
    return m_name.get() || link() ? glGetUniformLocation(m_name.get(), name.c_str()) : -1;
}

void Program::use(const float* projection) {
    // Linking again also renews `m_projectionLocation`, which is valid only for the program it was
    // asked from.
    if (!m_name.get() && !link())
        return;
    glUseProgram(m_name.get());
    // The matrix must be column by column, as ES 2 does not transpose.
    glUniformMatrix4fv(m_projectionLocation, 1, GL_FALSE, projection);
}

bool Program::link() {
    // A local owner until everything has worked: each early return deletes the unfinished program
    // and leaves `m_name` as it was.
    gl::Name name(gl::Name::Kind::Program);
    const GLuint program = name.get();
    if (!program || !attachShader(program, GL_VERTEX_SHADER, kVertexSource) ||
        !attachShader(program, GL_FRAGMENT_SHADER, (kFragmentPrelude + m_source).c_str()))
        return false;
    // Bound locations take effect only at linking, so these calls must precede it. Fixed numbers
    // let the device enable its attributes once for every program.
    glBindAttribLocation(program, gl::kPositionAttribute, "a_position");
    glBindAttribLocation(program, gl::kTintAttribute, "a_tint");
    glBindAttribLocation(program, gl::kUvAttribute, "a_uv");
    glLinkProgram(program);
    if (!succeeded(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog))
        return false;
    m_projectionLocation = glGetUniformLocation(program, "u_projection");
    m_name = std::move(name);
    return true;
}

} // namespace vellora
