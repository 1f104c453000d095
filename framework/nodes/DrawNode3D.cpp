/*
 * Collects line ends in pairs and hands the whole list to the renderer at each draw. Lines add up
 * until clear() is called.
 */
#include "framework/nodes/DrawNode3D.h"

#include "engine/render/Renderer.h"

namespace vellora {

namespace {

// Room for 256 lines, or 21 whole cubes of 24 ends each; the list can still grow beyond it.
constexpr size_t kFirstCapacity = 512;
// Two rings of four corners, then the links between them. The second ring runs the other way, so
// corner 0 meets 7 and 3 meets 4.
constexpr std::pair<size_t, size_t> kCubeEdges[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                                    {6, 7}, {7, 4}, {0, 7}, {1, 6}, {2, 5}, {3, 4}};

} // namespace

bool DrawNode3D::init() {
    m_ends.reserve(kFirstCapacity);
    return true;
}

void DrawNode3D::drawLine(Vec3 from, Vec3 to, Vec4 color) {
    for (const Vec3& end : {from, to})
        m_ends.push_back({.position = end, .color = rgbaFromShares(color.r, color.g, color.b, color.a)});
}

void DrawNode3D::drawCube(const std::array<Vec3, 8>& corners, Vec4 color) {
    for (const auto& [from, to] : kCubeEdges)
        drawLine(corners[from], corners[to], color);
}

void DrawNode3D::draw(Renderer& renderer, const Mat4& transform) {
    renderer.addLines(getGlobalZOrder(), {.blend = m_blend, .depthTested = true}, m_ends, transform);
}

} // namespace vellora
