#pragma once

#include "common/saves/AtlasType.h"

#include <map>

namespace vellora::faults {

/// How many entries each kind of picture album holds. Fails the test when one of them points at a picture that
/// cannot be read.
std::map<AtlasType, int> countReadableEntries();

} // namespace vellora::faults
