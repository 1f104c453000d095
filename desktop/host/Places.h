#pragma once

#include <string>

namespace vellora {

/// Where the game's files are on this computer. Every folder is absolute and ends in "/".
struct Places {
    std::string content; ///< Empty when it cannot be found.
    std::string data;    ///< Settings and album; empty when there is no home folder.
    std::string photos;  ///< Snapshots that the player saves.

    /// Looks beside the program for the content, and follows the XDG conventions for the rest.
    static Places find();
};

/// A folder that only this user can read, deleted with its files when this object dies.
class TemporaryFolder {
public:
    TemporaryFolder() = default;
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// Creates the folder on first use; empty when that fails.
    const std::string& path();

private:
    std::string m_path;
};

/// Whether `file` is a plain file within `folder`, once all links and ".." are followed.
bool isFileWithin(const std::string& file, const std::string& folder);

} // namespace vellora
