// Each test of a program that links the framework starts on a fresh launch: what the test before it left in the
// framework's statics is put back first, so that the program passes whole, shuffled or repeated. The effects stay
// registered, as the game's own list of them does; a test that registers some takes them away again.

#include "engine/storage/Settings.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/ZBToolbar.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

class FreshLaunch : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        // A test without a machine keeps its settings in memory.
        Settings::instance().close();
        QVUtils::forgetLaunch();
        ZBToolbar::setBackKeyEnabled(true);
    }
};

// Before the main function, which runs the tests.
const bool s_installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshLaunch);
    return true;
}();

} // namespace
} // namespace vellora
