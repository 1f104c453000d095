/*
 * Taps a ToolBar inside a PracticePlayer and checks what follows: the mute flag in QVUtils, the
 * height of the music button, and the requests that reach the player's host.
 */
#include "common/menus/ToolBar.h"
#include "framework/host/HostAction.h"
#include "framework/utils/QVUtils.h"
#include "play/PracticeRoom.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

TEST(ToolBar, TheArrowSlidesTheRowAndIsIgnoredOnTheWay) {
    PracticePlayer player;
    player.add(ToolBar::create());
    player.tap("music");
    EXPECT_TRUE(QVUtils::getIsBGMusicMute());

    const Node* music = player.find("music");
    // The second tap comes while the row is still sliding. If it counted, the row would turn back
    // and the button's lower edge would miss its mark: -93 after the first pass, 7 again after the
    // second.
    for (const float bottom : {-93.0f, 7.0f}) {
        player.tap("arrow");
        player.tap("arrow");
        player.wait(1.2f);
        EXPECT_NEAR(player.boxOf(*music).minY(), bottom, 0.5f);
    }
}

TEST(ToolBar, TheInfoDialogHandsItsWorkToTheHostAndCloses) {
    PracticePlayer player;
    // The contactUs request below carries this answer, as V1.2.
    player.host.answers[HostAction::AppVersion] = "1.2";
    ToolBar* bar = player.add(ToolBar::create());
    std::string told;
    bar->setOnDialogOpendCallBack([&] { told += "opened;"; });
    bar->setOnDialogCloseCallBack([&] { told += "closed;"; });

    const std::function<void()> waysOut[] = {[&] { player.tap("close"); }, [&] { player.pressKey(Key::Back); },
                                             [&] { player.tap("music"); }};
    for (const auto& leave : waysOut) {
        player.tap("info");
        player.wait(1);
        EXPECT_TRUE(player.hostWasTold("V20 "));
        for (const auto& [button, request] : {std::pair{"likeUs", "V1 "},
                                              {"rateUs", "V23 "},
                                              {"contactUs", "V2 |Feedback about Vellora!(Android) V1.2;"}}) {
            player.tap(button);
            EXPECT_TRUE(player.hostWasTold(request)) << button;
        }
        leave();
        player.wait(1);
        EXPECT_TRUE(player.hostWasTold("V19 "));
        // Emptying the record on each pass makes every way out prove one opening and one closing,
        // in that order.
        EXPECT_EQ(std::exchange(told, ""), "opened;closed;");
        EXPECT_FALSE(player.find("infoDialog"));
    }
    EXPECT_FALSE(QVUtils::getIsBGMusicMute());
}

} // namespace
} // namespace vellora
