/*
 * Drives the file layer against real files in a scratch folder: lookup through an ordered list of
 * search paths, setup of the writable folder, and replacement of a file by a write that may fail.
 * The first two tests use a `Files` of their own, while the last goes through the shared instance.
 */
#include "engine/storage/Files.h"
#include "rig/Folders.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace vellora {
namespace {

TEST(Files, SearchFallsThroughInOrderAndRemembersNothing) {
    const std::string translated = writeScratchFile("zh-cn/title.txt", "chinese");
    const std::string plain = writeScratchFile("title.txt", "english");
    // The explicit length of 3 keeps the zero byte, at which a plain literal would be cut to "a".
    writeScratchFile("art/dot.bin", std::string("a\0b", 3));
    Files files;
    files.setContentFolder(scratchFolder());
    files.setSearchPaths({"zh-cn", ""});

    EXPECT_EQ(files.read("title.txt"), "chinese");
    EXPECT_EQ(files.read(plain), "english");
    EXPECT_EQ(files.read("art/dot.bin"), std::string("a\0b", 3));
    EXPECT_TRUE(files.isFolder("art"));
    for (const char* noFile : {"", "art", "absent.txt"}) {
        EXPECT_EQ(files.fullPath(noFile), "");
        EXPECT_FALSE(files.read(noFile));
    }

    // With the translated copy gone, the same name must lead to the plain one, so an earlier
    // lookup may not be cached.
    EXPECT_TRUE(files.remove(translated));
    EXPECT_EQ(files.fullPath("title.txt"), plain);
}

TEST(Files, WritableFolderIsCreatedOrRefused) {
    Files files;
    EXPECT_TRUE(files.setWritableFolder(scratchFolder() + "a/b"));
    EXPECT_EQ(files.getWritableFolder(), scratchFolder() + "a/b/");
    EXPECT_FALSE(files.setWritableFolder(writeScratchFile("file", "") + "/below"));
}

TEST(Files, AWriteThatFailsHalfwayLeavesTheOldFileAndNoLitter) {
    const std::string path = scratchFolder() + "crown.png";
    ASSERT_TRUE(Files::instance().write(path, "old"));
    inOwnProcess([&] {
        // The default action of SIGXFSZ ends the process; ignored, it lets the oversized write
        // return an error.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        EXPECT_FALSE(Files::instance().write(path, std::string(5000, 'x')));
    });
    EXPECT_EQ(Files::instance().read(path), "old");
    EXPECT_EQ(Files::instance().list(scratchFolder()), std::vector<std::string>{"crown.png"});
}

} // namespace
} // namespace vellora
