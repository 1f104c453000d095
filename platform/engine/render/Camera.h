#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

#include <vector>

namespace vellora {

/// A further view of the scene it is added to, showing the nodes whose camera mask has its flag.
/// Every scene is also drawn flat, by the default camera, whose flag is 1 and whose depth is 0.
class Camera : public Node {
public:
    static constexpr unsigned kDefaultFlag = 1;

    /// A camera with a vertical field of view in degrees, at the origin and looking down the z axis.
    static Camera* createPerspective(float fieldOfView, float aspect, float nearPlane, float farPlane);

    /// A camera without perspective that sees `size` units right of and above its eye.
    static Camera* createOrthographic(Size size, float nearPlane, float farPlane);

    /// A camera that sees what the default one sees in a window of this design size.
    static Camera* createDefault(Size designSize);

    /// The default camera's projection.
    static Mat4 flatProjection(Size designSize);

    /// The cameras on stage, lowest depth first.
    static std::vector<Camera*> onStage();

    explicit Camera(const Mat4& projection) : m_projection(projection) {}
    ~Camera() override;

    /// Places the eye, in the camera node's space, and turns it to a point.
    void lookAt(Vec3 eye, Vec3 target, Vec3 up = {0, 1, 0});

    void setFlag(unsigned flag) { m_flag = flag; }
    unsigned getFlag() const { return m_flag; }

    /// Cameras draw in order of depth; one below 0 draws behind the default camera.
    void setDepth(int depth) { m_depth = depth; }
    int getDepth() const { return m_depth; }

    /// From the world to clip space.
    Mat4 viewProjection() const;

    /// The world point under a view point (y down from the top), with z from 0 (near plane) to 1 (far plane).
    Vec3 unproject(Vec3 viewPoint, Size viewSize) const;

    void onEnter() override;
    void onExit() override;

private:
    Mat4 m_projection;
    Mat4 m_view{1.0f};
    unsigned m_flag = kDefaultFlag << 1;
    int m_depth = 1;
};

} // namespace vellora
