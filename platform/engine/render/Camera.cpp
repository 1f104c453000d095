/*
 * Makes cameras and keeps a shared list of those on stage, which onEnter joins and onExit leaves.
 * onStage hands out a sorted copy, and viewProjection and unproject convert between the world and
 * the view in opposite directions.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

namespace vellora {

namespace {

/// How far the flat view sees in front of and behind the plane of the scene, in units.
constexpr float kFlatDepth = 4096;

// Never destroyed, because a static may hold a camera.
std::vector<Camera*>& stagedCameras() {
    static auto& cameras = *new std::vector<Camera*>;
    return cameras;
}

} // namespace

Camera* Camera::createPerspective(float fieldOfView, float aspect, float nearPlane, float farPlane) {
    return autoNew<Camera>(glm::perspective(toRadians(fieldOfView), aspect, nearPlane, farPlane));
}

Camera* Camera::createOrthographic(Size size, float nearPlane, float farPlane) {
    return autoNew<Camera>(glm::ortho(0.0f, size.width, 0.0f, size.height, nearPlane, farPlane));
}

Camera* Camera::createDefault(Size designSize) {
    Camera* camera = autoNew<Camera>(flatProjection(designSize));
    camera->setFlag(kDefaultFlag);
    camera->setDepth(0);
    return camera;
}

Mat4 Camera::flatProjection(Size designSize) {
    return glm::ortho(0.0f, designSize.width, 0.0f, designSize.height, -kFlatDepth, kFlatDepth);
}

std::vector<Camera*> Camera::onStage() {
    std::vector<Camera*> cameras = stagedCameras();
    // The sort is stable, so cameras of equal depth stay in the order in which they entered.
    std::ranges::stable_sort(cameras, {}, &Camera::getDepth);
    return cameras;
}

Camera::~Camera() {
    // Covers a camera destroyed without onExit, which would leave a dangling pointer in the list.
    std::erase(stagedCameras(), this);
}

void Camera::lookAt(Vec3 eye, Vec3 target, Vec3 up) {
    m_view = glm::lookAt(eye, target, up);
}

Mat4 Camera::viewProjection() const {
    // Applied from right to left: world to camera node, node to eye, eye to clip space.
    return m_projection * m_view * getWorldToNodeTransform();
}

Vec3 Camera::unproject(Vec3 viewPoint, Size viewSize) const {
    // View y runs down and clip y up: in an 800 by 600 view, (400, 0) at depth 0.5 becomes (0, 1,
    // 0).
    const Vec4 clip(2 * viewPoint.x / viewSize.width - 1, 1 - 2 * viewPoint.y / viewSize.height, 2 * viewPoint.z - 1,
                    1);
    const Vec4 world = glm::inverse(viewProjection()) * clip;
    // Undoes the perspective, which leaves w different from 1.
    return Vec3(world) / world.w;
}

void Camera::onEnter() {
    stagedCameras().push_back(this);
    Node::onEnter();
}

void Camera::onExit() {
    std::erase(stagedCameras(), this);
    Node::onExit();
}

} // namespace vellora
