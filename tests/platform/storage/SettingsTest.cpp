/*
 * Writes settings, closes or kills the store, and reads the database file again to see what
 * reached the disk. The fixture gives each test a scratch path and a store that is not yet open.
 * Sudden death and a full disk are played in a separate process, and the parent opens the file
 * only after that process has ended.
 */
#include "engine/storage/Settings.h"
#include "engine/storage/Files.h"
#include "rig/Folders.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace vellora {
namespace {

struct SettingsTest : testing::Test {
    const std::string file = scratchFolder() + "settings.db";
    Settings settings;
};

TEST_F(SettingsTest, ValuesKeepTheirKindAndCaseAcrossLaunches) {
    // The 37 bytes are 30 of quoting and SQL text, one zero byte and six for the two Chinese
    // characters in UTF-8. Without the length the string would end at the zero byte.
    const std::string awkward("007'); DROP TABLE settings; --\0公主", 37);
    ASSERT_TRUE(settings.open(file));
    settings.setInt("star", -12);
    // This key differs from the one above in case alone, and the stored `true` is read back as the
    // integer 1 below.
    settings.setBool("Star", true);
    settings.setString(awkward, awkward);
    settings.setString("digits", "007");
    settings.setString("empty", "");
    settings.setInt("gone", 1);
    ASSERT_TRUE(settings.flush());
    // The removal comes after the flush, so it is `close` that has to save it.
    settings.remove("gone");
    settings.close();
    EXPECT_FALSE(settings.contains("star"));

    ASSERT_TRUE(settings.open(file));
    EXPECT_EQ(settings.getInt("star"), -12);
    EXPECT_EQ(settings.getInt("Star"), 1);
    EXPECT_EQ(settings.getString(awkward), awkward);
    EXPECT_EQ(settings.getString("digits"), "007");
    // Text made of digits is not converted: the caller's fallback 5 comes back, not 7.
    EXPECT_EQ(settings.getInt("digits", 5), 5);
    EXPECT_EQ(settings.getString("empty", "fallback"), "");
    EXPECT_FALSE(settings.contains("gone"));
}

TEST_F(SettingsTest, WhatWasCommittedSurvivesSuddenDeath) {
    inOwnProcess([&] {
        settings.open(file);
        settings.setInt("flushed", 1);
        settings.flush();
        settings.setInt("outfit", 2);
        settings.commitPending();
        settings.setInt("late", 3);
        // `_exit` runs no destructors, so nothing gets a last chance to save "late".
        _exit(0);
    });
    ASSERT_TRUE(settings.open(file));
    EXPECT_EQ(settings.getInt("flushed"), 1);
    EXPECT_EQ(settings.getInt("outfit"), 2);
    EXPECT_FALSE(settings.contains("late"));
}

TEST_F(SettingsTest, AFullDiskIsReportedAndTheChangeIsSavedOnceThereIsRoom) {
    inOwnProcess([&] {
        ASSERT_TRUE(settings.open(file));
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered; with the hard one left unlimited, the process may raise
        // it again below. The value of 100,000 bytes cannot fit into a file of 40,000.
        rlimit limit{40'000, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        settings.setString("dress", std::string(100'000, 'x'));
        EXPECT_FALSE(settings.flush());

        limit.rlim_cur = RLIM_INFINITY;
        setrlimit(RLIMIT_FSIZE, &limit);
        // The dress is not set again, so the store must have kept the change whose flush failed
        // and try it anew within these 600 calls.
        for (int frame = 0; frame < 600; ++frame)
            settings.commitPending();
        // Expectations that fail here are recorded in this process's memory, so the exit status
        // carries them out.
        _exit(HasFailure());
    });
    ASSERT_TRUE(settings.open(file));
    EXPECT_EQ(settings.getString("dress").size(), 100'000u);
}

TEST_F(SettingsTest, EachDamagedFileIsKeptAndTheGameStartsAfresh) {
    ASSERT_TRUE(settings.open(file));
    settings.setString("dress", std::string(20'000, 'x'));
    settings.close();
    const std::string whole = *Files::instance().read(file);

    // The second file is the first half of a real database, so its beginning looks right. Its copy
    // gets the suffix ".damaged2" because ".damaged" is taken by then.
    const std::pair<std::string, std::string> cases[] = {{"no database at all, just some words", ".damaged"},
                                                         {whole.substr(0, whole.size() / 2), ".damaged2"}};
    for (const auto& [bytes, suffix] : cases) {
        writeScratchFile("settings.db", bytes);
        ASSERT_TRUE(settings.open(file));
        EXPECT_FALSE(settings.contains("dress"));
        settings.setInt("star", 1);
        EXPECT_TRUE(settings.flush());
        settings.close();
    }
    // Both copies are compared after both rounds, so the second must not have overwritten the
    // first. Comparing inside EXPECT_TRUE keeps the raw bytes out of a failure message.
    for (const auto& [bytes, suffix] : cases)
        EXPECT_TRUE(Files::instance().read(file + suffix) == bytes) << suffix;
}

TEST_F(SettingsTest, WithoutAFileValuesLiveOnButNoFlushClaimsSuccess) {
    // The parent folder does not exist, so no database can be created there.
    EXPECT_FALSE(settings.open(scratchFolder() + "absent/settings.db"));
    settings.setInt("star", 4);
    EXPECT_FALSE(settings.flush());
    EXPECT_EQ(settings.getInt("star"), 4);
}

} // namespace
} // namespace vellora
