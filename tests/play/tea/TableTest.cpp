/*
 * Plays the tea table through a simulated player: pot, cups, sugar, desserts, decorations and the
 * tunes that go with them. Each test joins the party afresh, acts through the helpers of Moves.h,
 * and reads the result back from node positions, picture names, busy characters and the count of
 * recorded sounds. Steps within a test build on one another, because a filled cup or a busy guest
 * carries over to the next step. The waits belong to the checks, since they let a movement or a
 * tune run its course first.
 */
#include "Moves.h"

#include "common/rewards/Star.h"
#include "framework/nodes/QVSprite.h"
#include "framework/utils/QVUtils.h"
#include "rig/RecordingAudio.h"

namespace vellora::tea {
namespace {

// Searches the name of the current picture for the stem with its number, so folder and extension
// do not matter. The cast to a reference throws if the node is no QVSprite, and that fails the
// test.
bool shows(GamePlayer& player, const std::string& sprite, const std::string& stem, int number) {
    return dynamic_cast<QVSprite&>(*part(player, sprite))
               .getSpriteFileName()
               .find(QVUtils::stringAddInt(stem, number, 2)) != std::string::npos;
}

// Numbers come out in rising order, so callers can compare with an exact list. They fall into
// three groups of five: chairs from 1, tablecloths from 6, centrepieces from 11.
std::vector<int> markedItems(GamePlayer& player) {
    std::vector<int> marked;
    for (int number = 1; number <= 15; ++number) {
        if (part(player, "light", number)->isVisible())
            marked.push_back(number);
    }
    return marked;
}

TEST(TeaTable, ThePotHintsUntilItHasPouredAndAlwaysFindsItsPlace) {
    GamePlayer player;
    joinParty(player);
    Node* pot = part(player, "pot");
    const Vec2 place = player.spotOf(pot);

    player.drag(place, player.spotOf(cupOf(player, kLeftChair)));
    // Long enough for the hint to sound twice. The count must still be 2 after a real pour and ten
    // more seconds, which shows that pouring ends the hints.
    player.wait(13.4f);
    EXPECT_EQ(part(player, "tea01")->getOpacity(), 0) << "nobody sits there";
    EXPECT_EQ(player.audio().timesPlayed("P11-14"), 2);
    EXPECT_TRUE(player.game()->getFingerSprite()->isVisible());
    player.snap("tea/hint");

    carry(player, cupOf(player, kRightChair), mouthAt(player, kRightChair));
    EXPECT_FALSE(chair(player, kRightChair).getChara()->getIsBusying()) << "an empty cup stays where it is";

    carry(player, pot, player.spotOf(cupOf(player, kRightChair)));
    // The pot is out of sight for a while after the drop. The tap right after it reappears tries
    // to disturb its way back, yet it must end where it stood at the start.
    player.waitUntil([pot] { return pot->isVisible(); }, 5);
    player.wait(0.05f);
    player.tap(pot);
    player.wait(10);
    EXPECT_LT(distanceBetween(player.spotOf(pot), place), 0.1f);
    EXPECT_EQ(player.audio().timesPlayed("P11-14"), 2);

    const Vec2 saucer = player.spotOf(cupOf(player, kRightChair));
    // This cup was filled by the pour above, so the refusal cannot come from an empty cup as it
    // did before.
    carry(player, cupOf(player, kRightChair), mouthAt(player, kMiddleChair));
    player.wait(0.4f);
    EXPECT_FALSE(chair(player, kMiddleChair).getChara()->getIsBusying()) << "it is not her cup";
    EXPECT_LT(distanceBetween(player.spotOf(cupOf(player, kRightChair)), saucer), 0.1f);
}

TEST(TeaTable, SugarIsNoMealAndDessertsNeverRunOut) {
    GamePlayer player;
    joinParty(player);
    Node* bowl = part(player, "sugara");
    // The same drop is made before and after the pour. Only the tea in the cup differs, and the
    // sound count goes from 0 to 1.
    carry(player, bowl, player.spotOf(cupOf(player, kMiddleChair)));
    EXPECT_EQ(player.audio().timesPlayed("P11-9"), 0);
    pourFor(player, kMiddleChair);
    carry(player, bowl, player.spotOf(cupOf(player, kMiddleChair)));
    EXPECT_EQ(player.audio().timesPlayed("P11-9"), 1);
    carry(player, bowl, mouthAt(player, kMiddleChair));
    EXPECT_TRUE(chair(player, kMiddleChair).getChara()->getIsBusying());
    EXPECT_FALSE(player.find("sugar"));

    // The refused dessert stays on the table, so the loop below still begins with all five.
    carry(player, dessertsOnTable(player).front(), mouthAt(player, kMiddleChair));
    waitUntilFree(player, kMiddleChair);
    EXPECT_FALSE(chair(player, kMiddleChair).getEated()) << "she was busy with the sugar";

    const int tableZ = dessertsOnTable(player).front()->getLocalZOrder();
    for (size_t eaten = 0; eaten < 16; ++eaten) {
        // The table refills when the last dessert is gone: with 4 eaten one is left, with 5 eaten
        // there are five again. Sixteen passes empty it three times and begin a fourth round.
        ASSERT_EQ(dessertsOnTable(player).size(), 5 - eaten % 5);
        Node* dessert = dessertsOnTable(player).front();
        EXPECT_EQ(dessert->getLocalZOrder(), tableZ);
        const P011ChairNo chairNo = eaten % 2 ? kMiddleChair : kRightChair;
        waitUntilFree(player, chairNo);
        carry(player, dessert, mouthAt(player, chairNo));
    }
}

using TeaDecorations = AtBothWidths;
INSTANTIATE_TEST_SUITE_P(, TeaDecorations, kBothWidths, widthName);

TEST_P(TeaDecorations, EveryOneIsUsedAndMarked) {
    GamePlayer player({.width = GetParam(), .stars = 20});
    joinParty(player);
    openDecorations(player);
    for (int number = 1; number <= 5; ++number) {
        // The third item of each group has a price, so 3, 8 and 13 are bought once each. Together
        // they take the 20 stars down to the 2 expected at the end.
        const auto payIfPriced = [&] {
            if (number == 3)
                player.confirmPurchase();
            player.wait(0.6f);
        };
        // One tap for each chair, as all three must show the number afterwards. The price is asked
        // at the first tap only.
        for (int taps = 0; taps < 3; ++taps) {
            tapDecoration(player, number);
            if (taps == 0)
                payIfPriced();
        }
        // Near the edges of their targets, which a point in the wrong space would miss.
        const Rect table = player.boxOf(*part(player, "table"));
        player.pullOut(part(player, "item", 5 + number), {table.minX() + 30, table.midY()});
        payIfPriced();
        player.pullOut(part(player, "item", 10 + number), player.spotOf(part(player, "decoration")));
        payIfPriced();

        for (const char* sprite : {"chair01", "chair02", "chair03"})
            EXPECT_TRUE(shows(player, sprite, "chair", number)) << sprite << number;
        EXPECT_TRUE(shows(player, "tablecloth", "tablecloth", number));
        EXPECT_TRUE(shows(player, "tableclothp", "tablecloth", number));
        EXPECT_TRUE(shows(player, "decoration", "decoration", number));
        EXPECT_EQ(markedItems(player), (std::vector{number, 5 + number, 10 + number}));
        player.wait(0.8f);
        player.snap(QVUtils::stringAddInt("tea/look", number, 1));
    }
    EXPECT_EQ(Star::getTotalStar(), 2);
}

TEST(TeaTable, AMissOrAPriceChangesNothing) {
    GamePlayer player({.width = 1024});
    joinParty(player);
    openDecorations(player);
    const std::vector<int> marked = markedItems(player);
    for (const int number : marked)
        EXPECT_NE(number % 5, 3) << "a priced item is no starting look";

    for (const int number : {1, 6, 11}) {
        player.pullOut(part(player, "item", number), {30, 560});
        EXPECT_TRUE(player.find("carried"));
        player.wait(0.3f);
        EXPECT_FALSE(player.find("carried"));
    }
    player.pullOut(part(player, "item", 8), player.spotOf(part(player, "table")));
    player.wait(0.8f);
    player.snap("tea/too-few-stars");
    player.tapWhenReady("no");
    player.wait(0.8f);
    EXPECT_EQ(markedItems(player), marked);
    EXPECT_EQ(player.audio().timesPlayed("P011-24"), 0);

    // Item 9 is the fourth of the tablecloths, 9 - 5 = 4.
    tapDecoration(player, 9);
    EXPECT_TRUE(shows(player, "tablecloth", "tablecloth", 4));
    player.tapWhenReady("deco");
    player.wait(0.3f);
    EXPECT_LT(player.boxOf(*part(player, "item", 9)).maxY(), 0) << "the tab lowers its list";
}

TEST(TeaTable, TheMusicBoxTakesTurnsWithTheMusic) {
    GamePlayer player;
    joinParty(player);
    tapDecoration(player, 15);
    // The two tunes must be in opposite states, so neither silence nor both at once would pass.
    const auto expectMusicBox = [&](bool playing) {
        EXPECT_EQ(player.audio().isPlaying("P011-22"), playing);
        EXPECT_NE(player.audio().isPlaying("backgroundmusic2"), playing);
    };
    player.tap("decoration");
    player.wait(3);
    player.tap("decoration");
    player.wait(3);
    // Three seconds after the second tap the music box still plays; at 4.8 seconds the background
    // music must have taken over again.
    expectMusicBox(true);
    player.wait(1.8f);
    expectMusicBox(false);

    player.tap("decoration");
    tapDecoration(player, 14);
    expectMusicBox(false);
}

TEST(TeaTable, ANewCentrepieceChasesTheButterflyOff) {
    GamePlayer player;
    joinParty(player);
    openDecorations(player);
    player.scrollTo(part(player, "item", 11));
    const auto* butterfly = dynamic_cast<QVSkeletonAnimation*>(player.find("butterfly"));
    const auto isResting = [butterfly] { return butterfly->getPlayingAnimationName(1) == "aniIdle"; };
    // The 300 seconds are only a limit, as the wait ends once track 1 shows the idle animation.
    player.waitUntil(isResting, 300);
    player.wait(0.5f);
    player.snap("tea/butterfly");
    tapDecoration(player, 11);
    EXPECT_FALSE(isResting());
    player.wait(1.1f);
    EXPECT_GT(butterfly->getBoundingBox().minX(), 1366);
}

} // namespace
} // namespace vellora::tea
