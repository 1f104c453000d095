/*
 * Writes a small animated glTF model as two files: the raw bytes of a `Numbers`, and a JSON
 * document that refers to them by byte offset. The two must change together, as the accessors fit
 * only the present order and sizes of the fields.
 */
#include "rig/SampleModel.h"

#include "rig/Folders.h"

#include <cstdint>

namespace vellora {

namespace {

// Laid out without padding: corners from byte 0, order from 48, times from 60, the slides from 68
// and 92, joints from 116 and weights from 132, 196 bytes in all. glTF buffers are little-endian,
// so the host must be too.
struct Numbers {
    float corners[4][3] = {{-50, -50, 0}, {50, -50, 0}, {50, 50, 0}, {-50, 50, 0}};
    uint16_t order[6] = {0, 1, 2, 0, 2, 3};
    float times[2] = {0, 2};
    float squareSlide[2][3] = {{0, 0, 10}, {200, 0, 10}};
    float armSlide[2][3] = {{0, 0, -10}, {0, 100, -10}};
    uint8_t joints[4][4] = {};
    // With all joints 0, each corner hangs wholly on the skin's first joint, node 2.
    float weights[4][4] = {{1}, {1}, {1}, {1}};
};

// The arm's scale doubles the skinned square: corner (50, 50, 0) lands at (100, 100, -10). The
// first key of each slide repeats its node's translation, so the clip starts without a jump.
constexpr const char* kDocument = R"({
  "asset": {"version": "2.0"},
  "buffers": [{"uri": "sample.bin", "byteLength": 196}],
  "bufferViews": [{"buffer": 0, "byteLength": 196}],
  "accessors": [
    {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
    {"bufferView": 0, "byteOffset": 48, "componentType": 5123, "count": 6, "type": "SCALAR"},
    {"bufferView": 0, "byteOffset": 60, "componentType": 5126, "count": 2, "type": "SCALAR"},
    {"bufferView": 0, "byteOffset": 68, "componentType": 5126, "count": 2, "type": "VEC3"},
    {"bufferView": 0, "byteOffset": 92, "componentType": 5126, "count": 2, "type": "VEC3"},
    {"bufferView": 0, "byteOffset": 116, "componentType": 5121, "count": 4, "type": "VEC4"},
    {"bufferView": 0, "byteOffset": 132, "componentType": 5126, "count": 4, "type": "VEC4"}],
  "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}},
                {"pbrMetallicRoughness": {"baseColorFactor": [0, 0, 1, 1]}}],
  "meshes": [
    {"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]},
    {"primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 5, "WEIGHTS_0": 6}, "indices": 1, "material": 1}]}],
  "skins": [{"joints": [2]}],
  "nodes": [{"name": "square", "mesh": 0, "translation": [0, 0, 10]},
            {"name": "sleeve", "mesh": 1, "skin": 0, "children": [2]},
            {"name": "arm", "translation": [0, 0, -10], "scale": [2, 2, 2]}],
  "animations": [{"name": "slide",
    "samplers": [{"input": 2, "output": 3}, {"input": 2, "output": 4}],
    "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}},
                 {"sampler": 1, "target": {"node": 2, "path": "translation"}}]}]
})";

} // namespace

std::string writeSampleModel(const std::string& from, const std::string& to) {
    const Numbers numbers;
    writeScratchFile("sample.bin", std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers));
    std::string document = kDocument;
    // Only the first match is replaced. A `from` that is not in the text makes `replace` throw
    // std::out_of_range, while the two empty defaults leave the text as it is.
    return writeScratchFile("sample.gltf", document.replace(document.find(from), from.size(), to));
}

} // namespace vellora
