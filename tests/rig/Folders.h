#pragma once

#include <functional>
#include <string>

// Every path here is absolute, and a folder's ends in "/".

namespace vellora {

/// The checkout's build/ folder.
std::string buildFolder();
/// The checkout itself.
std::string sourceFolder();

/// A folder of the running test's own, which is deleted with all its files afterwards.
std::string scratchFolder();
/// Where the game keeps its saves, within the scratch folder.
std::string dataFolder();
/// Writes a file into the scratch folder, and returns its path.
std::string writeScratchFile(const std::string& name, const std::string& bytes);

/// Runs `life` in a process of its own that shares the scratch folder: one launch of the game, with fresh statics.
/// Its failures fail the test. The test itself must not have made a `Machine` before.
void inOwnProcess(const std::function<void()>& life);

} // namespace vellora
