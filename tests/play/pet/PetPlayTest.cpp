/*
 * Plays the pet room with simulated taps and drags and checks the stars, the locks and the pet
 * that comes out. A round runs through four lists of parts, the hatching, then a wish for a potion
 * and one for a food, and ends at the next button. Parts that match hatch the pet they belong to,
 * while mixed ones hatch a creature that makes no wish. Rewards are paid and the pet is won after
 * next is tapped, so tests that go home instead check that nothing was gained. GameManager's locks
 * and Star's total outlast a visit, which is why several tests compare a total with the one they
 * started from.
 */
#include "Moves.h"
#include "common/characters/Pet.h"
#include "common/rewards/ProgressBar.h"
#include "common/rewards/Star.h"
#include "common/saves/GameManager.h"
#include "common/scene/PLoader.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/nodes/QVSprite.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/QVScrollLayer.h"
#include "rig/Folders.h"

namespace vellora::pet {
namespace {

// Pet, part and treat numbers count from 1, while the tags of the items in a list count from 0.
constexpr int kKitten = 2;
constexpr int kPuppy = 3;
constexpr int kFawn = 8;
constexpr int kElephant = 9;
// Potions and foods are both picked by a number from 1 to this.
constexpr int kTreats = 10;
// Tests that may have to buy both a potion and a food start with twice this many stars.
constexpr int kPrice = 3;

/// Takes the place of a room that this program does not link.
template <GameNumber number>
struct EmptyRoom : PBase {
    static PLoader::StandIn install() { return {number, &sceneWith<EmptyRoom>}; }
    GameNumber getGameNumber() const override { return number; }
};

bool isWon(int pet) {
    return !GameManager::sharedGameManager()->getPetsLocked(pet);
}

// Needs a GamePlayer to exist already, and is called before the nursery is entered, so that the
// room opens with no pet locked.
void winAllPets() {
    for (int pet = 1; pet <= Pet::kLastMagicPet; ++pet)
        GameManager::sharedGameManager()->setPetsUnLock(pet);
}

// Stars on the running game's bar, which are separate from the total that Star keeps: the bar can
// show 3 before anything has been paid out.
int starsOnBar(const GamePlayer& player) {
    return player.game()->getProgressBar()->getStarNum();
}

std::string pictureOf(const Node* sprite) {
    // The cast to a reference throws when the node is no QVSprite, so a wrong node fails here and
    // not in the comparison. Without a slash, rfind gives npos, and npos + 1 wraps to 0, which
    // keeps the whole name.
    const std::string& file = dynamic_cast<const QVSprite&>(*sprite).getSpriteFileName();
    return file.substr(file.rfind('/') + 1);
}

/// A dragged copy and a stand-in have the name of their item.
size_t countNamed(const GamePlayer& player, const std::string& name) {
    return player.findAll([&](Node& node) { return node.getName() == name; }).size();
}

/// The number of the item that sparkles; 0 for none.
int marked(const GamePlayer& player, const char* list) {
    // The sparkle is a particle system hung on the item itself, so the item is its parent. Tags
    // count from 0: a sparkle on the item with tag 1 gives number 2.
    const Node* mark = player.find<ParticleSystem>(player.find(list));
    return mark ? mark->getParent()->getTag() + 1 : 0;
}

// Does nothing for a free item, so callers need not know which treats cost stars. It has to come
// before feed(), because a priced treat that is not paid for is not taken.
void buyIfPriced(GamePlayer& player, const char* list, int number) {
    if (!isPriced(list, number))
        return;
    player.tap(reach(player, list, number));
    player.confirmPurchase();
}

/// Grants the wish, or gives something else that is free.
void answerWish(GamePlayer& player, const char* list, bool granted) {
    const int wish = wishFrom(player, list);
    // The unwanted treat is number 1, or 2 when 1 is the wish itself: an ignored wish for 4 gives
    // 1, an ignored wish for 1 gives 2.
    const int number = granted ? wish : wish == 1 ? 2 : 1;
    buyIfPriced(player, list, number);
    feed(player, list, number);
}

// Opens the snapshot, lets the game run on behind it for the given time and closes it with the
// Back key. The talk bubble and the next button have to be hidden meanwhile, and the caller gets
// the player back a second after the interface has returned.
void takeSnapshot(GamePlayer& player, float seconds = 1.5f) {
    player.draw();
    player.tapWhenReady("photo");
    EXPECT_FALSE(player.find("UI") || player.find("bubble") || player.find("next"));
    player.wait(seconds);
    player.pressKey(Key::Back);
    player.waitFor("UI");
    player.wait(1);
}

using PetPlay = AtBothWidths;
INSTANTIATE_TEST_SUITE_P(, PetPlay, kBothWidths, widthName);

TEST_P(PetPlay, MatchingPartsAndGrantedWishesWinThePetAndThreeStars) {
    inOwnProcess([] {
        // Six stars pay for a potion and a food at three each, should both wishes be priced.
        GamePlayer player({.width = GetParam(), .stars = 2 * kPrice});
        player.enterRoom("petp");
        player.wait(2);
        player.snap("pet/talk");
        player.skipTalk();
        player.wait(1.5f);
        player.snap("pet/shell");

        // The puppy's ears are tapped first and then replaced by dragging the kitten's to the egg.
        // This covers both ways of choosing, and shows that the highlighted frame leaves the first
        // item.
        player.tap(reach(player, kEars, kPuppy));
        Node* puppyFrame = reach(player, kEars, kPuppy)->getParent();
        EXPECT_EQ(pictureOf(puppyFrame), "frame_l.png");
        player.pullOut(reach(player, kEars, kKitten), petSpot(player));
        player.wait(1);
        EXPECT_EQ(pictureOf(puppyFrame), "frame.png");
        // No sparkle and no bubble with the first list: the ears decide which pet the later lists
        // ask for.
        EXPECT_EQ(marked(player, kEars), 0);
        EXPECT_FALSE(player.find("bubble"));
        player.snap("pet/ears");
        player.tapWhenReady(stepButton(player));

        // The ears were the kitten's, number 2, so each later list must show that pet's picture
        // and sparkle on item 2.
        for (const auto& [list, picture] :
             {std::pair{kFeet, "feet002.png"}, {kTails, "tail002.png"}, {kWings, "wing002.png"}}) {
            waitForList(player, list);
            EXPECT_FALSE(player.find("next"));
            EXPECT_EQ(pictureOf(player.waitFor("parts")), picture);
            EXPECT_EQ(marked(player, list), kKitten);
            // The wrong part comes first on purpose: the last choice before the step button is the
            // one that counts.
            player.tap(reach(player, list, kPuppy));
            player.tap(reach(player, list, kKitten));
            player.wait(0.5f);
            // This compares addresses and not text, which works because the pair was made from the
            // same constant.
            if (list == kWings)
                player.snap("pet/wings");
            player.tapWhenReady(stepButton(player));
        }
        player.wait(0.9f);
        player.snap("pet/hatching");

        for (const char* list : {kPotions, kFoods}) {
            const int wish = wishFrom(player, list);
            EXPECT_EQ(marked(player, list), wish);
            // Holds before the potion and again before the food, so a granted potion adds no star
            // by itself. The third one appears when both wishes have been met.
            EXPECT_EQ(starsOnBar(player), 2);
            reach(player, list, wish);
            player.snap(std::string("pet/wish-") + list);
            answerWish(player, list, true);
            player.wait(list == kPotions ? 1.8f : 0.4f);
            player.snap(std::string("pet/taking-") + list);
        }
        Node* next = waitForEnd(player);
        EXPECT_EQ(starsOnBar(player), 3);
        // A full bar does not win the pet yet; that comes with the rewards after next.
        EXPECT_FALSE(isWon(kKitten));
        player.snap("pet/fed");
        // Read after any treats were bought, so that the stars spent on them do not disturb the
        // difference of 3.
        const int stars = Star::getTotalStar();
        player.tapWhenReady(next);
        player.collectRewards(true, "pet/album");
        EXPECT_EQ(Star::getTotalStar(), stars + 3);
    });
    // A new process has nothing in memory from the first, so the kitten's lock must come from what
    // was saved. The puppy's ears were tried and replaced, which must not win the puppy.
    inOwnProcess([] {
        const GamePlayer player;
        EXPECT_TRUE(isWon(kKitten));
        EXPECT_FALSE(isWon(kPuppy));
    });
}

TEST_P(PetPlay, MixedPartsHatchMischiefAndTheNextVisitStartsAfresh) {
    GamePlayer player({.width = GetParam()});
    const int stars = Star::getTotalStar();
    enterNursery(player);
    // Kitten ears, feet and wings with a puppy's tail: one part that differs is enough to spoil
    // the match.
    for (const char* list : kPartLists)
        choosePart(player, list, list == kTails ? kPuppy : kKitten);
    Node* next = waitForEnd(player);
    // Creatures from mixed parts have numbers above the last magic pet. They make no wish, so the
    // end follows the hatching without potions or foods.
    EXPECT_GT(player.find<Pet>()->getPetNo(), Pet::kLastMagicPet);
    EXPECT_FALSE(player.find("bubble") || player.find(kPotions));
    player.snap("pet/mischief");
    player.tapWhenReady(next);
    player.collectRewards();
    EXPECT_EQ(Star::getTotalStar(), stars + 1);
    // Runs on to kWitch and not just to the last magic pet, as the creature that hatched must not
    // count as won either.
    for (int creature = 1; creature <= Pet::kWitch; ++creature)
        EXPECT_FALSE(isWon(creature)) << creature;

    player.enterRoom("petp");
    player.skipTalk();
    const auto* ears = dynamic_cast<QVScrollLayer*>(player.waitFor(kEars));
    // Five looks a quarter of a second apart, because a leftover movement or lock from the last
    // visit might show itself only after a moment.
    for (int moment = 0; moment < 5; ++moment, player.wait(0.25f))
        EXPECT_TRUE(ears->isEnabled() && ears->getPositionY() == ears->getMinPosition());
    EXPECT_EQ(starsOnBar(player), 0);
    player.tap(reach(player, kEars, 1));
    // Leaving with one part chosen pays nothing, so the total stays at the one star from the first
    // visit.
    player.goHome();
    EXPECT_EQ(Star::getTotalStar(), stars + 1);
}

TEST(Nursery, OneWishIgnoredLeavesTwoStars) {
    GamePlayer player({.stars = 2 * kPrice});
    // The first round grants the potion and ignores the food, the second does the reverse; both
    // must stop at two stars.
    for (const bool potionGranted : {true, false}) {
        enterNursery(player);
        hatch(player, kPuppy);
        answerWish(player, kPotions, potionGranted);
        answerWish(player, kFoods, !potionGranted);
        waitForEnd(player);
        EXPECT_EQ(starsOnBar(player), 2);
        // Goes home without tapping next, so no rewards are collected and the puppy is still
        // locked after both rounds.
        player.goHome();
    }
    EXPECT_FALSE(isWon(kPuppy));
}

TEST(Nursery, TheJourneysMovesWinThreeStarsWithoutAnyToSpend) {
    GamePlayer player({.seed = 3});
    const int stars = Star::getTotalStar();
    playPet(player);
    // A star spent on the way would make the difference smaller than 3, so this also shows that
    // the shared moves need no purchase.
    EXPECT_EQ(Star::getTotalStar(), stars + 3);
    EXPECT_TRUE(isWon(1));
}

TEST(Nursery, ALockedPartLeadsToTheGameThatWinsItsPet) {
    const PLoader::StandIn potions = EmptyRoom<GameNumber::PotionBrewing>::install();
    const PLoader::StandIn wands = EmptyRoom<GameNumber::WandDecoration>::install();
    GamePlayer player({.width = 1024});
    enterNursery(player);
    // A locked part dropped on the egg brings up a tip instead of being fitted. Back closes the
    // tip, and next must not appear, as nothing was chosen.
    player.pullOut(reach(player, kEars, kFawn), petSpot(player));
    player.wait(0.8f);
    EXPECT_EQ(countNamed(player, "tip"), 1u);
    player.snap("pet/locked");
    player.pressKey(Key::Back);
    player.waitUntil([&] { return countNamed(player, "tip") == 0; });
    EXPECT_FALSE(player.find("next"));

    // A tap on a locked part offers the same way out as a drag. The fawn leads to potion brewing
    // and the elephant to wand decoration, so the target depends on the pet.
    player.tap(reach(player, kEars, kFawn));
    player.tapWhenReady("yes");
    player.waitForGame(GameNumber::PotionBrewing);
    player.goHome();

    enterNursery(player);
    player.tap(reach(player, kEars, kElephant));
    player.tapWhenReady("yes");
    player.waitForGame(GameNumber::WandDecoration);
}

TEST(Nursery, MissesAndLateTouchesChangeNothing) {
    GamePlayer player;
    enterNursery(player);
    const Vec2 ears = player.spotOf(reach(player, kEars, 1));
    player.press(ears);
    player.slideTo(ears + Vec2(300, 0));
    EXPECT_EQ(countNamed(player, "ui002_ear01"), 3u);
    player.snap("pet/dragging");
    // Over the egg, and off it again.
    player.slideTo(petSpot(player));
    player.slideTo({1200, 600});
    player.lift();
    player.wait(0.5f);
    EXPECT_EQ(countNamed(player, "ui002_ear01"), 1u);
    EXPECT_FALSE(player.find("next"));

    // The ears are still there for a moment, and must not be taken for feet.
    choosePart(player, kEars, 1);
    // Tapped at once, without waiting for the next list, so that the touch falls on ears that are
    // on their way out.
    player.tap(player.find("ui002_ear02"));
    waitForList(player, kFeet);
    EXPECT_FALSE(player.find("next"));
    choosePart(player, kFeet, 1);
    choosePart(player, kTails, 1);

    // A wing that is snatched from the leaving list and held all through the hatching is no potion.
    player.tap(reach(player, kWings, 1));
    // The spot is read before the step button is tapped, because afterwards the list leaves and
    // can no longer be scrolled to the wing.
    const Vec2 wing = player.spotOf(reach(player, kWings, kKitten));
    player.tapWhenReady(stepButton(player));
    player.press(wing);
    player.slideTo(wing + Vec2(200, 0), 0.1f);
    waitForList(player, kPotions);
    player.slideTo(petSpot(player));
    player.lift();
    // Long enough for a wing wrongly taken as a potion to have ended the step. The potions must
    // still be there, and no copy of the wing may be left over.
    player.wait(4);
    EXPECT_TRUE(player.find(kPotions));
    EXPECT_EQ(countNamed(player, "ui002_wing02"), 1u);

    // A potion has to be brought to the pet, and a priced one paid for.
    player.tap(reach(player, kPotions, 1));
    player.pullOut(reach(player, kPotions, 2), {1200, 600});
    player.wait(0.3f);
    player.pullOut(reach(player, kPotions, 3), petSpot(player));
    player.tapWhenReady("no");
    player.wait(4);
    EXPECT_TRUE(player.find(kPotions));
    EXPECT_TRUE(isPriced(kPotions, 3));

    // Leaves with the Back key while the pet is taking its potion; the visit must end cleanly on
    // the home map without winning the pet.
    feed(player, kPotions, 1);
    player.pressKey(Key::Back);
    player.reachHomeMap();
    EXPECT_FALSE(isWon(1));
}

TEST(Nursery, ASnapshotNeitherSkipsAPartNorLosesAWish) {
    GamePlayer player;
    enterNursery(player);
    player.tap(reach(player, kEars, 1));
    takeSnapshot(player);
    // Closing the snapshot must not bring out a bubble in a step that had none.
    EXPECT_FALSE(player.find("bubble"));
    player.tapWhenReady(stepButton(player));

    waitForList(player, kFeet);
    takeSnapshot(player);
    EXPECT_FALSE(player.find("next"));
    // From the feet on there is a bubble, and it must return after being hidden.
    EXPECT_TRUE(player.find("bubble"));
    for (const char* list : {kFeet, kTails, kWings})
        choosePart(player, list, 1);

    // The pet hatches and makes its wish behind this one.
    takeSnapshot(player, 3);
    EXPECT_TRUE(player.find("bubble"));
    // The first snapshot covers a wish made while the interface was hidden, this second one a wish
    // that is already on show.
    takeSnapshot(player);
    EXPECT_TRUE(player.find("bubble"));
    EXPECT_FALSE(player.find("next"));
}

TEST(Nursery, EveryPartFitsTheEgg) {
    GamePlayer player({.width = 1024});
    // With pets still locked, a tap on their parts would open a question instead of choosing the
    // part.
    winAllPets();
    enterNursery(player);
    for (const char* list : kPartLists) {
        for (int number = 1; number <= Pet::kLastMagicPet; ++number) {
            Node* item = reach(player, list, number);
            player.tap(item);
            EXPECT_EQ(pictureOf(item->getParent()), "frame_l.png") << list << number;
        }
        player.tapWhenReady(stepButton(player));
    }
    waitForList(player, kPotions);
    // Each list was left with its last part chosen, so the four match and hatch the pet with the
    // highest number.
    EXPECT_EQ(player.find<Pet>()->getPetNo(), Pet::kLastMagicPet);
}

/// Between them, the thirteen pets also take every potion and every food.
using EveryPet = testing::TestWithParam<int>;
// The end of testing::Range is exclusive, hence the + 1 to include the last magic pet.
INSTANTIATE_TEST_SUITE_P(, EveryPet, testing::Range(1, Pet::kLastMagicPet + 1));

// The treat follows from the pet's number and not from its wish, so the stars on the bar are not
// checked here.
TEST_P(EveryPet, HatchesDrinksAndEats) {
    const int number = GetParam();
    // Pets 1 to 10 get the treat of their own number, and the rest start over: pet 11 gets 1, pet
    // 13 gets 3.
    const int treat = (number - 1) % kTreats + 1;
    GamePlayer player({.width = 1024, .seed = static_cast<unsigned>(number), .stars = 2 * kPrice});
    const auto snap = [&](const char* stage) { player.snap(QVUtils::stringAddInt("pet/every/", number, 2) + stage); };
    winAllPets();
    enterNursery(player);
    for (const char* list : {kEars, kFeet, kTails})
        choosePart(player, list, number);
    // The wings are not chosen with choosePart() like the others, as the finished egg has to be
    // pictured before the step button is tapped.
    player.tap(reach(player, kWings, number));
    player.wait(1.2f);
    snap("-egg");
    player.tapWhenReady(stepButton(player));

    buyIfPriced(player, kPotions, treat);
    feed(player, kPotions, treat);
    player.wait(1.9f);
    snap("-drinking");
    buyIfPriced(player, kFoods, treat);
    feed(player, kFoods, treat);
    player.wait(0.35f);
    snap("-eating");
    waitForEnd(player);
    EXPECT_EQ(player.find<Pet>()->getPetNo(), number);
    // A treat that was bought must stay free of charge, and one that was free to begin with passes
    // as well.
    EXPECT_FALSE(isPriced(kPotions, treat) || isPriced(kFoods, treat));
}

} // namespace
} // namespace vellora::pet
