#pragma once

#include <optional>
#include <vector>

namespace tinygltf {
class Model;
}

namespace vellora::gltf {

/// The element of a list that an index from a file names, or null.
template <class T>
const T* elementAt(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

/// All numbers of an accessor whose elements have `width` of them; nothing when it is not so, or overruns its buffer.
std::optional<std::vector<float>> readNumbers(const tinygltf::Model& file, int accessor, size_t width);

} // namespace vellora::gltf
