/*
 * Puts a script named `xdg-open` ahead of the real one on the PATH while the object lives, and
 * restores the old PATH afterwards.
 */
#include "faults/Stubs.h"

#include "rig/Folders.h"

#include <cstdlib>
#include <filesystem>

namespace vellora::faults {

StubbedDesktop::StubbedDesktop() : m_path(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin") {
    const std::string opener = writeScratchFile("bin/xdg-open", "#!/bin/sh\necho \"$@\" >> \"" + openedList() + "\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // Goes first, because a lookup takes the first match.
    setenv("PATH", (scratchFolder() + "bin:" + m_path).c_str(), 1);
}

StubbedDesktop::~StubbedDesktop() {
    setenv("PATH", m_path.c_str(), 1);
}

std::string StubbedDesktop::openedList() {
    return scratchFolder() + "opened.txt";
}

} // namespace vellora::faults
