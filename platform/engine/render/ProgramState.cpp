/*
 * Keeps one node's uniform values for a program as a list with one entry per location, so that
 * setting a value again replaces the old one in place.
 */
#include "engine/render/ProgramState.h"

#include <algorithm>

namespace vellora {

ProgramState* ProgramState::create(Program* program) {
    return make<ProgramState>(program);
}

bool ProgramState::init(Program* program) {
    m_program = program;
    return program != nullptr;
}

// Looks the name up in `m_program`, so `init` must have succeeded first.
void ProgramState::setUniform(const std::string& name, Value value) {
    setUniform(m_program->uniformLocation(name), std::move(value));
}

void ProgramState::setUniform(int location, Value value) {
    if (location < 0)
        return;
    const auto known = std::ranges::find(m_uniforms, location, &Uniform::location);
    if (known != m_uniforms.end())
        known->value = std::move(value);
    else
        m_uniforms.push_back({location, std::move(value)});
}

} // namespace vellora
