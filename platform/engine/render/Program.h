#pragma once

#include "engine/core/Object.h"
#include "engine/render/gl/Name.h"

#include <string>

namespace vellora {

/// A GLSL ES 1.00 fragment shader linked with the engine's one vertex stage.
///
/// The source starts with a float precision and these declarations already made:
///
///     varying vec4 v_tint;         // the vertex colour: the node's displayed colour and opacity
///     varying vec2 v_uv;
///     uniform sampler2D u_picture; // the texture being drawn
class Program : public Object {
public:
    /// Compiles and links; null, with the compiler's message in the log, on failure.
    static Program* create(std::string fragmentSource);
    bool init(std::string fragmentSource);

    /// Picture times tint: what a node without a program is drawn with.
    static Program* standard();

    /// The standard result in shades of grey.
    static Program* gray();

    /// Where a uniform lives; -1 when the program has none of that name.
    int uniformLocation(const std::string& name);

    /// Makes it the device's program, linking it again in a new context; for the back end.
    void use(const float* projection);

private:
    bool link();

    std::string m_source;
    gl::Name m_name;
    int m_projectionLocation = -1;
};

} // namespace vellora
