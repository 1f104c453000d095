/*
 * Works out folders from environment variables, the desktop's own settings file and the program's
 * location, with an empty string standing for a folder that was not found. Places::find puts these
 * together without creating anything; TemporaryFolder is what makes a folder, on the first call of
 * path.
 */
#include "desktop/Places.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace vellora {
namespace {

namespace fs = std::filesystem;

// A relative or empty value counts as unset, as the XDG conventions ask.
std::string absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : "";
}

// `belowHome` must bring its own final "/", while a folder taken from the variable gets one here.
std::string xdgFolder(const char* variable, const char* belowHome) {
    if (const std::string chosen = absoluteVariable(variable); !chosen.empty())
        return chosen + "/";
    const std::string home = absoluteVariable("HOME");
    return home.empty() ? "" : home + "/" + belowHome;
}

/// The desktop keeps the folder's translated name in a line such as XDG_PICTURES_DIR="$HOME/Bilder".
std::string picturesFolder() {
    constexpr std::string_view kStart = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME";
    std::ifstream settings(xdgFolder("XDG_CONFIG_HOME", ".config/") + "user-dirs.dirs");
    // An absolute XDG_PICTURES_DIR in the environment wins: the loop then ends before reading a
    // line, and the last return uses the variable.
    for (std::string line; absoluteVariable("XDG_PICTURES_DIR").empty() && std::getline(settings, line);) {
        if (!line.starts_with(kStart) || !line.ends_with('"'))
            continue;
        // For XDG_PICTURES_DIR="$HOME/Bilder" this cuts the 18 characters of kStart and the
        // closing quote, which leaves $HOME/Bilder.
        std::string folder = line.substr(kStart.size(), line.size() - kStart.size() - 1);
        if (folder.starts_with(kHome))
            folder.replace(0, kHome.size(), absoluteVariable("HOME"));
        if (folder.starts_with('/'))
            return folder + "/";
    }
    return xdgFolder("XDG_PICTURES_DIR", "Pictures/");
}

std::string contentFolder() {
    std::error_code error;
    const fs::path above = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    // An installed game, a release build, and a build with tests.
    for (const char* candidate : {"share/vellora", "content", "../content"}) {
        // The folder counts only if this picture is in it, so a stray folder named "content" is
        // passed over.
        if (fs::exists(above / candidate / "base/none.png", error))
            return (above / candidate).lexically_normal().string() + "/";
    }
    return {};
}

} // namespace

Places Places::find() {
    const std::string data = xdgFolder("XDG_DATA_HOME", ".local/share/");
    const std::string pictures = picturesFolder();
    return {contentFolder(), data.empty() ? "" : data + "vellora/", pictures.empty() ? "" : pictures + "Vellora/"};
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    if (!m_path.empty())
        fs::remove_all(m_path, ignored);
}

const std::string& TemporaryFolder::path() {
    if (m_path.empty()) {
        std::error_code error;
        // mkdtemp overwrites the six X's in place, so it needs a string of its own to write to.
        // After a failure m_path stays empty and the next call tries again.
        std::string pattern = fs::temp_directory_path(error) / "vellora-XXXXXX";
        if (!error && mkdtemp(pattern.data()))
            m_path = pattern + "/";
    }
    return m_path;
}

bool isFileWithin(const std::string& file, const std::string& folder) {
    std::error_code fileError;
    std::error_code folderError;
    const fs::path realFile = fs::canonical(file, fileError);
    const fs::path realFolder = fs::canonical(folder, folderError);
    // The added "/" keeps /home/me/photos2/a.png from passing as a file within /home/me/photos. A
    // path that does not exist makes canonical fail, and the answer is false.
    return !fileError && !folderError && fs::is_regular_file(realFile, fileError) &&
           realFile.string().starts_with(realFolder.string() + "/");
}

} // namespace vellora
