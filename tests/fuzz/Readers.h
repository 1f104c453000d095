#pragma once

#include <string>
#include <string_view>

namespace vellora {

class Machine;

/// Has the game read `bytes` as a file of a kind (a folder name of samples/), and then play and draw whatever came of
/// it. False when there is no such kind.
bool readAndUse(Machine& machine, std::string_view kind, const std::string& bytes);

} // namespace vellora
