/*
 * Finds the build and source folders from the running program's path, and gives each test a
 * scratch folder, made on first use. A gtest listener counts the tests as they start; once the
 * count has moved on, the next request deletes the old folder and makes a new one. A folder is
 * deleted only by the process that made it, so a forked child can share its parent's.
 */
#include "rig/Folders.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vellora {
namespace {

namespace fs = std::filesystem;

/// The tests begun so far, a repeated one again at each repetition.
int s_testsBegun = 0;

class CountBeginnings : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { ++s_testsBegun; }
};

const bool s_counting = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new CountBeginnings);
    return true;
}();

class Scratch {
public:
    ~Scratch() { discard(); }

    const std::string& path() {
        // Before the first test both counts are 0, so the empty path has to ask for a folder too.
        if (m_path.empty() || m_test != s_testsBegun) {
            discard();
            std::string pattern = fs::temp_directory_path() / "vellora-test-XXXXXX";
            if (!mkdtemp(pattern.data()))
                throw std::runtime_error("cannot create " + pattern);
            m_path = pattern + "/";
            m_test = s_testsBegun;
            m_owner = getpid();
        }
        return m_path;
    }

private:
    void discard() const {
        std::error_code ignored;
        // A forked child holds a copy of this object with the parent's id in it, and must leave
        // the folder alone.
        if (m_owner == getpid())
            fs::remove_all(m_path, ignored);
    }

    std::string m_path;
    int m_test = 0; ///< the test that it belongs to, counted by `s_testsBegun`
    pid_t m_owner = 0;
};

} // namespace

std::string buildFolder() {
    // Programs lie in build/<preset>/bin/.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path().string() + "/";
}

std::string sourceFolder() {
    // The first parent_path only strips the closing slash: /a/build/ becomes /a/build, and the
    // second gives /a.
    return fs::path(buildFolder()).parent_path().parent_path().string() + "/";
}

std::string scratchFolder() {
    static Scratch scratch;
    return scratch.path();
}

std::string dataFolder() {
    return scratchFolder() + "data/";
}

std::string writeScratchFile(const std::string& name, const std::string& bytes) {
    const fs::path path = scratchFolder() + name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

void inOwnProcess(const std::function<void()>& life) {
    // The folder must exist before the fork, or child and parent would each make their own.
    scratchFolder();
    // Text still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            life();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        // The exit handlers belong to the parent: the leak checker's and the driver's can deadlock in a copy of it.
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    // If waitpid fails this stays -1, which counts as a failed launch, as does a death by signal.
    int status = -1;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (status != 0)
        throw std::runtime_error("a launch of the game failed");
}

} // namespace vellora
