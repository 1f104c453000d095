#pragma once

#include "framework/nodes/QVSpriteBlendEquation.h"

namespace vellora {

class Program;

/// A sprite drawn through a fragment shader of its class. Make one with `autoNew` and any of the sprite's `initWith`.
class QVSpriteShader : public QVSpriteBlendEquation {
public:
    /// The program of that name, built from the source the first time; null when it does not compile.
    static Program* addShader(const std::string& name, const std::string& fragmentSource);
    /// Keeps a ready program under a name that is still free, and gives the program of that name.
    static Program* addShader(const std::string& name, Program* program);
    /// Null for a name that was never added.
    static Program* getShader(const std::string& name);

    /// The picture that the colour blends mix with the sprite's; null removes it.
    void setMaskTexture(Texture* texture) { m_mask = texture; }
    /// A hook for users of the class.
    virtual void onInit() {}

    using QVSpriteBlendEquation::initWithTexture;
    bool initWithTexture(Texture* texture, const Rect& rect, bool rotated = false) override;
    void draw(Renderer& renderer, const Mat4& transform) override;

protected:
    virtual const char* getShaderName() const = 0;
    virtual std::string getShaderFrag() const = 0;
    /// The place for defaults: called whenever a picture has been loaded.
    virtual void onInitShaderEnded() {}
    /// Gives the program its uniforms before each draw.
    virtual void onDraw(ProgramState& state);
    /// The same for a subclass's own uniforms.
    virtual void onDrawBindParameters(ProgramState&) {}

private:
    Handle<Texture> m_mask;
};

} // namespace vellora
