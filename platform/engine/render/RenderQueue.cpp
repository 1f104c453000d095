#include "engine/render/RenderQueue.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace vellora {

namespace {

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
    const float* m = &projection[0][0];
    const auto row = [&](int i) { return m[i] * point.x + m[4 + i] * point.y + m[8 + i] * point.z + m[12 + i]; };
    const float x = row(0), y = row(1), w = row(3);
    return (x < -w ? 1U : 0U) | (x > w ? 2U : 0U) | (y < -w ? 4U : 0U) | (y > w ? 8U : 0U);
}

bool sameProgram(const ProgramState* a, const ProgramState* b) {
    return a == b || (a && b && a->program() == b->program() && a->uniforms().empty() && b->uniforms().empty());
}

bool shareDrawCall(const Material& a, const Material& b) {
    return a.texture == b.texture && a.blend == b.blend && a.depthTested == b.depthTested &&
           sameProgram(a.program, b.program);
}

} // namespace

void RenderQueue::addQuads(float z, const Material& material, std::span<const Quad> quads, const Mat4& transform) {
    if (!Log::check(!m_running))
        return;
    const size_t first = m_vertices.size();
    for (const Quad& local : quads) {
        const Quad quad{transformed(transform, local.bottomLeft), transformed(transform, local.bottomRight),
                        transformed(transform, local.topLeft), transformed(transform, local.topRight)};
        if (!isOutOfView(quad))
            m_vertices.insert(m_vertices.end(), {quad.bottomLeft, quad.bottomRight, quad.topLeft, quad.topLeft,
                                                 quad.bottomRight, quad.topRight});
    }
    addCommand(z, material, gl::Primitive::Triangles, first);
}

void RenderQueue::addVertices(float z, const Material& material, gl::Primitive primitive,
                              std::span<const Vertex> vertices, const Mat4& transform) {
    if (!Log::check(!m_running))
        return;
    // A leftover corner would pair up with those of the next command in the batch.
    const size_t corners = primitive == gl::Primitive::Lines ? 2 : 3;
    const size_t first = m_vertices.size();
    for (const Vertex& vertex : vertices.first(vertices.size() / corners * corners))
        m_vertices.push_back(transformed(transform, vertex));
    addCommand(z, material, primitive, first);
}

void RenderQueue::addFunction(float z, std::function<void()> function) {
    if (function && Log::check(!m_running))
        m_commands.push_back({z, std::move(function)});
}

void RenderQueue::addCommand(float z, const Material& material, gl::Primitive primitive, size_t first) {
    if (m_vertices.size() == first)
        return;
    Command& command = m_commands.emplace_back(
        Command{z, {}, material, primitive, first, m_vertices.size() - first, material.texture, material.program});
    if (material.program && material.program->program() == Program::standard())
        command.material.program = nullptr;
}

void RenderQueue::group(size_t mark, float z) {
    const auto members = std::span(m_commands).subspan(std::min(mark, m_commands.size()));
    if (!std::ranges::is_sorted(members, {}, &Command::z))
        std::ranges::stable_sort(members, {}, &Command::z);
    for (Command& command : members)
        command.z = z;
}

void RenderQueue::run(Renderer::Statistics& statistics) {
    if (m_running)
        return;
    m_running = true;
    group(0, 0);
    for (const Command& command : m_commands) {
        if (command.function) {
            drawBatch(statistics);
            command.function();
        } else if (const std::optional<Material> material = cheapestMaterial(command)) {
            if (!m_batch.empty() &&
                (command.primitive != m_batchPrimitive || !shareDrawCall(*material, m_batchMaterial)))
                drawBatch(statistics);
            m_batchMaterial = *material;
            m_batchPrimitive = command.primitive;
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
}

bool RenderQueue::isOutOfView(const Quad& quad) const {
    const auto sides = [this](const Vertex& corner) { return sidesBeyond(m_target.projection, corner.position); };
    const unsigned first = sides(quad.bottomLeft);
    return first != 0 && (first & sides(quad.bottomRight) & sides(quad.topLeft) & sides(quad.topRight)) != 0;
}

// Without a graphics card every pixel is paid for: what cannot be seen is left out, and what covers all is not blended.
std::optional<Material> RenderQueue::cheapestMaterial(const Command& command) const {
    Material material = command.material;
    const bool covers = material.blend == kBlendPremultiplied || material.blend == kBlendStraight;
    if (!covers || material.program || m_target.equation != BlendEquation::Add || m_target.stencil.writtenBit != 0)
        return material;

    const auto vertices = std::span(m_vertices).subspan(command.first, command.count);
    const Texture* texture = material.texture;
    if ((texture && texture->isBlank()) ||
        std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color == Rgba{}; }))
        return std::nullopt;
    if ((!texture || texture->isOpaque()) &&
        std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a == 255; }))
        material.blend = kBlendReplace;
    return material;
}

void RenderQueue::drawBatch(Renderer::Statistics& statistics) {
    if (m_batch.empty())
        return;
    if (m_batchMaterial.depthTested && !std::exchange(m_depthCleared, true))
        m_device.clearDepth(m_target);
    m_device.draw(m_target, m_batchMaterial, m_batchPrimitive, m_batch);
    ++statistics.drawCalls;
    statistics.vertices += static_cast<int>(m_batch.size());
    m_batch.clear();
}

} // namespace vellora
