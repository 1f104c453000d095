/*
 * Plays the tea party by touch and checks its guests. One test seats, feeds and serves each of
 * them in turn, one swaps and refuses guests while watching the list, and one throws random
 * touches at the room and then still has to win. Expected places are worked out from whoever sits
 * on the chairs at that moment, so the tests need not know whom the game seats first. The moves
 * come from Moves.h, and the helpers here only read the state of the game.
 */
#include "Moves.h"

#include "common/menus/LockHelper.h"
#include "framework/nodes/QVSprite.h"
#include "framework/utils/QVUtils.h"

namespace vellora::tea {
namespace {

// Indexed by guest number: the cat, guest 6, has model 8. No guest from 1 on has model 0, which
// modelOn gives for an empty chair, so an empty chair never matches a guest.
constexpr int kModelOfGuest[] = {0, 4, 6, 5, 3, 2, 8, 7};
constexpr int kCat = 6, kDog = 7;

// Needs somebody on the chair; modelOn asks isOccupied first for that reason.
P011Chara& charaOn(GamePlayer& player, P011ChairNo chairNo) {
    return *chair(player, chairNo).getChara();
}

int modelOn(GamePlayer& player, P011ChairNo chairNo) {
    return chair(player, chairNo).isOccupied() ? charaOn(player, chairNo).getModel()->getModelNo() : 0;
}

std::string clipOn(GamePlayer& player, P011ChairNo chairNo) {
    return charaOn(player, chairNo).getModel()->getSkeleton()->getPlayingAnimationName(1);
}

/// Whoever has no chair is in the list, in order, in a row without gaps; and nobody else is about.
void expectListInOrder(GamePlayer& player) {
    // The place moves on only past guests who are shown. With guests 1 and 3 seated, guest 2 is
    // expected at the very start and guest 4 directly beside it.
    Vec2 place = player.boxOf(*part(player, "backing")).origin() + Vec2(86, 66);
    // Starts at one for the princess, who has a chair but no place in the list. With two guests
    // seated, exactly three models may exist.
    size_t seated = 1;
    for (int guest = 1; guest <= 7; ++guest) {
        const Node* item = part(player, "guest", guest);
        const int model = kModelOfGuest[guest];
        if (model == modelOn(player, kLeftChair) || model == modelOn(player, kRightChair)) {
            EXPECT_FALSE(item->isVisible()) << guest;
            ++seated;
            continue;
        }
        EXPECT_TRUE(item->isVisible() && item->getOpacity() == 255) << guest;
        EXPECT_LT(distanceBetween(player.spotOf(item), place), 1) << guest;
        place.x += player.boxOf(*item).width;
    }
    EXPECT_EQ(player.findAll<ModelBase>().size(), seated);
}

/// The princess is guest 0.
using TeaGuest = testing::TestWithParam<int>;
// The end of the range is left out, so the guests are 0 to 7.
INSTANTIATE_TEST_SUITE_P(, TeaGuest, testing::Range(0, 8));

TEST_P(TeaGuest, SitsDownEatsAndDrinks) {
    const int guest = GetParam();
    const std::string name = QVUtils::stringAddInt("tea/guest", guest, 1);
    GamePlayer player({.width = 1024, .seed = static_cast<unsigned>(guest + 1)});
    joinParty(player);
    const P011ChairNo place = guest == 0 ? kMiddleChair : kLeftChair;
    if (guest > 0) {
        // Somebody who already sits on the right is hidden in the list and cannot be pulled out of
        // it, so the dog is given that chair first.
        if (modelOn(player, kRightChair) == kModelOfGuest[guest])
            invite(player, kDog, kRightChair);
        invite(player, guest, place);
        ASSERT_EQ(modelOn(player, place), kModelOfGuest[guest]);
    }
    player.tap(mouthAt(player, place));
    EXPECT_TRUE(charaOn(player, place).getIsBusying()) << "a guest answers a tap";
    waitUntilFree(player, place);

    player.press(player.spotOf(dessertsOnTable(player).front()));
    // The dessert is still held here, just beside the mouth, so that the snap shows the guest
    // before the bite.
    player.slideTo(mouthAt(player, place) + Vec2(20, -50));
    player.snap(name + "-feeding");
    player.lift();
    player.wait(0.1f);
    EXPECT_EQ(clipOn(player, place), "aniEat");
    player.snap(name + "-eating");
    // The tea is poured without waiting for the meal to end; the wait after it covers what is left
    // of both.
    pourFor(player, place);
    waitUntilFree(player, place);

    player.waitUntil([&] { return !player.game()->getFingerSprite()->getNumberOfRunningActions(); });
    carry(player, cupOf(player, place), mouthAt(player, place));
    // The princess gets a longer delay than the guests before the lifting snap.
    player.wait(guest == 0 ? 0.75f : 0.35f);
    player.snap(name + "-lifting");
    player.wait(1.3f);
    player.snap(name + "-drinking");
    const bool isPet = guest == kCat || guest == kDog;
    // People drink with a separate "hand" model, and the pets without one. The assertion also
    // protects the cast below, which needs the hand to exist for everybody but the pets.
    ASSERT_EQ(player.find("hand") == nullptr, isPet);
    // A pet's cup is the part "cup01" itself, which is the left chair's, where this test seats the
    // pets. For the others the cup is a bone of the hand's skeleton.
    const Vec2 cup = isPet ? player.boxOf(*part(player, "cup01")).center()
                           : dynamic_cast<ModelBase*>(player.find("hand"))->getSkeleton()->getBoneWorldPosition("cup");
    EXPECT_LT(distanceBetween(cup, mouthAt(player, place)), 45);
    waitUntilFree(player, place);

    // After the drink the chair remembers both courses, the hand is gone, the cup is back on the
    // table and its tea has faded out.
    EXPECT_TRUE(chair(player, place).getEated() && chair(player, place).getDrunk());
    EXPECT_FALSE(player.find("hand"));
    EXPECT_TRUE(cupOf(player, place)->isVisible());
    EXPECT_EQ(part(player, "tea", place + 1)->getOpacity(), 0);
}

TEST(TeaGuests, TheListKeepsItsOrderThroughSwapsAndRefusals) {
    GamePlayer player;
    joinParty(player);
    openGuests(player);
    expectListInOrder(player);

    // The middle chair is the princess's. A guest dropped on her only makes her play "aniWow", and
    // has to return to the list.
    player.pullOut(part(player, "guest", kCat), seatOf(player, kMiddleChair));
    EXPECT_EQ(clipOn(player, kMiddleChair), "aniWow");
    player.wait(0.4f);
    // This drop hits no chair, so the left one stays empty and its cup hidden.
    player.pullOut(part(player, "guest", kCat), {40, 400});
    player.wait(0.4f);
    EXPECT_FALSE(chair(player, kLeftChair).isOccupied());
    EXPECT_EQ(part(player, "cup01")->getOpacity(), 0);
    expectListInOrder(player);

    // A tap alone is enough to seat a guest on the free chair, and the cup appears with the guest.
    player.tap(part(player, "guest", kCat));
    player.wait(0.6f);
    EXPECT_EQ(modelOn(player, kLeftChair), kModelOfGuest[kCat]);
    EXPECT_EQ(part(player, "cup01")->getOpacity(), 255);
    // Odd guests go right and even ones left: 1 sits on the right until the dog takes over, and 2
    // replaces the cat on the left until the cat returns. It ends with the cat left and the dog
    // right, as expected below.
    for (const int guest : {1, kDog, 2, kCat}) {
        invite(player, guest, guest % 2 ? kRightChair : kLeftChair);
        expectListInOrder(player);
    }

    // Nobody is sent away with a full mouth.
    for (const P011ChairNo chairNo : {kLeftChair, kRightChair})
        player.drag(player.spotOf(dessertsOnTable(player).front()), mouthAt(player, chairNo), 0.15f);
    // Both ways of inviting are tried while the guests eat, and neither may change a chair.
    player.tap(part(player, "guest", 1));
    invite(player, 1, kRightChair);
    EXPECT_EQ(modelOn(player, kLeftChair), kModelOfGuest[kCat]);
    EXPECT_EQ(modelOn(player, kRightChair), kModelOfGuest[kDog]);
    expectListInOrder(player);

    // Once the dog is free the same invitation works, and the newcomer finds the chair already
    // marked as fed.
    waitUntilFree(player, kRightChair);
    invite(player, 1, kRightChair);
    EXPECT_TRUE(chair(player, kRightChair).getEated()) << "the meal belongs to the chair";
}

using TeaRoughHands = testing::TestWithParam<unsigned>;
INSTANTIATE_TEST_SUITE_P(, TeaRoughHands, testing::Values(1u, 2u, 3u));

TEST_P(TeaRoughHands, LeaveAPartyThatCanStillBeWon) {
    GamePlayer player({.seed = GetParam()});
    // The dialog of a priced item would take all further touches.
    for (const LockCategory category : {LockCategory::Chair, LockCategory::TableCloth, LockCategory::RoomDeco})
        LockHelper::saveItemPurchased(LockHelper::getKeyForItem(category, 3));
    player.enterRoom("eatp");
    // Noted before the first touch, to check at the end that the pot has found its way back.
    const Vec2 potPlace = part(player, "pot")->getPosition();
    const auto anySpot = [&](float bottom, int height) {
        return Vec2(230 + QVUtils::randomInt(900), bottom + static_cast<float>(QVUtils::randomInt(height)));
    };
    const auto flail = [&] {
        // Starts either in the low strip, at heights from 10 to about 110, or higher up, from 210
        // to about 510.
        const Vec2 from = QVUtils::randomInt(2) ? anySpot(10, 100) : anySpot(210, 300);
        // About one move in eight taps a tab instead, and the guests' tab twice as often as the
        // decorations'.
        if (QVUtils::randomInt(8) == 0)
            return player.tap(player.boxOf(*part(player, QVUtils::randomInt(3) ? "cha" : "deco")).center());
        player.press(from);
        if (QVUtils::randomInt(3)) {
            player.slideTo(from + Vec2(0, 40), 0.04f);
            // A second finger comes down while the first still holds something, and leaves before
            // it. Both are up when the move ends, so no touch is carried over into the next.
            player.press(anySpot(10, 400), 1);
            player.slideTo(anySpot(320, 200), 0.04f);
            player.lift(1);
        }
        player.lift();
        // A pause of up to 0.2 seconds, and sometimes none, lets the next move fall into
        // animations that are still running.
        player.wait(0.04f * static_cast<float>(QVUtils::randomInt(6)));
    };
    // From the first words of the talk on.
    for (int moves = 0; moves < 300; ++moves)
        flail();
    player.wait(5);

    EXPECT_FALSE(player.find("carried") || player.find("sugar") || player.find("hand"));
    openGuests(player);
    expectListInOrder(player);
    EXPECT_LT(distanceBetween(part(player, "pot")->getPosition(), potPlace), 0.1f);
    for (const int freeDecoration : {1, 6, 11})
        tapDecoration(player, freeDecoration);
    // Each serving needs a dessert, the pot and the chair's cup to answer again, so anything left
    // stuck by the rough play stops the test here.
    for (const P011ChairNo chairNo : kChairs)
        serve(player, chairNo);
    EXPECT_EQ(starsEarned(player), 3);
}

} // namespace
} // namespace vellora::tea
