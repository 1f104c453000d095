/*
 * Plays the potion game from the home map to the album and checks stars, pets, prices, hints and
 * clumsy handling. The moves from Moves.h drive the game, and the tests look at node names, the
 * star bar, the saved locks and the sounds played. Filling all four categories earns three stars
 * and a pet chosen by the last crystal; leaving one out brings a monster and fewer stars. Some
 * tests repeat for both window widths or for each item number, and the last one uses separate
 * processes to see what has been saved.
 */
#include "Moves.h"
#include "common/characters/Pet.h"
#include "common/menus/LockHelper.h"
#include "common/rewards/ProgressBar.h"
#include "common/rewards/Star.h"
#include "common/saves/GameManager.h"
#include "game/potion/PotionRoom.h"
#include "play/Wardrobe.h"
#include "rig/Folders.h"
#include "rig/RecordingAudio.h"

#include <set>

namespace vellora::potion {
namespace {

// In the priced run this number is used for the pan, the four ingredients and the bottle, which
// makes six purchases, or 6 * 5 = 30 stars.
constexpr int kPriced = 3;
constexpr int kPrice = 5;
// Crystal n brews pet kFirstPet + n - 1, so crystal 1 gives pet 4 and crystal 5 gives pet 8.
constexpr int kFirstPet = 4;
constexpr int kBottles = 5;
/// Seconds after the hint's finger appears, when it is half way.
constexpr float kFingerSnapAt = 0.6f;

int starsOnBar(const GamePlayer& player) {
    return player.game()->getProgressBar()->getStarNum();
}

// Reads the saved locks of pets 4 to 8. The result is in rising order, so it can be compared with
// a whole vector, which also shows that no other potion pet was won.
std::vector<int> potionPetsWon() {
    std::vector<int> won;
    for (int pet = kFirstPet; pet < kFirstPet + 5; ++pet) {
        if (!GameManager::sharedGameManager()->getPetsLocked(pet))
            won.push_back(pet);
    }
    return won;
}

/// A dragged copy has the name of its item.
size_t countNamed(const GamePlayer& player, const std::string& name) {
    return player.findAll([&](Node& node) { return node.getName() == name; }).size();
}

/// The bottles under the tip of the hint's finger, in the order that it passes them, from its first frame to its last;
/// 0 where it is over none. Snapped on the way.
std::vector<int> bottlesPointedAt(GamePlayer& player, const std::string& snapName) {
    // Held weakly because the game may remove the finger while frames are running; the loop then
    // ends instead of touching a dead node.
    const Weak<Node> finger(player.waitFor("finger"));
    std::vector<int> passed;
    for (float shown = 0; finger && Player::isShown(finger.get()); shown += Machine::kFrame) {
        const Vec2 tip = finger->getParent()->convertToWorldSpace(finger->getPosition());
        int under = 0;
        // The boxes are looked up anew in each frame. Should two of them overlap at the tip, the
        // higher number wins.
        for (int bottle = 1; bottle <= kBottles; ++bottle) {
            if (player.boxOf(*player.find(numbered3("bottle", bottle))).contains(tip))
                under = bottle;
        }
        // Only changes are kept: ten frames over bottle 1, a gap and then bottle 2 give {1, 0, 2}.
        if (passed.empty() || passed.back() != under)
            passed.push_back(under);
        // Time advances in whole frames and seldom hits 0.6 exactly. Half a frame of tolerance
        // picks the nearest frame, so the picture is taken once.
        if (std::abs(shown - kFingerSnapAt) < Machine::kFrame / 2)
            player.snap(snapName);
        player.frame();
    }
    return passed;
}

// Returns only after the splash, so what follows can read the star bar. Tests that need an
// ingredient still on its way tap it themselves.
void addByTap(GamePlayer& player, const Category& category, int number) {
    openCategory(player, category);
    player.tap(ingredient(player, category, number));
    waitForSplash(player);
}

using PotionPlay = AtBothWidths;
INSTANTIATE_TEST_SUITE_P(, PotionPlay, kBothWidths, widthName);

// The full game with mixed item numbers. It takes two crystals to show that a category counts once
// for the stars, while the later crystal decides on the pet.
TEST_P(PotionPlay, FourIngredientsBrewAPet) {
    GamePlayer player({.width = GetParam()});
    const int starsBefore = Star::getTotalStar();
    enterKitchen(player);
    player.snap("potion/pans");
    // Near the edge of the drop area, which must not shift with the window's width.
    player.pullOut(player.waitFor("pan_item02"), inRoom(player, {1020, 380}));
    openCategory(player, kCrystals);
    EXPECT_TRUE(player.find("pan002") && player.find("panFront002"));
    EXPECT_FALSE(player.find("next"));
    player.snap("potion/crystals");

    // The second crystal adds no star, but it replaces the first: crystal 5 leads to pet 4 + 5 - 1
    // = 8, checked when the spell is cast.
    for (const int crystal : {1, 5}) {
        player.pullOut(ingredient(player, kCrystals, crystal), panMouth(player));
        waitForSplash(player);
    }
    EXPECT_EQ(starsOnBar(player), 1);
    addByTap(player, kHerbs, 2);
    addByTap(player, kFlowers, 4);
    // Three filled categories show two stars; the third star comes with the fourth category.
    EXPECT_EQ(starsOnBar(player), 2);
    player.snap("potion/flowers");
    openCategory(player, kPotions);
    player.pullOut(ingredient(player, kPotions, 2), panMouth(player));
    // Stops in the middle of the pouring for the picture; the star is read only after
    // waitForSplash has seen the game enabled again.
    player.wait(1.5f);
    player.snap("potion/pouring");
    waitForSplash(player);
    EXPECT_EQ(starsOnBar(player), 3);

    goToBottles(player);
    // This runs before any bottle is touched and follows the finger until it is gone. The pictures
    // and checks below rely on a full pass, from its first frame to its last.
    const std::vector<int> pointedAt = bottlesPointedAt(player, "potion/bottles");
    ASSERT_FALSE(pointedAt.empty());
    EXPECT_NE(pointedAt.front(), 0) << "the finger starts on a bottle";
    for (const int bottle : pointedAt) {
        EXPECT_TRUE(bottle == 0 || LockHelper::getItemLockStatus(LockCategory::Bottle, bottle) == LockStatus::Available)
            << "the finger passes over bottle " << bottle << ", which has a price";
    }
    takeBottle(player, 2);
    EXPECT_TRUE(player.find("panRim002"));
    player.snap("potion/spoon");
    startStirring(player);
    player.wait(1);
    player.snap("potion/stirring");
    // The waits add up to 8.3 seconds after the stirring begins, with pictures on the way. The
    // sound count and the bottle are checked only at the end of them.
    player.wait(4.3f);
    player.snap("potion/ladling");
    player.wait(3);
    EXPECT_EQ(player.audio().timesPlayed("P3-13"), 2);
    EXPECT_TRUE(player.find("bottle002_a", player.game()->getSceneJson()));
    player.snap("potion/books");

    openBook(player, 2);
    player.snap("potion/spell");
    EXPECT_EQ(castSpell(player), 8) << "the last crystal counts";
    player.wait(1.6f);
    player.snap("potion/pet");
    pressNext(player);
    player.collectRewards(true, "potion/album");
    // The stars on the bar are added to the total by the time the rewards have been collected and
    // the map is back.
    EXPECT_EQ(Star::getTotalStar(), starsBefore + 3);
    EXPECT_EQ(potionPetsWon(), std::vector{8});
}

TEST_P(PotionPlay, AForgottenIngredientMakesMischief) {
    // The seed follows the width, so the two runs draw different random numbers, yet each can be
    // repeated exactly.
    GamePlayer player({.width = GetParam(), .seed = static_cast<unsigned>(GetParam())});
    const int starsBefore = Star::getTotalStar();
    // What the princess has put on in her bedroom, she wears here.
    PrincessOutfit::saveMakeupItem(PrincessMakeupKind::Hair, 2);
    // Saved before the kitchen is entered, then checked both there and in the bottle scene, since
    // each has to show the same outfit.
    PrincessOutfit::saveMakeupItem(PrincessMakeupKind::Dress, 3);
    enterKitchen(player);
    bedroom::expectWorn(player, 2, 3);
    player.tap("pan_item05");
    // kPotions is the category left out. Three of four still earn two stars, but the creature is a
    // monster and no potion pet is unlocked.
    for (const Category& category : {kCrystals, kHerbs, kFlowers})
        addByTap(player, category, 1);
    goToBottles(player);
    bedroom::expectWorn(player, 2, 3);
    takeBottle(player, 5);
    startStirring(player);
    openBook(player, 3);
    EXPECT_GE(castSpell(player), Pet::kFirstMonster);
    player.wait(1.6f);
    EXPECT_FALSE(player.find("light"));
    // Either line may be spoken, depending on chance, but just one of them and just once; hence
    // the sum.
    EXPECT_EQ(player.audio().timesPlayed("princess_079") + player.audio().timesPlayed("princess_080"), 1);
    player.snap("potion/mischief");
    pressNext(player);
    player.collectRewards();
    EXPECT_EQ(Star::getTotalStar(), starsBefore + 2);
    EXPECT_TRUE(potionPetsWon().empty());
}

using PotionItems = testing::TestWithParam<int>;
// The range leaves out its end, so the numbers are 1 to 5.
INSTANTIATE_TEST_SUITE_P(, PotionItems, testing::Range(1, 6));

// One number is used for the pan, all four ingredients and the bottle. Number 3 has a price
// everywhere, so that run also checks that each purchase is charged once.
TEST_P(PotionItems, EachCrystalBrewsItsPet) {
    const int number = GetParam();
    const bool priced = number == kPriced;
    // All runs get 30 stars, just enough for the six purchases of the priced one. The starting
    // total is read afterwards and so includes them.
    GamePlayer player({.stars = 6 * kPrice});
    const int starsBefore = Star::getTotalStar();
    const auto tapAndPay = [&](const Node* item) {
        player.tap(item);
        if (priced)
            player.confirmPurchase();
    };

    enterKitchen(player);
    tapAndPay(player.waitFor(numbered2("pan_item", number)));
    for (const Category& category : kCategories) {
        openCategory(player, category);
        tapAndPay(ingredient(player, category, number));
        // Shorter than a full splash, so that the picture after the loop catches the last
        // ingredient, the potion, while it pours.
        player.wait(1.1f);
    }
    player.snap(numbered2("potion/items/pouring", number));
    waitForSplash(player);
    goToBottles(player);
    // The tap only settles the price. The bottle still has to be dragged off the shelf by
    // takeBottle.
    tapAndPay(player.waitFor(numbered3("bottle", number) + "_01"));
    player.wait(0.5f);
    takeBottle(player, number);
    startStirring(player);
    player.wait(5.3f);
    player.snap(numbered2("potion/items/ladling", number));
    // The book varies while the expected pet does not depend on it: numbers 1 to 5 open books 2,
    // 3, 1, 2 and 3.
    openBook(player, 1 + number % 3);
    player.snap(numbered2("potion/items/spell", number));

    EXPECT_EQ(castSpell(player), kFirstPet + number - 1);
    player.wait(1.6f);
    player.snap(numbered2("potion/items/pet", number));
    // The pet is already unlocked here, before next is pressed. The stars of the game have not
    // been collected yet, so the total shows nothing but the price paid.
    EXPECT_EQ(potionPetsWon(), std::vector{kFirstPet + number - 1});
    EXPECT_EQ(Star::getTotalStar(), starsBefore - (priced ? 6 * kPrice : 0));
}

// Tries refusals, misses and hasty touches in one visit. The steps build on each other: the stars
// and the chosen pan carry over from one part to the next.
TEST_P(PotionPlay, TheKitchenBearsRoughHands) {
    GamePlayer player({.width = GetParam()});
    enterKitchen(player);

    player.tap("pan_item03");
    // Refusing the price must neither choose the pan nor unlock it, so other pans can still be
    // taken below.
    player.tapWhenReady("no");
    player.wait(0.6f);
    EXPECT_FALSE(player.find("pan003"));
    EXPECT_EQ(LockHelper::getItemLockStatus(LockCategory::Pan, kPriced), LockStatus::Price);

    const Node* pan = player.waitFor("pan_item01");
    player.pullOut(pan, inRoom(player, {520, 400}));
    // The dragged copy is a direct child of the scene under the same name, while the original
    // stays in its list. A search by name alone could return either.
    const Node* copy = player.game()->getSceneJson()->getChildByName("pan_item01");
    ASSERT_TRUE(copy);
    player.wait(0.17f);
    EXPECT_LT(distanceBetween(player.spotOf(copy), player.spotOf(pan)), 90) << "a miss flies back to its frame";
    player.wait(0.3f);
    // Only the original is left, 0.47 seconds after the miss; a copy that stayed behind would make
    // two.
    EXPECT_EQ(countNamed(player, "pan_item01"), 1u);

    player.tap(pan);
    // Tapped right after the first pan, with no wait between, to catch the game before it has
    // moved on.
    player.tap("pan_item04");
    openCategory(player, kPotions);
    EXPECT_TRUE(player.find("pan001"));
    EXPECT_FALSE(player.find("pan004")) << "the first choice holds";

    // Let go well to the left of the pan mouth at x 700, so the potion must be lost without a
    // star.
    player.pullOut(ingredient(player, kPotions, 1), inRoom(player, {300, 400}));
    waitForSplash(player);
    EXPECT_EQ(starsOnBar(player), 0);
    player.pullOut(ingredient(player, kPotions, 1), panMouth(player));
    player.wait(0.5f);
    // Half a second after the drop the first potion is still pouring, and the game has to ignore
    // this tap.
    player.tap(ingredient(player, kPotions, 2));
    EXPECT_FALSE(player.find("pour002")) << "nothing can be touched while a potion pours";
    waitForSplash(player);

    player.draw();
    player.tapWhenReady("photo");
    player.waitFor("close");
    EXPECT_FALSE(player.find("UI_pt"));
    player.tapWhenReady("close");
    player.waitFor("UI_pt");
    player.wait(0.6f);

    // The crystal is still sinking when the herbs are asked for, and must not count as one of them.
    addByTap(player, kFlowers, 1);
    openCategory(player, kCrystals);
    player.tap(ingredient(player, kCrystals, 2));
    openCategory(player, kHerbs);
    // Read with the crystal still on its way. The third star needs all four categories, so it may
    // come only once the herb has landed too.
    EXPECT_EQ(starsOnBar(player), 2);
    player.tap(ingredient(player, kHerbs, 1));
    waitForSplash(player);
    EXPECT_EQ(starsOnBar(player), 3);
}

// Only a herb goes into the pan, which is enough to reach the bottles; with the other categories
// missing, the spell at the end has to bring a monster.
TEST(PotionFrame, BottleSpoonAndBooksBearRoughHands) {
    GamePlayer player({.width = 1024});
    enterKitchen(player);
    player.tap("pan_item04");
    addByTap(player, kHerbs, 4);
    goToBottles(player);

    const Node* bottle = player.waitFor("bottle001_01");
    const Vec2 onShelf = player.spotOf(bottle);
    // Moved sideways only, the bottle never leaves the height of the shelf and must slide back to
    // within one unit of its place.
    player.drag(onShelf, onShelf + Vec2(200, 0));
    player.wait(0.5f);
    EXPECT_LT(distanceBetween(player.spotOf(bottle), onShelf), 1);

    // A second bottle is snatched while the first is on its way.
    const Vec2 other = player.spotOf(player.waitFor("bottle004_01"));
    player.press(onShelf);
    player.wait(0.5f);
    player.moveTo(onShelf - Vec2(0, 300));
    player.lift();
    // Starts in the same moment as the first bottle is let go and lasts 0.05 seconds. The first
    // must win, so "bottle004_0" may not appear.
    player.drag(other, other - Vec2(0, 300), 0.05f);

    // The spoon is caught as it slides in, and dropped.
    const Node* holder = player.waitFor("beforeOfPour");
    // Catches the holder before it comes to rest. The tap is given in the holder's own
    // coordinates, so it hits wherever the slide has got to.
    player.waitUntil([&] { return holder->getPositionX() < 950; });
    player.tap(holder->convertToWorldSpace({150, 150}));
    player.wait(1);
    EXPECT_FALSE(player.find("bottle004_0"));
    const Vec2 atRest = spoon(player);
    // Dropped away from the pan, the spoon must not begin the stirring and has to return to where
    // it lay.
    player.drag(atRest, atRest + Vec2(-300, 60));
    player.wait(0.4f);
    EXPECT_FALSE(player.find("water001"));
    EXPECT_LT(distanceBetween(spoon(player), atRest), 1);
    startStirring(player);

    openBook(player, 1);
    // The book is shut in two ways, by "no" and by the back key. After each of them another book
    // must open, without the earlier spell staying on screen.
    player.tapWhenReady("no");
    player.wait(0.9f);
    openBook(player, 3);
    EXPECT_FALSE(player.find("spell01"));
    player.pressKey(Key::Back);
    player.wait(0.9f);
    ASSERT_TRUE(player.isIn(GameNumber::PotionDrinking)) << "the back key only shuts the book";
    openBook(player, 2);
    EXPECT_GE(castSpell(player), Pet::kFirstMonster);
}

TEST(PotionHints, WhatIsToBeTouchedNextStirsForAWhile) {
    GamePlayer player({.locale = "zh"});
    // The names of the nodes whose size changes within that time.
    const auto stirring = [&](const std::vector<Node*>& nodes, float seconds) {
        std::set<std::string> names;
        for (float time = 0; time < seconds; time += 0.1f) {
            std::vector<float> scales;
            for (const Node* node : nodes)
                scales.push_back(node->getScale());
            player.wait(0.1f);
            for (size_t index = 0; index < nodes.size(); ++index) {
                if (nodes[index]->getScale() != scales[index])
                    names.insert(nodes[index]->getName());
            }
        }
        return names;
    };
    const auto named = [&](const char* stem) {
        return player.findAll([=](Node& node) { return node.getName().starts_with(stem); });
    };

    enterKitchen(player);
    EXPECT_EQ(stirring(named("pan_item"), 12).size(), 2u);
    // The hint has ended by now: twelve seconds were enough for two pans to stir, and the next two
    // seconds stay quiet.
    EXPECT_TRUE(stirring(named("pan_item"), 2).empty());

    player.tap("pan_item01");
    addByTap(player, kCrystals, 1);
    const std::vector<Node*> lanterns{player.find("herb"), player.find("mf"), player.find("pt")};
    // One crystal is in already, so count is the number of crystals after this tap. Only the
    // fourth makes the herb lantern stir; the 0.8 seconds also give each crystal time to land.
    for (int count = 2; count <= 4; ++count) {
        player.tap(ingredient(player, kCrystals, 1));
        EXPECT_EQ(stirring(lanterns, 0.8f), count < 4 ? std::set<std::string>{} : std::set<std::string>{"herb"});
    }
    player.snap("potion/splash");

    goToBottles(player);
    takeBottle(player, 1);
    EXPECT_FALSE(stirring(named("spoon_00"), 5).empty());
    startStirring(player);
    player.snap("potion/uncorking");
    // The books are collected once, when the next line calls named, so they have to be there
    // first.
    player.waitUntil([&] { return !player.find("border"); });
    EXPECT_EQ(stirring(named("book0"), 6).size(), 1u);
    openBook(player, 1);
    player.snap("potion/spell");
    player.tapWhenReady("yes");
    player.wait(1.7f);
    player.snap("potion/casting");
}

TEST(PotionVisits, LeavingHalfwayWinsNothingAndTheNextVisitStartsAfresh) {
    // The first process plays and saves; the second only reads. What it finds must therefore have
    // come from the saved game, not from memory.
    inOwnProcess([] {
        GamePlayer player;
        const int starsBefore = Star::getTotalStar();
        enterKitchen(player);
        player.tap("pan_item01");
        openCategory(player, kPotions);
        player.tap(ingredient(player, kPotions, 4));
        // Left at two different stages, first with a pan and a potion, then while stirring.
        // Neither may change the star total.
        player.goHome();

        enterKitchen(player);
        player.tap("pan_item02");
        addByTap(player, kCrystals, 2);
        goToBottles(player);
        takeBottle(player, 4);
        startStirring(player);
        player.goHome();
        EXPECT_EQ(Star::getTotalStar(), starsBefore);

        // Played in the same process, so anything left from the broken visits would show. The
        // second visit used crystal 2, which stands for pet 5, yet pet 4 alone must be won.
        playPotion(player);
        EXPECT_EQ(Star::getTotalStar(), starsBefore + 3);
    });
    inOwnProcess([] {
        const GamePlayer player;
        EXPECT_EQ(potionPetsWon(), std::vector{kFirstPet});
    });
}

} // namespace
} // namespace vellora::potion
