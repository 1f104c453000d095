/*
 * Collects geometry and functions for one target, then draws them by z in few device calls. The
 * add methods move corners into world space, drop quads outside the view and append to one vertex
 * array, of which each geometry command names a range. `run` sorts the commands, joins neighbours
 * of compatible style in `m_batch`, and draws that when the style changes or a function is due.
 * Culling and snapping use the projection at the time of adding, drawing the one at the time of
 * running, so it must be set before adding and left until the run.
 */
#include "engine/render/RenderQueue.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vellora {

namespace {

// Reads only the first three rows of the matrix and never divides by w, so the transform must be
// affine.
Vertex transformed(const Mat4& transform, Vertex vertex) {
    // Written out because GLM's operators are slow in unoptimised builds, and this runs for every corner drawn.
    const float* m = &transform[0][0];
    const float x = vertex.position.x, y = vertex.position.y, z = vertex.position.z;
    vertex.position.x = m[0] * x + m[4] * y + m[8] * z + m[12];
    vertex.position.y = m[1] * x + m[5] * y + m[9] * z + m[13];
    vertex.position.z = m[2] * x + m[6] * y + m[10] * z + m[14];
    return vertex;
}

/// A bit for each side of the view that a point of the world lies beyond.
unsigned sidesBeyond(const Mat4& projection, const Vec3& point) {
    // The matrix is stored by columns, so row i is spread over every fourth float. Comparing with
    // w spares a division by zero: x 1.25 with w 1 gives the bit of value 2.
    const float* m = &projection[0][0];
    const auto row = [&](int i) { return m[i] * point.x + m[4 + i] * point.y + m[8 + i] * point.z + m[12 + i]; };
    const float x = row(0), y = row(1), w = row(3);
    return (x < -w ? 1U : 0U) | (x > w ? 2U : 0U) | (y < -w ? 4U : 0U) | (y > w ? 8U : 0U);
}

bool isStandard(const ProgramState* state) {
    return !state || state->program() == Program::standard();
}

// Uniform values belong to the state, so two different states of one program share a call only if
// neither has any.
bool sameProgram(const ProgramState* a, const ProgramState* b) {
    return a == b || (a && b && a->program() == b->program() && a->uniforms().empty() && b->uniforms().empty());
}

bool shareDrawCall(const gl::Style& a, const gl::Style& b) {
    return a.material.texture == b.material.texture && a.material.blend == b.material.blend &&
           a.material.depthTested == b.material.depthTested && sameProgram(a.material.program, b.material.program) &&
           a.primitive == b.primitive && a.pixelExact == b.pixelExact;
}

} // namespace

void RenderQueue::addQuads(float z, const Material& material, std::span<const Quad> quads, const Mat4& transform) {
    if (!Log::check(!m_running))
        return;
    const size_t first = m_vertices.size();
    bool pixelExact = false;
    for (const Quad& local : quads) {
        Quad quad{transformed(transform, local.bottomLeft), transformed(transform, local.bottomRight),
                  transformed(transform, local.topLeft), transformed(transform, local.topRight)};
        if (isOutOfView(quad))
            continue;
        // The flag covers the whole command, so a command of several quads is never snapped.
        pixelExact = quads.size() == 1 && snapToPixels(quad, material);
        m_vertices.insert(m_vertices.end(), {quad.bottomLeft, quad.bottomRight, quad.topLeft, quad.topLeft,
                                             quad.bottomRight, quad.topRight});
    }
    addCommand(z, {material, gl::Primitive::Triangles, pixelExact}, first);
}

void RenderQueue::addVertices(float z, const Material& material, gl::Primitive primitive,
                              std::span<const Vertex> vertices, const Mat4& transform) {
    if (!Log::check(!m_running))
        return;
    // A leftover corner would pair up with those of the next command in the batch.
    const size_t corners = primitive == gl::Primitive::Lines ? 2 : 3;
    const size_t first = m_vertices.size();
    // Seven triangle corners give 7 / 3 * 3 = 6, so the last is dropped.
    for (const Vertex& vertex : vertices.first(vertices.size() / corners * corners))
        m_vertices.push_back(transformed(transform, vertex));
    addCommand(z, {material, primitive}, first);
}

// An empty function is refused, since `run` takes a command without one for geometry.
void RenderQueue::addFunction(float z, std::function<void()> function) {
    if (function && Log::check(!m_running))
        m_commands.push_back({z, std::move(function)});
}

void RenderQueue::addCommand(float z, gl::Style style, size_t first) {
    if (m_vertices.size() == first)
        return;
    Material& material = style.material;
    // Replaced by null, a standard state batches with plain materials and qualifies for the
    // savings in `cheapestStyle`.
    if (isStandard(material.program))
        material.program = nullptr;
    // The style has raw pointers; the two handles keep texture and program alive until `run`
    // clears the commands.
    m_commands.push_back({z, {}, style, first, m_vertices.size() - first, material.texture, material.program});
}

void RenderQueue::group(size_t mark, float z) {
    // The queue may have been run since the mark was taken, so the mark is limited to the present
    // size.
    const auto members = std::span(m_commands).subspan(std::min(mark, m_commands.size()));
    if (!std::ranges::is_sorted(members, {}, &Command::z))
        std::ranges::stable_sort(members, {}, &Command::z);
    // Members with z 2, 1, 2 are now 1, 2, 2 and all take the group's z. Later sorts are stable,
    // so they keep this order and stay together.
    for (Command& command : members)
        command.z = z;
}

void RenderQueue::run(Renderer::Statistics& statistics) {
    if (m_running)
        return;
    // While this is set, adds are refused, as they could reallocate the vectors being walked, and
    // a nested `run` returns at once.
    m_running = true;
    group(0, 0);
    for (const Command& command : m_commands) {
        if (command.function) {
            // Earlier geometry has to be drawn before the function changes the target's state.
            drawBatch(statistics);
            command.function();
        } else if (const std::optional<gl::Style> style = cheapestStyle(command)) {
            if (!m_batch.empty() && !shareDrawCall(*style, m_batchStyle))
                drawBatch(statistics);
            m_batchStyle = *style;
            const auto vertices = std::span(m_vertices).subspan(command.first, command.count);
            m_batch.insert(m_batch.end(), vertices.data(), vertices.data() + vertices.size());
        }
    }
    drawBatch(statistics);
    m_commands.clear();
    m_vertices.clear();
    m_running = false;
}

void RenderQueue::setProjection(const Mat4& projection) {
    m_target.projection = projection;
    m_depthCleared = false;
    // Compares against the viewport, which must therefore be set before this is called.
    m_unitIsPixel = projection == Camera::flatProjection(m_target.viewport.size());
}

bool RenderQueue::isOutOfView(const Quad& quad) const {
    const auto sides = [this](const Vertex& corner) { return sidesBeyond(m_target.projection, corner.position); };
    // A quad is dropped only if its corners share a side: 1, 9, 1, 9 have bit 1 in common. A quad
    // around the whole view has corners beyond opposite sides and stays.
    const unsigned first = sides(quad.bottomLeft);
    return first != 0 && (first & sides(quad.bottomRight) & sides(quad.topLeft) & sides(quad.topRight)) != 0;
}

// Smoothing is two fifths of what a pixel costs in software, and only blurs a backdrop that is neither scaled nor
// turned. Smaller pictures keep their fractional places, since a slow drift would visibly step.
bool RenderQueue::snapToPixels(Quad& quad, const Material& material) const {
    constexpr float kSmallestBackdrop = 512 * 384;
    constexpr float kSlack = 0.01f;
    const Vertex& corner = quad.bottomLeft;
    const Vec2 right = Vec2(quad.bottomRight.position - corner.position);
    const Vec2 up = Vec2(quad.topLeft.position - corner.position);
    // For an upright quad the product is its area, so 512 by 384 just qualifies. The negated
    // comparison also turns away NaN.
    if (!m_unitIsPixel || !(std::abs(right.x * up.y) >= kSmallestBackdrop) || !material.texture ||
        !isStandard(material.program))
        return false;

    const Vec2 texels = (quad.topRight.uv - corner.uv) * material.texture->size().toVec2();
    // The first two reveal a turn or skew, the third a picture lying sideways in its texture, the
    // last two scaling. Absolute lengths let mirrored pictures through.
    for (const float error : {right.y, up.x, quad.topLeft.uv.x - corner.uv.x, std::abs(right.x) - std::abs(texels.x),
                              std::abs(up.y) - std::abs(texels.y)}) {
        if (std::abs(error) > kSlack)
            return false;
    }
    // One shift for all corners keeps the size: a corner at x 10.4 moves the whole quad by -0.4.
    const Vec3 shift(std::round(corner.position.x) - corner.position.x,
                     std::round(corner.position.y) - corner.position.y, 0);
    for (Vertex* vertex : {&quad.bottomLeft, &quad.bottomRight, &quad.topLeft, &quad.topRight})
        vertex->position += shift;
    return true;
}

// Without a graphics card every pixel is paid for: what cannot be seen is left out, and what covers all is not blended.
std::optional<gl::Style> RenderQueue::cheapestStyle(const Command& command) const {
    gl::Style style = command.style;
    Material& material = style.material;
    const bool covers = material.blend == kBlendPremultiplied || material.blend == kBlendStraight;
    // The shortcuts hold only for plain blending with a known shader. While the stencil is
    // written, even transparent pixels may count, so nothing is left out.
    if (!covers || material.program || m_target.equation != BlendEquation::Add || m_target.stencil.writtenBit != 0)
        return style;

    const auto vertices = std::span(m_vertices).subspan(command.first, command.count);
    const Texture* texture = material.texture;
    // The whole colour is compared, not just alpha, because with premultiplied blending a tint of
    // zero alpha can still add light.
    if ((texture && texture->isBlank()) ||
        std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color == Rgba{}; }))
        return std::nullopt;
    if ((!texture || texture->isOpaque()) &&
        std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a == 255; }))
        material.blend = kBlendReplace;
    return style;
}

void RenderQueue::drawBatch(Renderer::Statistics& statistics) {
    if (m_batch.empty())
        return;
    // The exchange runs only for depth-tested batches, so depth is cleared once per projection,
    // and not at all if nothing tests it.
    if (m_batchStyle.material.depthTested && !std::exchange(m_depthCleared, true))
        m_device.clearDepth(m_target);
    m_device.draw(m_target, m_batchStyle, m_batch);
    ++statistics.drawCalls;
    statistics.vertices += static_cast<int>(m_batch.size());
    m_batch.clear();
}

} // namespace vellora
