#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"
#include "engine/render/Vertex.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace vellora {

/// A joint or a rigid piece of a model, placed within its parent.
struct ModelPart {
    std::string name;
    int parent = -1; ///< -1 for none; following parents always ends there
    Mat4 fixed{1};   ///< a placement that no clip changes, applied after the three below
    Vec3 translation{0, 0, 0};
    Vec4 rotation{0, 0, 0, 1}; ///< a quaternion: x, y, z, w
    Vec3 scale{1, 1, 1};
};

/// Triangles of one material, each corner carried by up to four joints.
struct ModelMesh {
    struct Joint {
        size_t part;
        Mat4 fromMesh{1}; ///< into the part's space
    };

    struct Corner {
        Vertex vertex;
        std::array<size_t, 4> joints{};
        Vec4 weights{1, 0, 0, 0};
    };

    std::vector<Joint> joints; ///< a rigid mesh has one
    std::vector<Corner> corners;
    Image picture;
};

/// An animation. It finds its parts by name, so it can come from another file than the model.
struct ModelClip {
    enum class Property { Translation, Rotation, Scale };

    struct Track {
        std::string part;
        Property property;
        bool stepped = false;
        std::vector<float> times; ///< at least one, ascending
        std::vector<Vec4> values; ///< one for each time
    };

    std::string name;
    float duration = 0;
    std::vector<Track> tracks;
};

/// What a model file holds.
struct Model {
    std::vector<ModelPart> parts;
    std::vector<ModelMesh> meshes;
    std::vector<ModelClip> clips;

    /// Reads a glTF 2.0 file, text or binary; null, with a log line, when it is missing or malformed.
    static std::shared_ptr<const Model> load(const std::string& file);
};

} // namespace vellora
