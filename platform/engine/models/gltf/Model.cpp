/*
 * Loads a glTF file as an engine model. `load` fetches the bytes, `parse` has tinygltf take them
 * apart, and `Reader` converts the result: nodes become parts, triangle primitives become meshes
 * and animations become clips. Parts must be read first, because meshes, joints and clips refer to
 * them, and a part has the same index as its node. The first step that fails ends the reading, and
 * the half-filled model is dropped.
 */
#include "engine/models/Model.h"

#include "engine/core/Log.h"
#include "engine/models/gltf/Accessors.h"
#include "engine/render/sdl/ImageCodec.h"
#include "engine/storage/Files.h"

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <numeric>

namespace vellora {

namespace {

using gltf::elementAt;
using gltf::readNumbers;
using Numbers = std::optional<std::vector<float>>;

constexpr size_t kMatrixSize = 16;

/// Turns a parsed file into a model; every step is false when the file contradicts itself.
class Reader {
public:
    // Holds both by reference, so they must outlive the reader.
    Reader(const tinygltf::Model& file, Model& model) : m_file(file), m_model(model) {}

    bool read() {
        if (!readParts())
            return false;
        for (size_t part = 0; part < m_file.nodes.size(); ++part) {
            if (!readMeshes(part))
                return false;
        }
        return std::ranges::all_of(m_file.animations, [this](const auto& animation) { return readClip(animation); });
    }

private:
    bool readParts() {
        std::vector<ModelPart>& parts = m_model.parts;
        // All parts exist before the first is filled, so that a node can set the parent of a child
        // that comes later in the list.
        parts.resize(m_file.nodes.size());
        for (size_t i = 0; i < parts.size(); ++i) {
            const tinygltf::Node& node = m_file.nodes[i];
            ModelPart& part = parts[i];
            // Tracks find their parts by name, so a node without one needs a substitute: node 4
            // becomes "#4".
            part.name = node.name.empty() ? "#" + std::to_string(i) : node.name;
            const auto take = [](const std::vector<double>& numbers, auto& field) {
                // A property that the file leaves out is an empty list, and the field keeps its
                // default. Otherwise the count must fit the field: 16 numbers for a matrix of 64
                // bytes, 3 for a vector of 12.
                if (numbers.size() * sizeof(float) == sizeof field)
                    std::ranges::copy(numbers, glm::value_ptr(field));
            };
            // glTF and glm both store matrices column by column, so the numbers can be copied in
            // order.
            take(node.matrix, part.fixed);
            take(node.translation, part.translation);
            take(node.rotation, part.rotation);
            take(node.scale, part.scale);
            if (!std::ranges::all_of(node.children, [&](int child) { return adopt(static_cast<int>(i), child); }))
                return false;
        }
        return true;
    }

    bool adopt(int parent, int child) {
        // Refuses a child that is the parent itself or stands above it. If node 0 holds node 1 and
        // node 1 claims node 0, the climb from 1 reaches 0 and stops the load; such a loop would
        // keep `ModelNode::pose` climbing for ever.
        for (int above = parent; above >= 0; above = elementAt(m_model.parts, above)->parent) {
            if (above == child)
                return false;
        }
        if (!elementAt(m_model.parts, child))
            return false;
        m_model.parts[static_cast<size_t>(child)].parent = parent;
        return true;
    }

    bool readMeshes(size_t part) {
        const tinygltf::Node& node = m_file.nodes[part];
        const tinygltf::Mesh* source = elementAt(m_file.meshes, node.mesh);
        // A node without a mesh has the index -1, which is fine; another index that leads nowhere
        // is an error.
        if (!source)
            return node.mesh < 0;
        return std::ranges::all_of(source->primitives, [&](const tinygltf::Primitive& primitive) {
            // Points, lines, strips and fans are left out without failing the load.
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
                return true;
            // A mesh that two nodes use is read once for each, as its joints depend on the node.
            ModelMesh& mesh = m_model.meshes.emplace_back();
            const tinygltf::Skin* skin = elementAt(m_file.skins, node.skin);
            // Without a skin the node's own part is the one joint, and the corners keep their
            // defaults of joint 0 with full weight.
            if (!skin)
                mesh.joints.push_back({part});
            return (!skin || readJoints(*skin, mesh)) && readCorners(primitive, skin != nullptr, mesh);
        });
    }

    bool readJoints(const tinygltf::Skin& skin, ModelMesh& mesh) const {
        const Numbers matrices = readNumbers(m_file, skin.inverseBindMatrices, kMatrixSize);
        // The matrices may be absent, and then each joint gets the identity. If they are given
        // there must be enough: 20 joints need 320 numbers.
        if (skin.inverseBindMatrices >= 0 && (!matrices || matrices->size() < skin.joints.size() * kMatrixSize))
            return false;
        for (const int part : skin.joints) {
            if (!elementAt(m_model.parts, part))
                return false;
            // The number of joints read so far is the index of this one: the third finds two in
            // the list and starts at number 32.
            const Mat4 fromMesh = matrices ? glm::make_mat4(&(*matrices)[mesh.joints.size() * kMatrixSize]) : Mat4(1);
            mesh.joints.push_back({static_cast<size_t>(part), fromMesh});
        }
        return true;
    }

    /// Takes the material's picture, and gives its colour.
    Rgba readMaterial(int index, ModelMesh& mesh) const {
        const tinygltf::Material* material = elementAt(m_file.materials, index);
        if (!material)
            return withAlpha(kWhite, 255);
        const tinygltf::PbrMetallicRoughness& look = material->pbrMetallicRoughness;
        const tinygltf::Texture* texture = elementAt(m_file.textures, look.baseColorTexture.index);
        // The image still holds its encoded bytes, because `parse` tells tinygltf not to decode
        // them.
        if (const tinygltf::Image* image = texture ? elementAt(m_file.images, texture->source) : nullptr)
            mesh.picture = decodeImage({reinterpret_cast<const char*>(image->image.data()), image->image.size()}, true);
        // Without a factor the shares stay at 1, which is opaque white.
        Vec4 shares(1);
        if (look.baseColorFactor.size() == 4)
            std::ranges::copy(look.baseColorFactor, glm::value_ptr(shares));
        // `ModelNode::draw` blends premultiplied colours, so the alpha is multiplied in here.
        return premultiplied(rgbaFromShares(shares.x, shares.y, shares.z, shares.w));
    }

    bool readCorners(const tinygltf::Primitive& primitive, bool skinned, ModelMesh& mesh) const {
        // Gives nothing both for a missing attribute and for an unreadable one; the check below
        // decides which of them the mesh can do without.
        const auto attribute = [&](const char* name, size_t width) {
            const auto entry = primitive.attributes.find(name);
            return entry != primitive.attributes.end() ? readNumbers(m_file, entry->second, width) : std::nullopt;
        };
        const Numbers positions = attribute("POSITION", 3), uvs = attribute("TEXCOORD_0", 2);
        const Numbers joints = attribute("JOINTS_0", 4), weights = attribute("WEIGHTS_0", 4);
        const size_t count = positions ? positions->size() / 3 : 0;
        // Compares with the number of positions, since one index picks from all the lists.
        const auto has = [count](const Numbers& numbers, size_t width) {
            return numbers && numbers->size() == count * width;
        };
        Numbers order = readNumbers(m_file, primitive.indices, 1);
        // A primitive without indices uses its corners in stored order: 0, 1, 2 and so on. An
        // index that is given but cannot be read leaves `order` empty, and the mesh is refused
        // below.
        if (primitive.indices < 0) {
            order.emplace(count);
            std::iota(order->begin(), order->end(), 0.0f);
        }
        const auto allBelow = [](const Numbers& indices, size_t limit) {
            return std::ranges::all_of(*indices, [limit](float i) { return i >= 0 && i < static_cast<float>(limit); });
        };
        // The tests for presence come first, because `allBelow` reads through the optional. With
        // 24 positions an index of 24 is refused. Joint numbers count within the skin's list, not
        // among the nodes, and are checked against that, so the lookups below and in
        // `ModelNode::pose` stay in range.
        if (!positions || !order || !allBelow(order, count) ||
            (skinned && !(has(joints, 4) && has(weights, 4) && allBelow(joints, mesh.joints.size()))))
            return false;

        const Rgba color = readMaterial(primitive.material, mesh);
        // Writes the corners out in full, so that the triangles need no index list later: a cube
        // with 24 vertices and 36 indices gives 36 corners.
        for (const float index : *order) {
            const auto i = static_cast<size_t>(index);
            ModelMesh::Corner& corner = mesh.corners.emplace_back();
            // Texture coordinates are optional; a list that is missing or of the wrong length
            // gives way to a default.
            corner.vertex = {glm::make_vec3(&(*positions)[i * 3]),
                             has(uvs, 2) ? glm::make_vec2(&(*uvs)[i * 2]) : Vec2(), color};
            if (skinned) {
                std::copy_n(&(*joints)[i * 4], 4, corner.joints.begin());
                corner.weights = glm::make_vec4(&(*weights)[i * 4]);
            }
        }
        return true;
    }

    bool readClip(const tinygltf::Animation& animation) {
        static const std::map<std::string, ModelClip::Property> kProperties = {
            {"translation", ModelClip::Property::Translation},
            {"rotation", ModelClip::Property::Rotation},
            {"scale", ModelClip::Property::Scale}};
        ModelClip& clip = m_model.clips.emplace_back(ModelClip{animation.name});
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const auto property = kProperties.find(channel.target_path);
            const ModelPart* part = elementAt(m_model.parts, channel.target_node);
            // Channels that animate something else, such as morph weights, or that name no node
            // are skipped; the rest of the clip still plays.
            if (property == kProperties.end() || !part)
                continue;
            const tinygltf::AnimationSampler* sampler = elementAt(animation.samplers, channel.sampler);
            ModelClip::Track& track = clip.tracks.emplace_back(ModelClip::Track{part->name, property->second});
            // A channel for a known part must have readable keys, or the whole load fails.
            if (!sampler || !readKeys(*sampler, track))
                return false;
            // The clip lasts as long as its latest track. A last time exists, since `readNumbers`
            // refuses an accessor without elements.
            clip.duration = std::max(clip.duration, track.times.back());
        }
        return true;
    }

    bool readKeys(const tinygltf::AnimationSampler& sampler, ModelClip::Track& track) const {
        const size_t width = track.property == ModelClip::Property::Rotation ? 4 : 3;
        // A spline stores each value between two tangents; it is played as straight lines through the values.
        const size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        const Numbers times = readNumbers(m_file, sampler.input, 1),
                      values = readNumbers(m_file, sampler.output, width);
        // Playback finds keys by binary search, so the times must ascend. The values must match
        // them exactly: 5 spline keys of a rotation take 5 * 3 * 4 = 60 numbers.
        if (!times || !values || !std::ranges::is_sorted(*times) || values->size() != times->size() * perKey * width)
            return false;
        track.stepped = sampler.interpolation == "STEP";
        track.times = *times;
        // Half of `perKey` steps over the tangent in front: key 2 of a spline is element 2 * 3 + 1
        // = 7, while without tangents it is simply element 2. Three numbers fill the first part of
        // the Vec4, and `applyClip` drops the fourth.
        for (size_t key = 0; key < times->size(); ++key)
            std::copy_n(&(*values)[(key * perKey + perKey / 2) * width], width,
                        glm::value_ptr(track.values.emplace_back()));
        return true;
    }

    const tinygltf::Model& m_file;
    Model& m_model;
};

bool parse(const std::string& bytes, const std::string& folder, tinygltf::Model& file, std::string& problem) {
    tinygltf::TinyGLTF parser;
    // Pictures stay encoded, for the engine's own decoder.
    const auto keepBytes = [](tinygltf::Image* image, int, std::string*, std::string*, int, int,
                              const unsigned char* data, int size, void*) {
        // Copies the data as it is; returning true reports the picture as loaded.
        image->image.assign(data, data + size);
        return true;
    };
    parser.SetImageLoader(keepBytes, nullptr);
    std::string warning;
    const auto size = static_cast<unsigned>(bytes.size());
    // A binary glTF file starts with these four letters, which JSON text cannot do.
    if (!bytes.starts_with("glTF"))
        return parser.LoadASCIIFromString(&file, &problem, &warning, bytes.data(), size, folder);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    return parser.LoadBinaryFromMemory(&file, &problem, &warning, data, size, folder);
}

} // namespace

std::shared_ptr<const Model> Model::load(const std::string& file) {
    const std::optional<std::string> bytes = Files::instance().read(file);
    if (!bytes) {
        Log::missing("file", file);
        return nullptr;
    }
    tinygltf::Model parsed;
    std::string problem;
    auto model = std::make_shared<Model>();
    // The folder lets the parser find buffers and pictures that the file names by relative path.
    // The reader runs after a successful parse, as it needs the complete lists.
    if (parse(*bytes, Files::folderOf(Files::instance().fullPath(file)), parsed, problem) &&
        Reader(parsed, *model).read())
        return model;
    // The problem text comes from the parser; a refusal by the reader adds no reason to it.
    Log::error("Model", file + " is not a sound glTF model. " + problem);
    return nullptr;
}

} // namespace vellora
