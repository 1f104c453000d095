#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Program.h"
#include "engine/render/Texture.h"

#include <string>
#include <variant>
#include <vector>

namespace vellora {

/// A program with one node's values for its uniforms: `node->setProgram(ProgramState::create(program))`.
/// The values are read when the renderer runs its queue. States without uniforms batch by their program.
class ProgramState : public Object {
public:
    using Value = std::variant<float, Vec2, Vec3, Handle<Texture>>;

    struct Uniform {
        int location;
        Value value;
    };

    /// Null for a null program.
    static ProgramState* create(Program* program);
    bool init(Program* program);

    Program* program() const { return m_program.get(); }

    /// Sets a float, vec2, vec3 or sampler by name or by location; one that the program lacks is ignored.
    void setUniform(const std::string& name, Value value);
    void setUniform(int location, Value value);

    const std::vector<Uniform>& uniforms() const { return m_uniforms; }

private:
    Handle<Program> m_program;
    std::vector<Uniform> m_uniforms;
};

} // namespace vellora
