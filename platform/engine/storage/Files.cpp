/*
 * Finds and reads content through a list of search folders, and replaces saved files by way of a
 * temporary one. Look-ups go through candidates, which builds the paths to try; fullPath takes the
 * first that is a regular file, and read opens that. The mutex guards the folder settings, not the
 * files themselves: candidates copies what it needs under the lock, and the disk is searched after
 * the lock is released. The helpers above the class report failure through their results, and
 * write turns it into a log line.
 */
#include "engine/storage/Files.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace vellora {

namespace {

namespace fs = std::filesystem;

// The process's umask can narrow both modes further.
constexpr mode_t kFolderMode = 0755;
constexpr mode_t kFileMode = 0644;

bool isAbsolute(const std::string& path) {
    return path.starts_with('/');
}

std::string withSlash(std::string folder) {
    // Empty stays empty: a slash here would turn the search path "" from the content folder into
    // the root.
    if (!folder.empty() && !folder.ends_with('/'))
        folder += '/';
    return folder;
}

std::string absoluteFolder(const std::string& folder) {
    std::error_code error;
    // A failure is reported through error instead of thrown, and leaves an empty string.
    return withSlash(fs::absolute(folder, error).string());
}

bool hasType(const std::string& path, mode_t type) {
    struct stat status {};
    // stat follows symbolic links, so a link to a file counts as a file.
    return ::stat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == type;
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        // A write may take only part: if 4 of 10 bytes went out, the next turn offers the other 6.
        // An interrupted call gives -1, which counts as 0 here, so the same bytes are tried again.
        bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    return true;
}

bool writeDurably(const std::string& path, std::string_view bytes) {
    // Truncating discards whatever an earlier, broken attempt left behind.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    if (file < 0)
        return false;
    // The bytes must reach the disk before the caller renames the file, or a power cut could leave
    // the new name on missing content.
    const bool written = writeAll(file, bytes) && ::fsync(file) == 0;
    // close stands first so that it runs even after a failed write; its own failure counts as
    // well.
    return ::close(file) == 0 && written;
}

// A rename survives a power cut only once its folder has reached the disk.
void syncFolder(const std::string& folder) {
    // A failure is passed over, since the rename has already taken place by now.
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return;
    ::fsync(handle);
    ::close(handle);
}

} // namespace

Files& Files::instance() {
    // Never destroyed, so that a worker may still read while the process exits.
    static Files* const s_instance = new Files;
    return *s_instance;
}

void Files::setContentFolder(const std::string& folder) {
    const std::lock_guard lock(m_mutex);
    m_contentFolder = absoluteFolder(folder);
}

std::string Files::getContentFolder() const {
    const std::lock_guard lock(m_mutex);
    return m_contentFolder;
}

bool Files::setWritableFolder(const std::string& folder) {
    const std::string absolute = absoluteFolder(folder);
    const std::lock_guard lock(m_mutex);
    m_writableFolder = absolute;
    // The folder is stored even when this gives false. createFolder takes no lock, so it may be
    // called while the mutex is held.
    return createFolder(absolute) && ::access(absolute.c_str(), W_OK | X_OK) == 0;
}

std::string Files::getWritableFolder() const {
    const std::lock_guard lock(m_mutex);
    return m_writableFolder;
}

void Files::setSearchPaths(std::vector<std::string> paths) {
    const std::lock_guard lock(m_mutex);
    m_searchPaths = std::move(paths);
}

std::vector<std::string> Files::getSearchPaths() const {
    const std::lock_guard lock(m_mutex);
    return m_searchPaths;
}

std::vector<std::string> Files::candidates(const std::string& path) const {
    if (path.empty())
        return {};
    if (isAbsolute(path))
        return {path};

    const std::lock_guard lock(m_mutex);
    std::vector<std::string> paths;
    // With content folder "/app/" and path "a.png", the search path "hd" gives "/app/hd/a.png",
    // while "/mods" gives "/mods/a.png".
    for (const std::string& folder : m_searchPaths)
        paths.push_back((isAbsolute(folder) ? "" : m_contentFolder) + withSlash(folder) + path);
    return paths;
}

std::string Files::fullPath(const std::string& path) const {
    for (const std::string& candidate : candidates(path)) {
        // A folder of the same name does not end the search; the next candidate is tried.
        if (hasType(candidate, S_IFREG))
            return candidate;
    }
    return {};
}

bool Files::exists(const std::string& path) const {
    return !fullPath(path).empty();
}

bool Files::isFolder(const std::string& path) const {
    return std::ranges::any_of(candidates(path), [](const std::string& each) { return hasType(each, S_IFDIR); });
}

std::optional<std::string> Files::read(const std::string& path) const {
    // When the search finds nothing the name is empty, and opening it fails like any unreadable
    // file.
    std::FILE* file = std::fopen(fullPath(path).c_str(), "rbe");
    if (!file)
        return std::nullopt;

    std::string bytes;
    char block[1 << 16];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file))
        bytes.append(block, count);
    // fread gives 0 both at the end and on an error; only ferror tells them apart. An empty file
    // gives an empty string, not nullopt.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed ? std::nullopt : std::optional(std::move(bytes));
}

bool Files::write(const std::string& absolutePath, std::string_view bytes) const {
    // Lies in the same folder as the target, so the rename stays within one file system and
    // readers see either the old file or the new one.
    const std::string temporary = absolutePath + ".part";
    if (!writeDurably(temporary, bytes) || std::rename(temporary.c_str(), absolutePath.c_str()) != 0) {
        // The message is built before remove, which could overwrite errno.
        Log::error("Files", formatText("cannot write %s: %s", absolutePath.c_str(), std::strerror(errno)));
        remove(temporary);
        return false;
    }
    syncFolder(folderOf(absolutePath));
    return true;
}

bool Files::createFolder(const std::string& absolutePath) const {
    const std::string folder = withSlash(absolutePath);
    // Starts past the root's slash and makes each level in turn: "/a/b/" creates "/a", then
    // "/a/b". Results are ignored because a level may already exist; the check at the end decides.
    for (std::size_t end = folder.find('/', 1); end != std::string::npos; end = folder.find('/', end + 1))
        ::mkdir(folder.substr(0, end).c_str(), kFolderMode);
    return hasType(folder, S_IFDIR);
}

bool Files::remove(const std::string& absolutePath) const {
    return ::unlink(absolutePath.c_str()) == 0;
}

std::vector<std::string> Files::list(const std::string& absoluteFolder) const {
    std::vector<std::string> names;
    std::error_code error;
    // An error midway ends the walk and keeps the names gathered so far.
    for (fs::directory_iterator entry(absoluteFolder, error), end; !error && entry != end; entry.increment(error)) {
        if (hasType(entry->path().string(), S_IFREG))
            names.push_back(entry->path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

std::string Files::folderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // The slash is kept: "/a/b.txt" gives "/a/".
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

} // namespace vellora
