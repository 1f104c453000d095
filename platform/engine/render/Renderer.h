#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Blend.h"
#include "engine/render/Image.h"
#include "engine/render/Vertex.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace vellora {

class Node;
class ProgramState;
class Texture;

namespace gl {
class Device;
class Framebuffer;
} // namespace gl

/// What geometry is drawn with. The renderer holds texture and program until it has drawn.
struct Material {
    Texture* texture = nullptr; ///< null draws the vertex colours alone
    BlendFunc blend{};
    ProgramState* program = nullptr; ///< null is the standard program
    bool depthTested = false;
};

/// Collects what nodes draw, and draws it ordered by global z, then by submission.
///
/// Geometry is copied when it is added, so a node may move and be drawn again before the flush. Neighbours with one
/// material share a draw call. The window and each open render target have a queue and a state of their own; every
/// operation here means the current one.
class Renderer {
public:
    /// What has been drawn since `beginFrame`.
    struct Statistics {
        int drawCalls = 0;
        int vertices = 0;
    };

    /// Needs a current GL context, which must outlive it.
    Renderer();
    ~Renderer();

    /// Clears the window to black and maps the design size onto the viewport.
    void beginFrame(const Rect& viewportInPixels, Size designSize);

    /// Visits the scene once for each camera, and flushes.
    void drawScene(Node& scene);

    /// The viewport's pixels, upright and opaque.
    Image readFrame();

    /// Queues geometry given in the space that `transform` maps to the world.
    void addQuad(float globalZ, const Material& material, const Quad& quad, const Mat4& transform);
    void addQuads(float globalZ, const Material& material, std::span<const Quad> quads, const Mat4& transform);
    void addTriangles(float globalZ, const Material& material, std::span<const Vertex> corners, const Mat4& transform);
    void addLines(float globalZ, const Material& material, std::span<const Vertex> ends, const Mat4& transform);

    /// Queues a function, which ends the batch. It may change the state below, but must add nothing.
    void addCommand(float globalZ, std::function<void()> command);

    /// Queues `content` so that it shows only where `stencil` draws (or, inverted, where it does not). Stencil pixels
    /// count when their alpha is above the threshold; at 1 they all count. The whole is ordered as one, at `globalZ`.
    void addClipped(float globalZ, const std::function<void()>& stencil, float alphaThreshold, bool inverted,
                    const std::function<void()>& content);

    /// Draws what is queued.
    void flush();

    /// The box, in pixels of the target, outside which nothing is drawn; none by default. Acts at once.
    void setScissor(const std::optional<Rect>& pixels);
    std::optional<Rect> scissor() const;

    /// Acts at once; `Add` by default.
    void setBlendEquation(BlendEquation equation);
    BlendEquation blendEquation() const;

    /// The pixels that the world is drawn on: the frame between its bars, or all of a render target.
    Rect viewport() const;

    /// The pixels that a rectangle of the world covers.
    Rect toPixels(const Rect& world) const;

    /// Whether a render target is open.
    bool isOffScreen() const;

    /// Whether the camera being drawn shows nodes of this mask; a render target shows all.
    bool shows(unsigned cameraMask) const;

    Statistics statistics() const;

private:
    friend class RenderTarget;
    struct Pass;

    void pushTarget(gl::Framebuffer& framebuffer, bool queued);
    void popTarget();
    void clear(Rgba color);
    void readPixels(Image& image);
    Pass& pass() const;

    std::unique_ptr<gl::Device> m_device;
    std::vector<std::unique_ptr<Pass>> m_passes; ///< the window's, then one for each open target
};

} // namespace vellora
