/*
 * Gives sprites their own fragment programs and shares these through one cache. Loading a texture
 * looks up or builds the subclass's program, and a draw fills in the uniforms before the base
 * class draws. The name alone is the key, so a second source under a used name is ignored and gets
 * the first program.
 */
#include "framework/nodes/QVSpriteShader.h"

#include "engine/render/ProgramState.h"
#include "framework/nodes/QVSpriteShaderGray.h"

#include <unordered_map>

namespace vellora {

namespace {

using ProgramCache = std::unordered_map<std::string, Handle<Program>>;

ProgramCache& programCache() {
    // Never destroyed: at exit there is no graphics device left to give the programs back to.
    static ProgramCache& s_glProgramCache = *new ProgramCache;
    return s_glProgramCache;
}

} // namespace

Program* QVSpriteShader::getShader(const std::string& name) {
    const auto found = programCache().find(name);
    return found == programCache().end() ? nullptr : found->second.get();
}

Program* QVSpriteShader::addShader(const std::string& name, const std::string& fragmentSource) {
    Program* cached = getShader(name);
    return cached ? cached : addShader(name, Program::create(fragmentSource));
}

Program* QVSpriteShader::addShader(const std::string& name, Program* program) {
    // A null program is not stored, so a source that failed to build is tried again at the next
    // request.
    if (program)
        programCache().try_emplace(name, program);
    return getShader(name);
}

bool QVSpriteShader::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    if (!QVSpriteBlendEquation::initWithTexture(texture, rect, rotated))
        return false;
    // The name and source are pure virtual, so they can be asked for here but not in a
    // constructor.
    setProgram(ProgramState::create(addShader(getShaderName(), getShaderFrag())));
    onInitShaderEnded();
    return true;
}

void QVSpriteShader::draw(Renderer& renderer, const Mat4& transform) {
    if (getProgram() && getTexture())
        onDraw(*getProgram());
    QVSpriteBlendEquation::draw(renderer, transform);
}

void QVSpriteShader::onDraw(ProgramState& state) {
    state.setUniform("u_mask", m_mask);
    onDrawBindParameters(state);
}

Program* QVSpriteShaderGray::getShader() {
    return QVSpriteShader::addShader("gray", Program::gray());
}

} // namespace vellora
