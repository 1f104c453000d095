/*
 * Reads the numbers of a glTF accessor as floats, whatever type they are stored in. The accessor
 * names a view and the view a buffer; the range they describe is checked against the buffer before
 * its bytes are read. The caller gets the full list or nothing.
 */
#include "engine/models/gltf/Accessors.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace vellora::gltf {

namespace {

// The bytes may not be aligned for T, hence the copy. Normalized numbers are divided by the type's
// largest: an unsigned byte of 255 becomes 1, and a signed one of -128 would fall just below -1,
// so it is raised to it.
template <class T>
float readAs(const unsigned char* bytes, bool normalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    const auto number = static_cast<float>(value);
    return normalized ? std::max(number / static_cast<float>(std::numeric_limits<T>::max()), -1.0f) : number;
}

struct NumberType {
    int code;
    size_t size;
    float (*read)(const unsigned char*, bool);
};

constexpr NumberType kNumberTypes[] = {
    {TINYGLTF_COMPONENT_TYPE_BYTE, 1, readAs<int8_t>},
    {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, 1, readAs<uint8_t>},
    {TINYGLTF_COMPONENT_TYPE_SHORT, 2, readAs<int16_t>},
    {TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, 2, readAs<uint16_t>},
    {TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, 4, readAs<uint32_t>},
    {TINYGLTF_COMPONENT_TYPE_FLOAT, 4, readAs<float>},
};

} // namespace

std::optional<std::vector<float>> readNumbers(const tinygltf::Model& file, int index, size_t width) {
    // An index of -1 or past the end gives null, which passes down the chain, so one test of the
    // buffer covers all three.
    const tinygltf::Accessor* accessor = elementAt(file.accessors, index);
    const tinygltf::BufferView* view = accessor ? elementAt(file.bufferViews, accessor->bufferView) : nullptr;
    const tinygltf::Buffer* buffer = view ? elementAt(file.buffers, view->buffer) : nullptr;
    if (!buffer || accessor->sparse.isSparse ||
        tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor->type)) != static_cast<int>(width))
        return std::nullopt;
    const NumberType* type = std::ranges::find(kNumberTypes, accessor->componentType, &NumberType::code);
    if (type == std::end(kNumberTypes))
        return std::nullopt;

    const size_t available = buffer->data.size();
    const size_t elementSize = type->size * width;
    // A view without a stride of its own has 0 here, which means that elements follow each other
    // directly: 12 bytes apart for three floats.
    const size_t stride = std::max(view->byteStride, elementSize);
    // Each term is bounded first, so that the sum cannot wrap round.
    if (accessor->count == 0 || std::max({view->byteOffset, accessor->byteOffset, accessor->count, stride}) > available)
        return std::nullopt;
    const size_t start = view->byteOffset + accessor->byteOffset;
    // The last element needs its own size but not a full stride: 10 elements of 12 bytes, 16
    // apart, take 9 * 16 + 12 = 156.
    if (start + (accessor->count - 1) * stride + elementSize > available)
        return std::nullopt;

    std::vector<float> numbers;
    for (size_t element = 0; element < accessor->count; ++element) {
        for (size_t i = 0; i < width; ++i)
            numbers.push_back(
                type->read(&buffer->data[start + element * stride + i * type->size], accessor->normalized));
    }
    // One NaN or infinity would spread through the matrices and boxes made from these numbers.
    if (!std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); }))
        return std::nullopt;
    return numbers;
}

} // namespace vellora::gltf
