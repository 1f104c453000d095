#pragma once

#include "engine/core/Object.h"
#include "engine/models/Box.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace vellora {

class TimedAction;
struct Model;
struct ModelClip;
struct ModelPart;

/// A node that shows an unlit 3D model around its position, whatever its content size and anchor.
class ModelNode : public Node {
public:
    /// Null, with a log line, when the model cannot be loaded.
    static ModelNode* create(const std::string& file);
    bool initWithFile(const std::string& file);

    ModelNode();
    ~ModelNode() override;

    /// Replaces the texture of every mesh; a file that cannot be loaded changes nothing.
    void setTexture(const std::string& file);
    void setTexture(Texture* texture);

    /// Turns the model within the node, in degrees about x, then y, then z.
    void setModelRotation(Vec3 degrees);
    Vec3 getModelRotation() const { return m_rotation; }

    size_t getMeshCount() const { return m_meshes.size(); }
    void setMeshVisible(size_t mesh, bool visible);
    bool isMeshVisible(size_t mesh) const;

    /// The box of one mesh as it is posed now, in the node's space.
    Box getMeshBox(size_t mesh) const;

    /// The box of all visible meshes, in the node's space.
    Box getBox() const;

    /// The outline of `getBox` in the parent's space.
    Rect getBoundingBox() const override;

    /// Depth is scaled like width.
    Mat4 getNodeToParentTransform() const override;

    /// Poses the parts that the clip names as they are at a time of it.
    void applyClip(const ModelClip& clip, float time);

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    struct Mesh {
        Handle<Texture> texture;
        std::vector<Vertex> triangles; ///< as posed
        bool visible = true;
    };

    void pose();

    std::shared_ptr<const Model> m_model;
    std::vector<ModelPart> m_parts;
    std::vector<Mesh> m_meshes;
    Vec3 m_rotation{0, 0, 0};
};

/// Plays a clip of a model file (its first for an empty name) on a model node, from `fromTime` for `duration` seconds
/// or to its end if that comes sooner or the duration is not above 0. Null when the file has no such clip.
TimedAction* animateModel(const std::string& file, const std::string& clipName, float fromTime, float duration);

} // namespace vellora
