/*
 * Routes drawing to the current pass, the last in a stack that starts with the window and grows by
 * one for each opened render target. Each pass has its own queue, target state, camera flag and
 * statistics. Geometry waits in the queue until a flush, or is drawn at once if the pass is not
 * queued. Clearing, reading and popping a target flush first, so earlier drawing keeps its place.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/gl/Framebuffer.h"

#include <algorithm>

namespace vellora {

namespace {

constexpr int kStencilBits = 8;
// With every bit set, `shows` accepts any mask but zero.
constexpr unsigned kAllCameras = ~0U;

const Node* rootOf(const Node* node) {
    while (node->getParent())
        node = node->getParent();
    return node;
}

} // namespace

struct Renderer::Pass {
    RenderQueue queue;
    Size worldSize{1, 1};
    unsigned cameraFlag = Camera::kDefaultFlag;
    bool queued = true;
    int clipDepth = 0;
    Statistics statistics;

    // Running after each add leaves one command at a time to sort, so submission order decides and
    // global z has no effect across adds.
    void runUnlessQueued() {
        if (!queued)
            queue.run(statistics);
    }
};

Renderer::Renderer() : m_device(std::make_unique<gl::Device>()) {
    m_passes.push_back(std::make_unique<Pass>(RenderQueue(*m_device)));
}

Renderer::~Renderer() = default;

void Renderer::beginFrame(const Rect& viewportInPixels, Size designSize) {
    gl::Name::deleteOrphans();
    // A target left open would swallow every later frame.
    while (!Log::check(!isOffScreen()))
        m_passes.pop_back();
    // Draws leftovers with the old viewport and projection, and counts them before the statistics
    // are reset.
    flush();

    Pass& window = pass();
    // Assigning a whole new target also returns scissor, stencil and blend equation to their
    // defaults. It comes before `setProjection`, which looks at the viewport.
    window.queue.target() = {.viewport = viewportInPixels};
    window.queue.setProjection(Camera::flatProjection(designSize));
    window.worldSize = designSize;
    window.statistics = {};
    clear(withAlpha(kBlack, 255));
}

void Renderer::drawScene(Node& scene) {
    Pass& current = pass();
    const auto drawView = [&](const Mat4& projection, unsigned cameraFlag) {
        current.queue.setProjection(projection);
        current.cameraFlag = cameraFlag;
        scene.visit(*this, Mat4(1));
        // The queue draws with the projection it has when run, so each view is finished before the
        // next one replaces it.
        flush();
    };
    const auto drawCameras = [&](bool behind) {
        for (const Camera* camera : Camera::onStage()) {
            // Cameras of negative depth are drawn before the default view and the others after it.
            // Those belonging to another scene are skipped.
            if ((camera->getDepth() < 0) == behind && camera->isVisible() && rootOf(camera) == &scene)
                drawView(camera->viewProjection(), camera->getFlag());
        }
    };

    const Mat4 flat = Camera::flatProjection(current.worldSize);
    const unsigned ownFlag = current.cameraFlag;
    drawCameras(true);
    drawView(flat, Camera::kDefaultFlag);
    drawCameras(false);
    // The view from before the call is restored, so that later drawing in this pass is not left
    // with the last camera's.
    current.queue.setProjection(flat);
    current.cameraFlag = ownFlag;
}

Image Renderer::readFrame() {
    Image image(static_cast<int>(viewport().width), static_cast<int>(viewport().height));
    readPixels(image);
    // The pixels arrive bottom row first.
    image.flipRows();
    for (Rgba& pixel : image.pixels())
        pixel.a = 255;
    return image;
}

void Renderer::addQuad(float globalZ, const Material& material, const Quad& quad, const Mat4& transform) {
    addQuads(globalZ, material, {&quad, 1}, transform);
}

void Renderer::addQuads(float globalZ, const Material& material, std::span<const Quad> quads, const Mat4& transform) {
    pass().queue.addQuads(globalZ, material, quads, transform);
    pass().runUnlessQueued();
}

void Renderer::addTriangles(float globalZ, const Material& material, std::span<const Vertex> corners,
                            const Mat4& transform) {
    pass().queue.addVertices(globalZ, material, gl::Primitive::Triangles, corners, transform);
    pass().runUnlessQueued();
}

void Renderer::addLines(float globalZ, const Material& material, std::span<const Vertex> ends, const Mat4& transform) {
    pass().queue.addVertices(globalZ, material, gl::Primitive::Lines, ends, transform);
    pass().runUnlessQueued();
}

void Renderer::addCommand(float globalZ, std::function<void()> command) {
    pass().queue.addFunction(globalZ, std::move(command));
    pass().runUnlessQueued();
}

void Renderer::addClipped(float globalZ, const std::function<void()>& stencil, float alphaThreshold, bool inverted,
                          const std::function<void()>& content) {
    Pass& current = pass();
    // Each nested clip takes one stencil bit. At a ninth level none is left, so the content is
    // drawn without this clip.
    if (!Log::check(current.clipDepth < kStencilBits))
        return content();
    // At a clip depth of 2 the new bit is 4 and the enclosing clips own 3, the bits 1 and 2.
    const unsigned bit = 1U << current.clipDepth;
    const unsigned outerBits = bit - 1;
    // The reference stays valid until the queued functions run: passes are held by pointer, so a
    // growing `m_passes` does not move them.
    gl::Target& target = current.queue.target();
    // Grouping gives the members the same z as the functions around them, so the stable sort
    // cannot move them past a stencil change.
    const auto addGroup = [&](const std::function<void()>& add) {
        const size_t mark = current.queue.size();
        add();
        current.queue.group(mark, globalZ);
    };

    // Raised while the callbacks run, so that clips nested in the stencil or the content take the
    // next bit.
    ++current.clipDepth;
    addCommand(globalZ, [this, &target, bit, outerBits, inverted, alphaThreshold] {
        // The mask is every bit except those of the enclosing clips, which are still needed after
        // this one ends.
        m_device->clearStencil(target, ~outerBits, inverted);
        target.stencil = {.writtenBit = bit, .erases = inverted, .alphaThreshold = alphaThreshold};
    });
    addGroup(stencil);
    // Content must pass this clip and all enclosing ones: at depth 2 the required bits are 3 | 4 =
    // 7, and the last function goes back to 3.
    addCommand(globalZ, [&target, bit, outerBits] { target.stencil = {.requiredBits = outerBits | bit}; });
    addGroup(content);
    addCommand(globalZ, [&target, outerBits] { target.stencil = {.requiredBits = outerBits}; });
    --current.clipDepth;
}

void Renderer::flush() {
    pass().queue.run(pass().statistics);
}

// Also affects geometry that is queued but not yet drawn; a change that must keep its place in the
// order goes through `addCommand`.
void Renderer::setScissor(const std::optional<Rect>& pixels) {
    pass().queue.target().scissor = pixels;
}

std::optional<Rect> Renderer::scissor() const {
    return pass().queue.target().scissor;
}

void Renderer::setBlendEquation(BlendEquation equation) {
    pass().queue.target().equation = equation;
}

BlendEquation Renderer::blendEquation() const {
    return pass().queue.target().equation;
}

Rect Renderer::viewport() const {
    return pass().queue.target().viewport;
}

// With a viewport 1600 wide starting at 100 and a world 800 wide, the scale is 2 and world x 10
// becomes pixel 120.
Rect Renderer::toPixels(const Rect& world) const {
    const Rect pixels = viewport();
    const Vec2 scale = pixels.size().toVec2() / pass().worldSize.toVec2();
    return {pixels.x + world.x * scale.x, pixels.y + world.y * scale.y, world.width * scale.x, world.height * scale.y};
}

bool Renderer::isOffScreen() const {
    return m_passes.size() > 1;
}

bool Renderer::shows(unsigned cameraMask) const {
    return (pass().cameraFlag & cameraMask) != 0;
}

Renderer::Statistics Renderer::statistics() const {
    return pass().statistics;
}

void Renderer::pushTarget(gl::Framebuffer& framebuffer, bool queued) {
    const Size size = framebuffer.size();
    m_passes.push_back(std::make_unique<Pass>(RenderQueue(*m_device), size, kAllCameras, queued));
    pass().queue.target() = {&framebuffer, Rect({0, 0}, size)};
    // A world of the framebuffer's own size makes one unit one pixel, which also allows backdrops
    // to be snapped.
    pass().queue.setProjection(Camera::flatProjection(size));
}

void Renderer::popTarget() {
    if (!Log::check(isOffScreen()))
        return;
    // Popping destroys the queue, so its contents are drawn first.
    flush();
    m_passes.pop_back();
}

void Renderer::clear(Rgba color) {
    flush();
    m_device->clearColor(pass().queue.target(), color);
}

void Renderer::readPixels(Image& image) {
    flush();
    m_device->read(pass().queue.target(), image);
}

// The stack is never empty: the constructor adds the window's pass, and passes are popped only
// while there is more than one.
Renderer::Pass& Renderer::pass() const {
    return *m_passes.back();
}

} // namespace vellora
