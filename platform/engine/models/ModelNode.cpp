/*
 * Shows a model whose joints are worked out on the CPU. The loaded model stays shared and
 * unchanged, while the node keeps its own copy of the parts for clips to alter. `pose` turns
 * parts, model rotation and source corners into finished triangles, so a change to the parts or
 * the rotation must be followed by it. Drawing and the boxes read those triangles. `animateModel`
 * makes an action that applies a clip to its target as time passes.
 */
#include "engine/models/ModelNode.h"

#include "engine/actions/Actions.h"
#include "engine/models/Model.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace vellora {

namespace {

// The constructor takes w first, though it is stored last. Normalizing matters because a
// quaternion that is not of unit length would give a matrix that distorts.
glm::quat toQuaternion(Vec4 rotation) {
    return glm::normalize(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z));
}

// Reads from right to left: a point is scaled, then turned, then moved, and `fixed` comes last.
Mat4 placementOf(const ModelPart& part) {
    return part.fixed *
           glm::scale(glm::translate(Mat4(1), part.translation) * glm::mat4_cast(toQuaternion(part.rotation)),
                      part.scale);
}

Vec4 valueAt(const ModelClip::Track& track, float time) {
    // The first key later than `time`. For keys at 0, 1 and 2 and a time of 1.5 this is 2, and the
    // share below is 0.5. Before the first key the first value holds, after the last key the last
    // one.
    const auto next = static_cast<size_t>(std::ranges::upper_bound(track.times, time) - track.times.begin());
    if (next == 0)
        return track.values.front();
    const Vec4 from = track.values[next - 1];
    if (next == track.times.size() || track.stepped)
        return from;
    // The next key is later than `time` and the previous one is not, so the divisor is above 0
    // even if the track repeats a time.
    const float share = (time - track.times[next - 1]) / (track.times[next] - track.times[next - 1]);
    if (track.property != ModelClip::Property::Rotation)
        return glm::mix(from, track.values[next], share);
    // Mixing the four numbers one by one would shorten the quaternion and make the turn uneven.
    const glm::quat turn = glm::slerp(toQuaternion(from), toQuaternion(track.values[next]), share);
    return {turn.x, turn.y, turn.z, turn.w};
}

} // namespace

ModelNode* ModelNode::create(const std::string& file) {
    ModelNode* node = autoNew<ModelNode>();
    return node->initWithFile(file) ? node : nullptr;
}

ModelNode::ModelNode() = default;

ModelNode::~ModelNode() = default;

bool ModelNode::initWithFile(const std::string& file) {
    std::shared_ptr<const Model> model = Model::load(file);
    if (!model)
        return false;
    m_model = std::move(model);
    m_parts = m_model->parts;
    m_meshes.clear();
    // `pose` pairs these with the source meshes by index, so they must keep the same number and
    // order.
    for (const ModelMesh& mesh : m_model->meshes)
        m_meshes.push_back({Texture::create(mesh.picture)});
    pose();
    return true;
}

void ModelNode::setTexture(const std::string& file) {
    if (Texture* texture = Director::instance().textures().load(file))
        setTexture(texture);
}

void ModelNode::setTexture(Texture* texture) {
    for (Mesh& mesh : m_meshes)
        mesh.texture = texture;
}

void ModelNode::setModelRotation(Vec3 degrees) {
    m_rotation = degrees;
    pose();
}

void ModelNode::setMeshVisible(size_t mesh, bool visible) {
    if (mesh < m_meshes.size())
        m_meshes[mesh].visible = visible;
}

bool ModelNode::isMeshVisible(size_t mesh) const {
    return mesh < m_meshes.size() && m_meshes[mesh].visible;
}

Box ModelNode::getMeshBox(size_t mesh) const {
    Box box;
    if (mesh < m_meshes.size()) {
        for (const Vertex& corner : m_meshes[mesh].triangles)
            box.merge(corner.position);
    }
    return box;
}

Box ModelNode::getBox() const {
    Box box;
    for (size_t mesh = 0; mesh < m_meshes.size(); ++mesh) {
        if (isMeshVisible(mesh))
            box.merge(getMeshBox(mesh));
    }
    return box;
}

Rect ModelNode::getBoundingBox() const {
    const Box box = getBox();
    // The min of an empty box lies above its max, which would give a negative size.
    const Rect outline =
        box.empty() ? Rect() : Rect(box.min.x, box.min.y, box.max.x - box.min.x, box.max.y - box.min.y);
    return transformRect(getNodeToParentTransform(), outline);
}

// The plain node's transform knows no depth, and would put the anchor on the position instead of the origin.
Mat4 ModelNode::getNodeToParentTransform() const {
    Mat4 transform = Node::getNodeToParentTransform();
    transform[2][2] = getScale();
    // The last column is the translation, so the model's origin lands on the node's position.
    transform[3] = Vec4(getPosition(), 0, 1);
    return transform;
}

void ModelNode::applyClip(const ModelClip& clip, float time) {
    for (const ModelClip::Track& track : clip.tracks) {
        // The search runs over the node's own copy. A clip from another file may name parts that
        // this model lacks; those tracks are skipped, and parts without a track stay as they were.
        const auto part = std::ranges::find(m_parts, track.part, &ModelPart::name);
        if (part == m_parts.end())
            continue;
        const Vec4 value = valueAt(track, time);
        if (track.property == ModelClip::Property::Rotation)
            part->rotation = value;
        else
            (track.property == ModelClip::Property::Scale ? part->scale : part->translation) = Vec3(value);
    }
    pose();
}

void ModelNode::draw(Renderer& renderer, const Mat4& transform) {
    const Rgba tint = premultiplied(withAlpha(getDisplayedColor(), getDisplayedOpacity()));
    for (const Mesh& mesh : m_meshes) {
        if (mesh.visible)
            renderer.addTriangles(getGlobalZOrder(), {mesh.texture, kBlendPremultiplied, getProgram(), true},
                                  tinted(mesh.triangles, tint), transform);
    }
}

void ModelNode::pose() {
    // Being the leftmost factor below, this turns the finished pose about the model's origin and
    // leaves the parts as they are.
    const Mat4 turn = glm::mat4_cast(glm::quat(glm::radians(m_rotation)));
    for (size_t i = 0; i < m_meshes.size(); ++i) {
        const ModelMesh& source = m_model->meshes[i];
        std::vector<Mat4> joints;
        for (const ModelMesh::Joint& joint : source.joints) {
            Mat4 placement = joint.fromMesh;
            // Climbs from the joint to its root, putting each parent on the left. For a hand on an
            // arm on a body the result is body * arm * hand * fromMesh. The loader refuses loops
            // among parents, so the climb ends.
            for (int part = static_cast<int>(joint.part); part >= 0; part = m_parts[static_cast<size_t>(part)].parent)
                placement = placementOf(m_parts[static_cast<size_t>(part)]) * placement;
            joints.push_back(turn * placement);
        }

        // Clearing keeps the memory, so a clip that poses the model again and again need not
        // allocate it each time.
        m_meshes[i].triangles.clear();
        for (const ModelMesh::Corner& corner : source.corners) {
            // Sums where each joint would carry the corner, by weight: with 0.75 and 0.25 it lands
            // a quarter of the way from the first place to the second. A rigid corner keeps the
            // default weights and follows joint 0 alone.
            Vec4 position(0);
            for (size_t k = 0; k < corner.joints.size(); ++k)
                position +=
                    joints[corner.joints[k]] * Vec4(corner.vertex.position, 1) * corner.weights[static_cast<int>(k)];
            m_meshes[i].triangles.push_back({Vec3(position), corner.vertex.uv, corner.vertex.color});
        }
    }
}

TimedAction* animateModel(const std::string& file, const std::string& clipName, float fromTime, float duration) {
    const std::shared_ptr<const Model> model = Model::load(file);
    if (!model)
        return nullptr;
    for (const ModelClip& clip : model->clips) {
        if (clipName.empty() || clip.name == clipName) {
            const float start = std::clamp(fromTime, 0.0f, clip.duration);
            const float rest = clip.duration - start;
            // For a clip of 3 seconds started at 2, a duration of 5 is cut to the 1 second that is
            // left.
            const float seconds = duration > 0 ? std::min(duration, rest) : rest;
            // The clip is captured by value, because the model it belongs to may be freed when
            // this function returns. At half progress of the example above, the pose is that of
            // 2.5 seconds.
            return tween(seconds, [clip, start, seconds](Node& target, float progress) {
                if (auto* node = dynamic_cast<ModelNode*>(&target))
                    node->applyClip(clip, start + progress * seconds);
            });
        }
    }
    return nullptr;
}

} // namespace vellora
