#pragma once

#include "engine/models/ModelNode.h"
#include "framework/nodes/QVNode.h"

namespace vellora {

class Camera;
class DrawNode3D;

/// The framework's 3D model. A touch hits it when the ray under the finger meets its box.
/// A null camera means the scene's default one.
class QVSprite3D : public QVNode<ModelNode> {
public:
    /// Null when the model cannot be loaded.
    static QVSprite3D* create(const std::string& modelFile, Camera* camera = nullptr);
    static QVSprite3D* create(const std::string& modelFile, const std::string& textureFile, Camera* camera = nullptr);
    virtual bool initWithFile(const std::string& modelFile, Camera* camera);
    InstanceType getQVInstanceType() const override { return kSprite3DInstance; }

    const std::string& getModelFileName() const { return m_modelFile; }
    const std::string& getModelTextureFileName() const { return m_textureFile; }
    /// The camera through which touches are aimed.
    Camera* getCamera3d() const { return m_camera; }
    void setCamera3d(Camera* camera);

    /// Plays a stretch of a clip `times` times, or below 1 for ever; null when there is no such clip.
    /// An empty file is the model's own, and an empty name its first clip.
    Action* playAnimation(const std::string& file, const std::string& name, float fromTime, float duration, int times,
                          bool stopOthers);
    Action* playAnimation(float fromTime, float duration, int times, bool stopOthers);

    /// The custom box, or else that of the visible meshes; in the node's space.
    Box getTouchAABB() const { return m_customBox ? *m_customBox : getBox(); }
    void setCustomizeTouchAABB(const Box& box) { m_customBox = box; }
    void cancelCustomizeTouchAABB() { m_customBox.reset(); }
    bool containsTouchLocation(const Touch& touch) override;
    /// Outlines the touch box in green.
    void setDebugDrawEnabled(bool enabled);
    bool isDebugDrawEnabled() const { return m_outline != nullptr; }

    /// A model has no picture to load late or to swap.
    void loadSpriteTexture(bool) override {}
    void unloadSpriteTexture() override {}
    void loadSpriteTextureAddSuffix(const std::string&, const std::string&, bool) override {}
    void loadSpriteTextureRemoveSuffix(const std::string&, bool) override {}
    Size getContentScaleSize() override { return getBoundingBox().size(); }
    Rect getContentRectInWorld() override;
    Rect getContentRectInNode() override;
    QVSprite3D* clone(bool withTouch, bool copyPlain) override;
    void update(float seconds) override;

private:
    std::string m_modelFile;
    std::string m_textureFile;
    Handle<Camera> m_camera;
    Handle<DrawNode3D> m_outline;
    std::optional<Box> m_customBox;
};

} // namespace vellora
