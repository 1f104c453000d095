#pragma once

#include "engine/storage/Json.h"
#include "framework/layout/QVLayerJson.h"

#include <algorithm>
#include <span>

// What the readers of both generations read alike.

namespace vellora {

/// The kind that a table gives for a class name.
inline JsonNodeType kindNamed(const Json& className, std::span<const std::pair<std::string_view, JsonNodeType>> kinds) {
    for (const auto& [name, kind] : kinds)
        if (className.isString() && name == className.asCString())
            return kind;
    return JsonNodeType::Unknown;
}

/// An opacity or a colour channel of a layout; 255 when it is absent.
inline uint8_t readByte(const Json& json) {
    return static_cast<uint8_t>(std::clamp(json.asInt(255), 0, 255));
}

/// The colour in the members `<prefix>R`, `<prefix>G` and `<prefix>B`; white when they are absent.
inline Color readColor(const Json& json, const std::string& prefix = {}) {
    return {readByte(json[prefix + "R"]), readByte(json[prefix + "G"]), readByte(json[prefix + "B"])};
}

} // namespace vellora
