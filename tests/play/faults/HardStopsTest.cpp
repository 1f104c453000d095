// The game killed at any moment, a full disk at each step of a save, and saves that were damaged behind its back.

#include "common/album/SavePhoto.h"
#include "common/rewards/Star.h"
#include "crown/Moves.h"
#include "dress/Moves.h"
#include "engine/storage/Files.h"
#include "faults/Album.h"
#include "faults/Child.h"
#include "game/album/AtlasDialog.h"
#include "garden/Moves.h"
#include "necklace/Moves.h"
#include "rig/Folders.h"
#include "tour/Moves.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vellora::faults {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kExhibits[] = {"tiarashow01", "vase01", "model01", "pony01", "neckshow02", "book02", "zobrik"};

// Killed at any moment

constexpr int kShards = 8;
// Kills per shard, so 2 * 8 = 16 in all unless VELLORA_KILLS gives another total.
constexpr int kKillsInCi = 2;

/// A day of making things that are saved: a crown and a necklace for the album, and stars.
void busyDay() {
    GamePlayer player;
    crown::playCrown(player);
    necklace::playNecklace(player);
}

// What must outlive a kill, as a fresh launch reads it. A type may be absent from the map, which
// `expectNothingLost` takes as zero.
struct Keeps {
    std::map<AtlasType, int> entries;
    int stars = 0;
};

/// Launches the game on what was left, and reads what it keeps.
Keeps whatIsKept() {
    // The counts come back through a file, because memory changed in the other process is not seen
    // in this one.
    const std::string file = scratchFolder() + "kept";
    inOwnProcess([&] {
        GamePlayer player;
        player.reachHomeMap();
        std::string counts = std::to_string(Star::getTotalStar());
        for (const auto& [type, count] : countReadableEntries())
            counts += " " + std::to_string(static_cast<int>(type)) + ":" + std::to_string(count);
        writeScratchFile("kept", counts);
    });
    Keeps kept;
    std::istringstream counts(Files::instance().read(file).value_or(""));
    counts >> kept.stars;
    // `std::stoi` stops at the colon, so `3:2` gives type 3, and the rest behind the colon gives
    // the count 2.
    for (std::string entry; counts >> entry;)
        kept.entries[static_cast<AtlasType>(std::stoi(entry))] = std::stoi(entry.substr(entry.find(':') + 1));
    return kept;
}

// At least as much, not exactly as much: a day that was cut short may have saved something new
// before it was killed.
void expectNothingLost(const Keeps& before, const Keeps& after) {
    EXPECT_GE(after.stars, before.stars);
    for (const auto& [type, count] : before.entries)
        EXPECT_GE(after.entries.contains(type) ? after.entries.at(type) : 0, count) << static_cast<int>(type);
}

/// Runs a busy day in a process of its own, and kills it after `life`; gives how long it lived.
Clock::duration killDuring(Clock::duration life) {
    // The scratch folder is made before the fork, so that the child shares it.
    scratchFolder();
    // Text still buffered here would be copied into the child by `fork` and could be printed
    // twice.
    std::fflush(nullptr);
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // An exception must not climb out of the child, or a second copy of the test runner would
        // go on from here.
        try {
            busyDay();
        } catch (...) {
        }
        _exit(0);
    }
    // `waitpid` gives 0 while the child runs, so the loop ends when `life` is over or when the day
    // is done, whichever comes first.
    while (Clock::now() - start < life && waitpid(child, nullptr, WNOHANG) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    kill(child, SIGKILL);
    // Waits until the killed process is gone, so that the next launch does not share the save with
    // it.
    waitpid(child, nullptr, 0);
    return Clock::now() - start;
}

class KilledAtAnyMoment : public testing::TestWithParam<int> {};

TEST_P(KilledAtAnyMoment, LosesNothingThatWasSavedAndLeavesNoBrokenPicture) {
    // The variable holds the total over all shards and the division rounds down: 100 gives 12
    // kills for each shard, and less than 8 gives none.
    const int kills = gesturesToMake(kKillsInCi * kShards, "VELLORA_KILLS") / kShards;
    // A whole day first: it has kept something of every kind that a kill may catch half way, and says how long a
    // day lasts.
    const Clock::time_point start = Clock::now();
    inOwnProcess(busyDay);
    const Clock::duration day = Clock::now() - start;
    Keeps kept = whatIsKept();
    ASSERT_GT(kept.entries[AtlasType::Crown], 0);
    ASSERT_GT(kept.entries[AtlasType::Necklace], 0);
    std::mt19937 random(GetParam());
    for (int kill = 0; kill < kills; ++kill) {
        // Anywhere from the launch itself to the length of the day measured above, so the moments
        // stretch with the machine's speed.
        const auto moment = std::uniform_int_distribution<Clock::rep>(0, day.count())(random);
        SCOPED_TRACE(formatText("shard %d, kill %d, after %.3f s", GetParam(), kill,
                                std::chrono::duration<double>(Clock::duration(moment)).count()));
        killDuring(Clock::duration(moment));
        const Keeps after = whatIsKept();
        expectNothingLost(kept, after);
        // What this launch found is the least the next one must find: once a kill has left 2
        // crowns, finding 1 is a loss.
        kept = after;
    }
}

INSTANTIATE_TEST_SUITE_P(, KilledAtAnyMoment, testing::Range(1, kShards + 1));

// A full disk

void limitFilesTo(rlim_t bytes) {
    // By default this signal ends the process. When it is ignored, a write beyond the limit fails
    // with an error instead, as it would on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // The limit applies to the size of each file, not to their sum. Only the soft limit is
    // lowered, so the same process can raise it again.
    const rlimit limit{bytes, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
}

// One process makes a first crown, a second tries to save another under growing limits, and a
// third counts what is on the disk.
TEST(AFullDisk, AtEachStepOfASaveIsToldAndLosesNothing) {
    inOwnProcess([] {
        GamePlayer player;
        crown::playCrown(player);
    });
    inOwnProcess([] {
        GamePlayer player;
        const std::map<AtlasType, int> before = countReadableEntries();
        const int stars = Star::getTotalStar();
        crown::enterWorkshop(player);
        crown::openCategory(player, P007::kStones);
        for (int stone : crown::kFreeStones)
            crown::choose(player, stone);
        crown::goToShow(player);
        player.tapWhenReady("next");
        // Turns empty when the offer goes away, which ends the loop below once a save has gone
        // through.
        const Weak<SavePhoto> offer = player.waitFor<SavePhoto>();
        player.wait(1);
        // Each limit lets the save go a step further before the disk is full; the last one lets it finish.
        int failures = 0;
        // The limits run 0, 256, 1280, 5376 and so on, at most ten of them, up to 22369536. Adding
        // 256 is what gets the series away from zero.
        for (rlim_t room = 0; offer && room < 64 * 1024 * 1024; room = room * 4 + 256) {
            limitFilesTo(room);
            player.tapWhenReady(player.find("yes", offer));
            player.wait(1);
            // Lifted before the outcome is looked at, so that only what is written during the wait
            // can fail.
            limitFilesTo(RLIM_INFINITY);
            if (!player.find("messageBox"))
                continue;
            ++failures;
            EXPECT_EQ(countReadableEntries(), before) << "with room for " << room << " bytes";
            dismissMessageBox(player);
        }
        EXPECT_GT(failures, 2) << "the player is told each time";
        player.waitUntil([&] { return player.isHomeMapReady(); }, 30);
        EXPECT_EQ(countReadableEntries().at(AtlasType::Crown), before.at(AtlasType::Crown) + 1);
        EXPECT_GE(Star::getTotalStar(), stars);
    });
    // Read by a new launch, so the count comes from the disk: one crown from each of the two
    // processes.
    const std::map<AtlasType, int> after = whatIsKept().entries;
    EXPECT_EQ(after.at(AtlasType::Crown), 2);
}

// Damaged saves

enum class Damage { TruncatedSettings, Negative, Huge, WrongType, PicturesMissing, PicturesCutShort, NamesOutside };

struct DamageCase {
    Damage damage;
    const char* name;
};

constexpr DamageCase kDamages[] = {
    {Damage::TruncatedSettings, "TruncatedSettings"},
    {Damage::Negative, "NegativeValues"},
    {Damage::Huge, "HugeValues"},
    {Damage::WrongType, "ValuesOfTheWrongType"},
    {Damage::PicturesMissing, "PicturesMissing"},
    {Damage::PicturesCutShort, "PicturesCutShort"},
    {Damage::NamesOutside, "NamesOutsideTheFolder"},
};

void execute(const std::string& file, const std::string& statement) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(database, statement.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    sqlite3_close(database);
}

void forEachPicture(const std::function<void(const fs::path&)>& damage) {
    for (const auto& entry : fs::recursive_directory_iterator(dataFolder())) {
        if (entry.path().extension() == ".png")
            damage(entry.path());
    }
}

void inflict(Damage damage) {
    const std::string settings = dataFolder() + "settings.db";
    switch (damage) {
    case Damage::TruncatedSettings:
        fs::resize_file(settings, fs::file_size(settings) / 2);
        break;
    case Damage::Negative:
        // SQLite keeps a type with each value, so this changes the numbers and leaves texts alone.
        execute(settings, "UPDATE settings SET value = -7 WHERE typeof(value) = 'integer'");
        break;
    case Damage::Huge:
        // The largest signed 32-bit number, to which an `int` cannot add even one more.
        execute(settings, "UPDATE settings SET value = 2147483647 WHERE typeof(value) = 'integer'");
        break;
    case Damage::WrongType:
        execute(settings, "UPDATE settings SET value = CASE typeof(value) WHEN 'integer' THEN 'seven' ELSE 7 END");
        break;
    case Damage::PicturesMissing:
        forEachPicture([](const fs::path& picture) { fs::remove(picture); });
        break;
    case Damage::PicturesCutShort:
        forEachPicture([](const fs::path& picture) { fs::resize_file(picture, fs::file_size(picture) / 3); });
        break;
    case Damage::NamesOutside:
        // `random()` is drawn for each row, so the three kinds of path are mixed, and differently
        // on each run. The full path in the middle is that of the file the test puts into the
        // scratch folder.
        execute(settings, "UPDATE settings SET value = CASE abs(random()) % 3 WHEN 0 THEN '../outside.png' "
                          "WHEN 1 THEN '" +
                              scratchFolder() +
                              "outside.png' ELSE '../../../../etc/hostname' END "
                              "WHERE typeof(value) = 'text' AND value LIKE '%.png'");
        break;
    }
}

/// Every file outside the data folder, with its size and time.
std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> filesAround() {
    std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> files;
    for (const auto& entry : fs::recursive_directory_iterator(scratchFolder())) {
        // The data folder is left out because the game may write there. The time shows a file
        // rewritten at the same size, and a file that appears or vanishes changes the map as well.
        if (entry.is_regular_file() && !entry.path().string().starts_with(dataFolder()))
            files[entry.path()] = {entry.file_size(), entry.last_write_time()};
    }
    return files;
}

/// Plays every game, which opens every screen but the album's, and then opens every album there.
void openEveryScreen(GamePlayer& player) {
    for (const tour::Stop& stop : tour::stops()) {
        SCOPED_TRACE(stop.name);
        stop.play(player);
    }
    const QVLayerJson1x* room = player.enterRoom("tujianp")->getSceneJson();
    for (const char* exhibit : kExhibits) {
        player.wait(1);
        player.tap(player.boxOf(*room->getSubNode(exhibit)).center());
        player.wait(1.5f);
        if (AtlasDialog* dialog = player.find<AtlasDialog>()) {
            player.tap(dialog->getSubNode("close"));
            player.waitUntil([&] { return !player.find<AtlasDialog>(); });
        }
    }
    player.goHome();
}

class DamagedSaves : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedSaves, StillOpenEveryScreenAndTouchNothingOutsideTheirFolder) {
    inOwnProcess([] {
        GamePlayer player({.stars = 30});
        crown::playCrown(player);
        necklace::playNecklace(player);
        dress::playDress(player);
        garden::playGarden(player);
    });
    // Lies at the very path that `Damage::NamesOutside` writes into the settings.
    writeScratchFile("outside.png", "a picture of someone else's");
    inflict(GetParam().damage);
    // Taken after the damage, so that only what the game does from here on can make a difference.
    const auto before = filesAround();
    inOwnProcess([] {
        GamePlayer player;
        player.reachHomeMap();
        openEveryScreen(player);
        EXPECT_GE(Star::getTotalStar(), 0);
    });
    EXPECT_EQ(filesAround(), before);
}

INSTANTIATE_TEST_SUITE_P(, DamagedSaves, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vellora::faults
