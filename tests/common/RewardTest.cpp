/*
 * Follows stars and gifts from the dialog that awards them to the home scene that pays them out.
 * The dialog leaves a command with GameManager; executing a command on the home scene shows the
 * reward and enables that scene again at the end. The tests therefore disable the scene first and
 * take its return to life as the sign that the chain has finished.
 */
#include "common/rewards/GameCommand.h"
#include "common/rewards/ShowStar.h"
#include "common/rewards/Star.h"
#include "common/saves/GameManager.h"
#include "common/scene/Loading.h"
#include "engine/storage/Settings.h"
#include "engine/text/Label.h"
#include "framework/nodes/QVSprite.h"
#include "play/PracticeRoom.h"

#include <gtest/gtest.h>

#include <climits>

namespace vellora {
namespace {

using StarDialog = testing::TestWithParam<int>;

TEST_P(StarDialog, AwardsItsStarsInTurnAndLeavesThreeSecondsLater) {
    const int stars = GetParam();
    PracticePlayer player;
    PracticeRoom* room = PracticeRoom::open(player, {});
    room->getProgressBar()->setProgressStarNum(stars);
    room->showNextButton();
    player.wait(1);
    player.tap("next");
    const ShowStar* dialog = player.waitFor<ShowStar>();
    EXPECT_EQ(GameManager::sharedGameManager()->getCommands().size(), 1U);

    // A tap beside the stars must not cut the dialog short; the times below would not hold
    // otherwise.
    player.tap(Vec2(20, 20));
    // Each star adds 0.8 seconds. With three, the dialog must still stand at 2.8 + 2.4 = 5.2
    // seconds and have started the switch by 5.6.
    player.wait(2.8f + 0.8f * static_cast<float>(stars));
    EXPECT_FALSE(Loading::s_isLoading);
    EXPECT_EQ(player.timesHeard("Common:0021"), stars);
    for (int number = 1; number <= 3; ++number)
        EXPECT_EQ(dialog->getSubSprite(formatText("star%02d", number))->getScale(), number <= stars ? 1 : 0);
    player.wait(0.4f);
    EXPECT_TRUE(Loading::s_isLoading);
    EXPECT_EQ(Star::getTotalStar(), 0) << "they are paid on the home map";
}

// Zero is included because the dialog must also appear, wait and leave when there is no star to
// show.
INSTANTIATE_TEST_SUITE_P(, StarDialog, testing::Values(0, 2, 3));

TEST(Reward, ADamagedCountIsNeverBelowNoneAndNeverOverflows) {
    const Machine machine;
    const struct {
        // A negative saved count is taken as 0 before adding, so -7 and 3 give 3. Sums stop at
        // INT_MAX, and taking 5 from 2 stops at 0.
        int saved, added, total;
    } cases[] = {{-7, 0, 0}, {-7, 3, 3}, {INT_MAX, 3, INT_MAX}, {INT_MAX - 1, 3, INT_MAX}, {2, -5, 0}};
    for (const auto& [saved, added, total] : cases) {
        // Written straight into the settings, since the damaged value has to get past the limits
        // of Star itself.
        Settings::instance().setInt("star", saved);
        Star::addStar(added);
        EXPECT_EQ(Star::getTotalStar(), total) << saved << " + " << added;
    }
}

TEST(Reward, StarsAreCountedAsTheyLandAndOnlyTheFirstCommandRuns) {
    PracticePlayer player;
    PracticeRoom* home = PracticeRoom::open(player, {GameNumber::Home});
    // Weak references watch the commands without keeping them alive, so they turn empty once the
    // manager has let go.
    Weak<GameCommand> commands[2];
    // Two commands of three stars are queued. A total of 3 at the end, and not 6, shows that the
    // second was dropped unpaid.
    for (Weak<GameCommand>& watched : commands) {
        GameStarCommand* command = GameStarCommand::create();
        command->setStarNum(3);
        GameManager::sharedGameManager()->addCommand(command);
        watched = command;
    }
    home->setEnabled(false);
    ASSERT_TRUE(GameManager::sharedGameManager()->executeFirstCommand(home));

    // The offset places the samples between landings: at 0.75, 1.05 and 1.35 seconds the label
    // must read 1, 2 and 3.
    player.wait(0.45f);
    for (const char* total : {"1", "2", "3"}) {
        player.wait(0.3f);
        EXPECT_EQ(dynamic_cast<Label*>(player.find("total"))->getText(), total);
        EXPECT_FALSE(home->isEnabled());
    }
    player.wait(0.3f);
    EXPECT_TRUE(home->isEnabled());
    EXPECT_FALSE(commands[0] || commands[1]) << "both are freed";
    Star::subStar(5);
    EXPECT_EQ(Star::getTotalStar(), 0);
}

TEST(Reward, CommandsWithNothingToShowPassOn) {
    PracticePlayer player;
    PracticeRoom* home = PracticeRoom::open(player, {GameNumber::Home});
    // The chain mixes a star command without a set number, a null node, the type None and a number
    // of zero. None of them may stop the chain.
    const std::vector<GameCommand*> chain{GameStarCommand::create(),
                                          GameAtlasCommand::create(nullptr, AtlasType::Crown, 0, 0),
                                          GameAtlasCommand::create(Node::create(), AtlasType::None, 0, 0),
                                          GameSkeletonCommand::create(AtlasType::Pet, 0),
                                          GameSkeletonCommand::create(AtlasType::None, 4),
                                          GameMakePrincessCommand::create()};
    for (size_t i = 1; i < chain.size(); ++i)
        chain[i - 1]->setNextCommand(chain[i]);
    home->setEnabled(false);
    // No frame passes before the check, so the whole chain has to hand on within this one call.
    chain.front()->execute(home);
    EXPECT_TRUE(home->isEnabled());
}

TEST(Reward, OnlyTheFirstGiftIsExplained) {
    PracticePlayer player;
    PracticeRoom* home = PracticeRoom::open(player, {GameNumber::Home});
    for (int gift = 1; gift <= 2; ++gift) {
        home->setEnabled(false);
        GameSkeletonCommand::create(AtlasType::Pet, 4)->execute(home);
        player.waitUntil([&] { return home->isEnabled(); }, 6);
        // Eight more seconds give a late explanation time to be heard. The count stays at 1 in the
        // second round because the first gift has already used it up.
        player.wait(8);
        EXPECT_EQ(player.timesHeard("Common:0035"), 1);
    }
}

} // namespace
} // namespace vellora
