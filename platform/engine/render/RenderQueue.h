#pragma once

#include "engine/render/ProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Device.h"

#include <functional>
#include <vector>

namespace vellora {

/// What waits to be drawn on one target, and the batching of it.
class RenderQueue {
public:
    explicit RenderQueue(gl::Device& device) : m_device(device) {}

    /// The target's state, which queued functions change between the draws.
    gl::Target& target() { return m_target; }

    void addQuads(float z, const Material& material, std::span<const Quad> quads, const Mat4& transform);
    void addVertices(float z, const Material& material, gl::Primitive primitive, std::span<const Vertex> vertices,
                     const Mat4& transform);
    void addFunction(float z, std::function<void()> function);

    /// A mark for `group`.
    size_t size() const { return m_commands.size(); }

    /// Orders the commands added since the mark among themselves, and from then on as one, at `z`.
    void group(size_t mark, float z);

    /// Draws and empties the queue.
    void run(Renderer::Statistics& statistics);

    /// Starts a new view of the viewport; nothing drawn before hides what is depth-tested from now on.
    void setProjection(const Mat4& projection);

private:
    /// A function, or else a range of the vertices.
    struct Command {
        float z = 0;
        std::function<void()> function;
        gl::Style style;
        size_t first = 0;
        size_t count = 0;
        Handle<Texture> heldTexture;
        Handle<ProgramState> heldProgram;
    };

    void addCommand(float z, gl::Style style, size_t first);
    bool isOutOfView(const Quad& quad) const;
    bool snapToPixels(Quad& quad, const Material& material) const;
    std::optional<gl::Style> cheapestStyle(const Command& command) const;
    void drawBatch(Renderer::Statistics& statistics);

    gl::Device& m_device;
    gl::Target m_target;
    std::vector<Command> m_commands;
    std::vector<Vertex> m_vertices;
    bool m_running = false;
    bool m_depthCleared = false;
    bool m_unitIsPixel = false;

    std::vector<Vertex> m_batch;
    gl::Style m_batchStyle;
};

} // namespace vellora
