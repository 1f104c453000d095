/*
 * Wraps a 3D model so that it can be touched, animated, outlined and cloned like the framework's
 * other nodes. The file names given at creation are kept, because cloning loads the model again
 * from them and animations default to the model's own file. Touch tests and the debug outline
 * share one box in the node's space, so the outline shows what a touch can hit.
 */
#include "framework/nodes/QVSprite3D.h"

#include "engine/actions/Actions.h"
#include "engine/render/Camera.h"
#include "engine/scene/Director.h"
#include "framework/nodes/DrawNode3D.h"
#include "framework/utils/QVUtils.h"

#include <glm/geometric.hpp>

namespace vellora {

namespace {

constexpr Vec4 kOutlineColor{0, 1, 0, 1};

} // namespace

QVSprite3D* QVSprite3D::create(const std::string& modelFile, Camera* camera) {
    auto* sprite = autoNew<QVSprite3D>();
    if (!sprite->initWithFile(modelFile, camera))
        return nullptr;
    // Has to wait for the model, whose box supplies the size.
    sprite->setContentSize(sprite->getBoundingBox().size());
    return sprite;
}

QVSprite3D* QVSprite3D::create(const std::string& modelFile, const std::string& textureFile, Camera* camera) {
    QVSprite3D* sprite = create(modelFile, camera);
    if (sprite && !textureFile.empty()) {
        sprite->setTexture(textureFile);
        sprite->m_textureFile = textureFile;
    }
    return sprite;
}

bool QVSprite3D::initWithFile(const std::string& modelFile, Camera* camera) {
    setCamera3d(camera);
    if (!ModelNode::initWithFile(modelFile))
        return false;
    // Stored only after a successful load.
    m_modelFile = modelFile;
    return true;
}

void QVSprite3D::setCamera3d(Camera* camera) {
    m_camera = camera;
}

Action* QVSprite3D::playAnimation(float fromTime, float duration, int times, bool stopOthers) {
    return playAnimation({}, {}, fromTime, duration, times, stopOthers);
}

Action* QVSprite3D::playAnimation(const std::string& file, const std::string& name, float fromTime, float duration,
                                  int times, bool stopOthers) {
    // Looked up before anything is stopped, so a missing clip leaves the running actions alone.
    TimedAction* clip = animateModel(file.empty() ? m_modelFile : file, name, fromTime, duration);
    if (!clip)
        return nullptr;
    if (stopOthers)
        stopAllActions();
    // A count of 0 or -1 loops for ever, while 3 plays the clip three times.
    return runAction(times < 1 ? repeatForever(clip) : repeat(clip, times));
}

bool QVSprite3D::containsTouchLocation(const Touch& touch) {
    const Director& director = Director::instance();
    if (!m_camera && !director.runningScene())
        return false;
    const Size window = director.winSize();
    const Camera* camera = m_camera ? m_camera.get() : Camera::createDefault(window);
    // Depth 0 lies on the near plane and 1 on the far plane, and the ray runs from one to the
    // other. Points (0, 0, 10) and (0, 0, -90) give the direction (0, 0, -1).
    const Vec3 nearPoint = camera->unproject(Vec3(touch.locationInView(), 0), window);
    const Vec3 farPoint = camera->unproject(Vec3(touch.locationInView(), 1), window);
    return getTouchAABB().isHitBy({nearPoint, glm::normalize(farPoint - nearPoint)}, getNodeToWorldTransform());
}

void QVSprite3D::setDebugDrawEnabled(bool enabled) {
    // Keeps a repeated call from adding a second outline, or from removing one that is not there.
    if (enabled == isDebugDrawEnabled())
        return;
    if (enabled) {
        m_outline = DrawNode3D::create();
        // Copied once, so that the cameras that draw the model draw its outline too.
        m_outline->setCameraMask(getCameraMask());
        addChild(m_outline);
        scheduleUpdate();
    } else {
        m_outline->removeFromParent();
        m_outline.reset();
    }
}

void QVSprite3D::update(float seconds) {
    ModelNode::update(seconds);
    if (!m_outline)
        return;
    // Redrawn at each update because the box can change. As the outline is a child of the model,
    // the corners need no transform. An empty box leaves it blank.
    m_outline->clear();
    if (const Box box = getTouchAABB(); !box.empty())
        m_outline->drawCube(box.corners(), kOutlineColor);
}

Rect QVSprite3D::getContentRectInWorld() {
    return QVUtils::calculateAABBInWorld(this);
}

Rect QVSprite3D::getContentRectInNode() {
    return transformRect(getWorldToNodeTransform(), getContentRectInWorld());
}

QVSprite3D* QVSprite3D::clone(bool withTouch, bool copyPlain) {
    QVSprite3D* copy = create(m_modelFile, m_textureFile);
    if (!copy)
        return nullptr;
    // Comes after the load, which only sets up the model, its texture and its content size.
    copyProperties(this, copy, withTouch);
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    cloneContentInto(*copy, withTouch, copyPlain);
    return copy;
}

} // namespace vellora
