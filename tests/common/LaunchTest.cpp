#include "AppDelegate.h"
#include "common/Common.h"
#include "common/scene/Loading.h"
#include "common/scene/PLoader.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "framework/host/HostAction.h"
#include "framework/layout/QVLayerJsonPreload.h"
#include "play/PracticeRoom.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

// One stay in the background and what must follow it: the store's name, the length of the stay,
// and whether an interstitial and a rating prompt are expected.
struct Absence {
    const char* store;
    float seconds;
    bool interstitial;
    bool ratingPrompt;
};

using Returning = testing::TestWithParam<Absence>;

TEST_P(Returning, OnlyALongAbsenceBringsAnInterstitialAndThePromptWhereTheStoreAllows) {
    PracticePlayer player;
    player.host.answers[HostAction::StoreName] = GetParam().store;
    AppDelegate application;
    ASSERT_TRUE(application.onLaunch());
    player.wait(2.5f);

    application.onEnterBackground();
    EXPECT_FALSE(Director::instance().isFrameLoopRunning());
    player.skipTime(GetParam().seconds);
    // Taking the host's record here keeps messages from the launch out of the checks on the
    // return.
    player.host.take();
    application.onEnterForeground();
    EXPECT_EQ(player.hostWasTold("V31 2;"), GetParam().interstitial);
    // The prompt must come between 1.8 and 2.2 seconds after the return, so its absence is checked
    // just before its presence.
    player.wait(1.8f);
    EXPECT_FALSE(player.hostWasTold("V22 "));
    player.wait(0.4f);
    EXPECT_EQ(player.hostWasTold("V22 "), GetParam().ratingPrompt);
}

// The first two rows put the limit between 89.99 and 90 seconds, with 90 already counting as long.
// The last two keep 90 and change the store, which shows that the two messages are decided
// separately.
INSTANTIATE_TEST_SUITE_P(, Returning,
                         testing::Values(Absence{"GOOGLE_PLAY", 89.99f, false, false},
                                         Absence{"GOOGLE_PLAY", 90, true, true}, Absence{"YunOS", 90, false, true},
                                         Absence{"Huawei_InTouch", 90, true, false}));

TEST(Launch, ChineseContentIsSearchedFirst) {
    PracticePlayer player({.width = 1024, .locale = "zh_CN"});
    AppDelegate application;
    application.onLaunch();
    EXPECT_EQ(Files::instance().getSearchPaths(), (std::vector<std::string>{"zh-cn/", ""}));
    EXPECT_EQ(Director::instance().winSize(), Size(1024, 768));
    EXPECT_EQ(Common::getGameName(GameNumber::Dress), "DIYDress");
    // A number without a name of its own becomes P and three digits, so 23 gives P023.
    EXPECT_EQ(Common::getGameName(static_cast<GameNumber>(23)), "P023");
}

int s_created = 0;

// Counts before it creates, so a creation that fails would be counted too.
Scene* countedRoom(void* data) {
    ++s_created;
    return PracticeRoom::createScene(data);
}

void post(const char* event) {
    Director::instance().events().dispatchCustomEvent(event);
}

TEST(Loading, OneSwitchRunsAtATimeAndNeitherTouchNorKeyReachesTheNewScene) {
    s_created = 0;
    PracticePlayer player;
    const PLoader::StandIn vase(GameNumber::Vase, countedRoom);
    PracticeRoom::Setup setup{GameNumber::Vase};
    // A refused number must not leave the loader busy, or the valid switch on the next line would
    // be refused as well.
    EXPECT_FALSE(Loading::gotoScene(13));
    ASSERT_TRUE(Loading::gotoScene(GameNumber::Vase, &setup));
    EXPECT_FALSE(Loading::gotoScene(GameNumber::Home));

    player.wait(1.05f);
    EXPECT_EQ(s_created, 1);
    EXPECT_FALSE(player.find<PracticeRoom>()) << "the curtain stays for half a second";
    PracticeRoom* room = player.waitFor<PracticeRoom>();
    EXPECT_EQ(room->getGameNumber(), GameNumber::Vase);
    // The room is on show by now but still deaf: the tap and the Back key must both leave the
    // diary empty.
    player.wait(0.5f);
    player.tap("item0");
    player.pressKey(Key::Back);
    EXPECT_EQ(room->diary, "");

    player.waitUntil([] { return !Loading::s_isLoading; }, 0.4f);
    // The same tap now works, which proves that the earlier silence came from the switch and not
    // from a missed button.
    player.tap("item0");
    EXPECT_EQ(room->diary, "chose 0;");
    EXPECT_FALSE(player.hostWasTold("V31 "));
}

TEST(Loading, WaitsForEveryPreloadAndThenCreatesTheSceneOnce) {
    s_created = 0;
    PracticePlayer player;
    // The preload step announces two loads, so two completions are needed before the scene may be
    // created.
    const PLoader::StandIn teaParty(GameNumber::TeaParty, countedRoom, [] {
        post(QVLayerJsonPreload::kStartEvent);
        post(QVLayerJsonPreload::kStartEvent);
        return true;
    });
    Loading::gotoScene(11);
    player.wait(3);
    post(QVLayerJsonPreload::kCompleteEvent);
    // Two starts less one completion leave one load open, even after three seconds.
    EXPECT_EQ(s_created, 0);
    // The first event closes the last open load and creates the scene. The further start and
    // completion bring the balance back to zero, which must not create a second one.
    for (const char* event :
         {QVLayerJsonPreload::kCompleteEvent, QVLayerJsonPreload::kStartEvent, QVLayerJsonPreload::kCompleteEvent})
        post(event);
    EXPECT_EQ(s_created, 1);
    player.frame();
    EXPECT_TRUE(player.find<PracticeRoom>());
}

TEST(Loading, ASceneThatCannotBeMadeLeadsHome) {
    PracticePlayer player;
    const PLoader::StandIn garden(GameNumber::Garden, [](void*) -> Scene* { return nullptr; });
    Loading::gotoScene(GameNumber::Garden);
    player.waitUntil([] { return !Loading::s_isLoading; }, 3);
    ASSERT_TRUE(player.find<PBase>());
    EXPECT_EQ(player.find<PBase>()->getGameNumber(), GameNumber::Home);
    EXPECT_TRUE(player.hostWasTold("V31 3;"));
}

} // namespace
} // namespace vellora
