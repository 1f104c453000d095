#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellora {

/// The game's read-only content and the player's writable folder; safe to use from any thread.
///
/// A relative path is tried under each search path in turn, an absolute one as it stands. Nothing is cached.
class Files {
public:
    static Files& instance();

    /// Sets the folder under which relative search paths lie.
    void setContentFolder(const std::string& folder);
    /// The absolute content folder, ending in "/".
    std::string getContentFolder() const;

    /// Sets and creates the folder for everything the game saves; false when it cannot be written to.
    bool setWritableFolder(const std::string& folder);
    /// The absolute writable folder, ending in "/".
    std::string getWritableFolder() const;

    /// Replaces the folders that are searched, the first first; "" is the content folder itself.
    void setSearchPaths(std::vector<std::string> paths);
    /// The folders that are searched; at first only "".
    std::vector<std::string> getSearchPaths() const;

    /// The absolute path of the first file that the search finds, or empty when there is none.
    std::string fullPath(const std::string& path) const;
    /// Whether the search finds a file (not a folder).
    bool exists(const std::string& path) const;
    /// Whether the search finds a folder.
    bool isFolder(const std::string& path) const;
    /// All bytes of the file that the search finds; nothing, without a log line, when it cannot be read.
    std::optional<std::string> read(const std::string& path) const;

    /// Replaces a file durably and all at once; on failure logs, keeps the old file and gives false.
    bool write(const std::string& absolutePath, std::string_view bytes) const;
    /// Creates a folder and its missing parents with mode 0755; true when it exists afterwards.
    bool createFolder(const std::string& absolutePath) const;
    /// Deletes a file; false when there was none or it could not be deleted.
    bool remove(const std::string& absolutePath) const;
    /// The names of the files directly in a folder, sorted; empty when it cannot be read.
    std::vector<std::string> list(const std::string& absoluteFolder) const;

    /// A path up to and including its last "/"; empty when it has none.
    static std::string folderOf(std::string_view path);

private:
    std::vector<std::string> candidates(const std::string& path) const;

    mutable std::mutex m_mutex;
    std::string m_contentFolder;
    std::string m_writableFolder;
    std::vector<std::string> m_searchPaths{""};
};

} // namespace vellora
