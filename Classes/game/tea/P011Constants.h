#pragma once

#include "framework/utils/QVUtils.h"

// What the files of the tea party share.

namespace vellora {

constexpr const char* JSON_P011 = "game/json/p011.json";
constexpr const char* PATH_P011 = "game/03_minigame/P011/";
constexpr const char* BONE_NAME_MOUTH = "mouth";
constexpr const char* PARTICLE_HEARTSMALL = "particles/heartsmall.plist";
constexpr const char* PARTICLE_YELLOWSTAR = "particles/yellowstar.plist";

/// A random element of a list that is not empty.
template <class List>
auto anyOf(const List& list) {
    return list[static_cast<size_t>(QVUtils::randomInt(static_cast<int>(list.size())))];
}

} // namespace vellora
