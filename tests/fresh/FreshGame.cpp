// Each playthrough starts on a fresh launch of the game too: the language is read again, the game manager forgets the
// test before (its rewards and visits), what the game shows once a run shows again, no sounds are loaded in the
// language of the test before, and no loading screen is thought to be up because a test ended behind one. A real
// launch has all of that fresh, in a process of its own.

#include "common/Common.h"
#include "common/saves/GameManager.h"
#include "common/scene/Loading.h"
#include "common/scene/RunStatics.h"
#include "tables/ConfigLanguageSetting.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

class FreshGame : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        ConfigLanguageSetting::release();
        GameManager::sharedGameManager()->init();
        GameManager::sharedGameManager()->bedroomEntryCount = 0;
        RunStatics::putBack();
        Common::sound.clearAll();
        Loading::s_isLoading = false;
    }
};

const bool s_installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshGame);
    return true;
}();

} // namespace
} // namespace vellora
