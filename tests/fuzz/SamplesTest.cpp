#include "Readers.h"
#include "engine/storage/Files.h"
#include "rig/Folders.h"
#include "rig/Machine.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

// The samples are the fuzzer's starting points, and whatever has once made a reader crash. The sanitizers judge.
TEST(Readers, SurviveEverySampleWholeAndCutShort) {
    Machine machine;
    for (const std::string kind : {"layout1", "layout2", "skeleton", "atlas", "plist", "font", "table"}) {
        const std::string folder = sourceFolder() + "tests/fuzz/samples/" + kind + "/";
        const std::vector<std::string> names = Files::instance().list(folder);
        EXPECT_FALSE(names.empty()) << kind;
        for (const std::string& name : names) {
            const std::string bytes = Files::instance().read(folder + name).value();
            for (size_t quarters = 0; quarters <= 4; ++quarters)
                ASSERT_TRUE(readAndUse(machine, kind, bytes.substr(0, bytes.size() * quarters / 4)));
        }
    }
}

} // namespace
} // namespace vellora
