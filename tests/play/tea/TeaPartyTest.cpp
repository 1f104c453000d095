/*
 * Plays whole visits to the tea party and checks what earns a star, what a visit leaves in the
 * total, and that leaving early cleans up. During a visit starsEarned gives the count of the
 * party, while Star::getTotalStar gives the lasting total, checked after the rewards are collected
 * or the room is left. The next button is expected from the first star on, so a visit must earn
 * one before endParty can be used.
 */
#include "Moves.h"

#include "common/rewards/Star.h"
#include "rig/RecordingAudio.h"

namespace vellora::tea {
namespace {

using TeaParty = AtBothWidths;
INSTANTIATE_TEST_SUITE_P(, TeaParty, kBothWidths, widthName);

TEST_P(TeaParty, EveryChairServedAndEverythingDressedEarnsThreeStars) {
    GamePlayer player({.width = GetParam()});
    player.enterRoom("eatp");
    player.wait(2.5f);
    player.snap("tea/talk");
    player.skipTalk();
    player.wait(1);
    player.snap("tea/start");

    openGuests(player);
    // The guest is moved by single touches instead of invite(), so the picture can be taken while
    // the finger still holds it.
    player.press(player.spotOf(part(player, "guest", 1)));
    player.slideTo(player.spotOf(part(player, "guest", 1)) + Vec2(0, 80));
    player.slideTo(seatOf(player, kLeftChair) - Vec2(0, 100));
    player.snap("tea/inviting");
    player.lift();
    ASSERT_TRUE(chair(player, kLeftChair).isOccupied());

    carry(player, part(player, "pot"), player.spotOf(cupOf(player, kMiddleChair)));
    player.wait(1.5f);
    player.snap("tea/pouring");
    player.waitFor("poty");
    player.wait(0.2f);
    player.snap("tea/poured");
    serve(player, kMiddleChair);
    serve(player, kLeftChair);
    EXPECT_EQ(starsEarned(player), 0) << "the starting looks are no change";
    EXPECT_FALSE(player.find("next"));

    openDecorations(player);
    // Dressing brings two stars here: the chair gives the first, the tablecloth the second, and
    // the centrepiece leaves the count at 2. The third comes when the last of the three chairs has
    // been served.
    player.pullOut(part(player, "item", 4), seatOf(player, kRightChair) + Vec2(100, 0));
    EXPECT_EQ(chair(player, kRightChair).getDeco()->getName(), "chair04");
    EXPECT_EQ(starsEarned(player), 1);
    EXPECT_TRUE(player.find("next"));
    player.pullOut(part(player, "item", 7), player.spotOf(part(player, "table")));
    EXPECT_EQ(starsEarned(player), 2);
    player.pullOut(part(player, "item", 15), player.spotOf(part(player, "decoration")));
    EXPECT_EQ(starsEarned(player), 2);
    player.wait(0.3f);
    player.snap("tea/dressed");

    serve(player, kRightChair);
    EXPECT_EQ(starsEarned(player), 3);
    player.wait(0.7f);
    player.snap("tea/served");
    endParty(player);
    player.wait(4.5f);
    player.snap("tea/reward");
    player.collectRewards();
    EXPECT_EQ(Star::getTotalStar(), 3);
}

TEST(TeaPartyVisits, OneStarAndThenThree) {
    GamePlayer player({.seed = 5});
    joinParty(player);
    tapDecoration(player, 6);
    serve(player, kRightChair);
    endParty(player);
    player.collectRewards();
    EXPECT_EQ(Star::getTotalStar(), 1);

    // Totals add up over visits: 1 from the first and 3 from this one make 4.
    playTeaParty(player);
    EXPECT_EQ(Star::getTotalStar(), 4);
}

TEST(TeaPartyVisits, LeavingInTheMiddleOfEverythingFreesTheRoom) {
    GamePlayer player({.seed = 2});
    player.enterRoom("eatp");
    // This first visit ends at once, without skipping the talk.
    player.goHome();

    joinParty(player);
    const int dog = 7;
    invite(player, 1, kLeftChair);
    // Taken before the dog replaces this guest in the same chair. Weak references do not keep
    // nodes alive, so all three must be empty once the room is gone.
    const Weak<Node> sentBack = chair(player, kLeftChair).getChara()->getModel();
    invite(player, dog, kLeftChair);
    const Weak<Node> seated = chair(player, kLeftChair).getChara()->getModel();
    const Weak<Node> itemOfSeated = part(player, "guest", dog);
    tapDecoration(player, 15);
    pourFor(player, kMiddleChair);
    player.tap("decoration");
    carry(player, cupOf(player, kMiddleChair), mouthAt(player, kMiddleChair));
    carry(player, part(player, "pot"), player.spotOf(cupOf(player, kLeftChair)));
    // The finger still holds the sugar when the room is left, and lifts only afterwards, so the
    // end of the touch arrives when the room has gone.
    player.press(player.spotOf(part(player, "sugara")));
    player.goHome();
    player.lift();

    EXPECT_FALSE(sentBack || seated || itemOfSeated);
    EXPECT_TRUE(player.audio().isPlaying("backgroundmusic1")) << "the music box had paused the music";
    EXPECT_EQ(Star::getTotalStar(), 0);
}

TEST(TeaPartyVisits, ThePartyGoesOnAfterASnapshot) {
    GamePlayer player;
    joinParty(player);
    openGuests(player);
    player.wait(2.5f);
    player.draw();
    player.tapWhenReady("photo");
    player.wait(1.5f);
    player.snap("tea/snapshot");
    player.tapWhenReady("close");
    player.wait(1);
    // A guest must still be able to take a seat after the picture has been closed.
    invite(player, 6, kLeftChair);
    EXPECT_TRUE(chair(player, kLeftChair).isOccupied());
}

} // namespace
} // namespace vellora::tea
