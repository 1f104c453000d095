/*
 * Works through the lists of the wand workshop: choosing, dragging, buying and leaving. A category
 * opens its list in the frame, a piece from it changes one layer of the wand, and the bar counts
 * the changed categories. The checks read the layers by node name and the sparkles by particle
 * systems. Touches are separated by waits, since one that follows too soon is ignored; some tests
 * shorten the waits to catch lists on the move.
 */
#include "Moves.h"
#include "common/rewards/ProgressBar.h"
#include "common/rewards/Star.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/widgets/QVScrollLayer.h"

#include <algorithm>

namespace vellora::wand {
namespace {

using enum P004_001::Category;
using Numbers = std::vector<int>;

int starsOnBar(const GamePlayer& player) {
    return player.game()->getProgressBar()->getStarNum();
}

/// The pieces of a category that the wand shows.
Numbers worn(GamePlayer& player, int category) {
    // Indexed by the category less kHead. The table has four layers, so kSparkle must not be
    // passed; sparkles() covers that one.
    constexpr const char* kLayers[] = {"wandh", "wandb", "wandw", "wandd"};
    Numbers numbers;
    for (int number = 1; number <= 10; ++number) {
        // A piece's node carries its number and one less, so piece 4 is 004_3. Gathering every
        // match also reveals two pieces on one layer, or none.
        if (player.find(formatText("%03d_%d", number, number - 1), player.waitFor(kLayers[category - kHead])))
            numbers.push_back(number);
    }
    return numbers;
}

long sparkles(GamePlayer& player) {
    return std::ranges::count_if(player.waitFor("wand")->getChildren(),
                                 [](Node* child) { return dynamic_cast<ParticleSystem*>(child) != nullptr; });
}

using Workshop = AtBothWidths;
INSTANTIATE_TEST_SUITE_P(, Workshop, kBothWidths, widthName);

TEST_P(Workshop, EachChangedCategoryCountsOnce) {
    GamePlayer player({.width = GetParam()});
    enterWorkshop(player);
    player.snap("wand/plain");
    tapCategory(player, kHead);
    tapPiece(player, kHead, 2);
    player.pullOut(item(player, kHead, 4), wandTip(player));
    EXPECT_EQ(worn(player, kHead), Numbers{2}) << "too soon after the last touch";
    player.wait(0.5f);
    player.pullOut(item(player, kHead, 4), wandTip(player));
    EXPECT_EQ(worn(player, kHead), Numbers{4});
    // One changed category gives no star yet, and without a star there is no next button.
    EXPECT_EQ(starsOnBar(player), 0);
    EXPECT_FALSE(player.find("next"));
    player.wait(0.3f);
    player.snap("wand/heads");

    tapCategory(player, kBody);
    // Dropped far beside the wand, so the body stays as it was, and just one node of that name may
    // remain in the scene.
    player.pullOut(item(player, kBody, 2), wandTip(player) + Vec2(260, -200));
    player.wait(0.5f);
    EXPECT_EQ(worn(player, kBody), Numbers{1});
    EXPECT_EQ(player.findAll([](Node& node) { return node.getName() == "itemImage_02_02"; }).size(), 1u);
    // The piece already on the wand is chosen here. The look does not change, yet the category
    // counts and brings the first star.
    tapPiece(player, kBody, 1);
    EXPECT_EQ(worn(player, kBody), Numbers{1});
    EXPECT_EQ(starsOnBar(player), 1);
    EXPECT_TRUE(player.find("next"));

    tapCategory(player, kHandle);
    tapPiece(player, kHandle, 5);
    tapCategory(player, kDecoration);
    // This tap leaves the wand without a decoration and the bar at 1. Piece 7 then brings the
    // second star.
    tapPiece(player, kDecoration, 1);
    EXPECT_EQ(worn(player, kDecoration), Numbers{});
    EXPECT_EQ(starsOnBar(player), 1);
    tapPiece(player, kDecoration, 7);
    EXPECT_EQ(starsOnBar(player), 2);

    tapCategory(player, kSparkle);
    player.pullOut(item(player, kSparkle, 1), wandTip(player));
    EXPECT_EQ(sparkles(player), 0);
    // Each pair is a tapped item and the sparkles expected after it: 2 puts one on, 1 replaces it,
    // 1 again takes it off, and once more puts it back. The drag above has no such effect.
    for (const auto& [number, expected] : {std::pair{2, 1}, {1, 1}, {1, 0}, {1, 1}}) {
        tapPiece(player, kSparkle, number);
        EXPECT_EQ(sparkles(player), expected);
    }
    EXPECT_EQ(starsOnBar(player), 3);
    player.wait(1);
    player.snap("wand/finished");

    // A second tap on the open category closes its list.
    tapCategory(player, kSparkle);
    EXPECT_FALSE(player.find<QVScrollLayer>(player.waitFor("frame01")));
    player.draw();
    player.tapWhenReady("photo");
    player.wait(1.5f);
    EXPECT_FALSE(player.find("UI"));
    player.snap("wand/snapshot");
    player.pressKey(Key::Back);
    player.waitFor("UI");
}

using WorkshopList = testing::TestWithParam<int>;
// The end of the range is exclusive, hence the + 1 to include kSparkle.
INSTANTIATE_TEST_SUITE_P(, WorkshopList, testing::Range<int>(kHead, kSparkle + 1));

TEST_P(WorkshopList, EveryPieceGoesOnTheWand) {
    constexpr int kStarsInHand = 20;
    // What the priced pieces of each category cost together. The first category leaves 20 - 15 = 5
    // stars, the last 20 - 3 = 17.
    constexpr int kCosts[] = {15, 15, 11, 15, 3};
    const int category = GetParam();
    GamePlayer player({.width = 1024, .stars = kStarsInHand});
    enterWorkshop(player);
    tapCategory(player, category);
    const int count = category == kSparkle ? 5 : 10;
    for (int step = 1; step <= count; ++step) {
        // Starts at 2 and ends at 1: with ten pieces the order is 2, 3, up to 10, then 1. The wand
        // begins with the first piece, so tapping that one at once would show no change.
        const int number = step % count + 1;
        tapPiece(player, category, number);
        // Every third piece has a price: 3, 6 and 9 in a list of ten, only 3 among the five
        // sparkles.
        if (number % 3 == 0)
            player.confirmPurchase();
        if (category == kSparkle)
            EXPECT_EQ(sparkles(player), 1);
        else
            EXPECT_EQ(worn(player, category), Numbers{number});
        player.wait(1);
        player.snap(formatText("wand/items/%d-%02d", category, number));
    }
    EXPECT_EQ(Star::getTotalStar(), kStarsInHand - kCosts[category - kHead]);
}

TEST(WorkshopMishaps, APricedPieceIsOfferedOnlyWhereItCanBeSeen) {
    GamePlayer player;
    enterWorkshop(player);
    tapCategory(player, kHead);
    tapPiece(player, kHead, 3);
    player.tapWhenReady("no");
    player.waitUntil([&] { return !player.find("no"); });
    player.wait(0.6f);

    // Bring the third head just above the list's window.
    const Node* priced = item(player, kHead, 3);
    const Vec2 start = player.spotOf(item(player, kHead, 5)) + Vec2(0, 20);
    player.drag(start, start + Vec2(0, 350), 2);
    player.wait(1);
    const auto* list = player.find<QVScrollLayer>(player.waitFor("frame01"));
    const Vec2 hidden = player.spotOf(priced);
    // Makes sure the piece really lies outside the window, or the missing offer below would prove
    // nothing. The rectangle is in the space of the list's parent, so the point is converted
    // first.
    ASSERT_FALSE(list->getScrollRect().contains(list->getParent()->convertToNodeSpace(hidden)));
    player.tap(hidden);
    player.wait(0.5f);
    EXPECT_FALSE(player.find("no"));
    EXPECT_EQ(worn(player, kHead), Numbers{1});
}

TEST(WorkshopMishaps, ALeavingListStillChangesItsOwnPart) {
    GamePlayer player;
    enterWorkshop(player);
    tapCategory(player, kHead);
    const Vec2 place = player.waitFor("frame01")->getPosition();
    const Node* last = item(player, kHead, 10);
    player.scrollTo(last);
    player.wait(0.5f);
    // Tapped directly, without the wait of tapCategory, so the list of heads is still leaving when
    // its last piece is touched. The head must change and no sparkle appear.
    player.tap("ImageChoiseIma_05");
    player.tap(last);
    EXPECT_EQ(worn(player, kHead), Numbers{10});
    EXPECT_EQ(sparkles(player), 0);

    // Taps follow every 0.42 seconds, shorter than the 0.7 that tapCategory waits, and kBody comes
    // twice in a row. One list must remain, with the frame back in its place.
    for (const int category : {kBody, kBody, kHandle, kHead, kDecoration}) {
        player.wait(0.42f);
        player.tap(formatText("ImageChoiseIma_%02d", category));
    }
    player.wait(1);
    EXPECT_EQ(player.findAll<QVScrollLayer>(player.waitFor("frame01")).size(), 1u);
    EXPECT_NEAR(player.waitFor("frame01")->getPositionX(), place.x, 0.5f);
    tapPiece(player, kDecoration, 2);
    EXPECT_EQ(worn(player, kDecoration), Numbers{2});
}

TEST(WorkshopMishaps, LeavingInMidDragStartsAfreshWithoutTheSlides) {
    GamePlayer player;
    enterWorkshop(player);
    const Node* hat = player.waitFor("hat");
    const float hatX = hat->getPositionX();
    player.tap(hat);
    player.wait(0.5f);
    EXPECT_NEAR(hat->getPositionX(), hatX + 50, 2);
    player.snap("wand/hat");

    tapCategory(player, kHead);
    EXPECT_LT(player.boxOf(*item(player, kHead, 10)).y, 400);
    EXPECT_GT(player.boxOf(*item(player, kHead, 1)).y, 768) << "the list starts from its far end";
    tapPiece(player, kHead, 2);
    // Choosing a piece sends the hat back from the 50 units it had moved.
    EXPECT_NEAR(hat->getPositionX(), hatX, 0.5f);
    player.wait(0.5f);
    const Vec2 start = player.spotOf(item(player, kHead, 4));
    player.press(start);
    player.slideTo(start + Vec2(200, 0));
    player.snap("wand/dragging");
    // Leaves with the piece still held; the finger lifts only afterwards.
    player.pressKey(Key::Back);
    player.lift();

    player.waitForGame(GameNumber::Home);
    enterWorkshop(player);
    EXPECT_EQ(worn(player, kHead), Numbers{1});
    tapCategory(player, kHead);
    // Tapped without the scrolling of tapPiece, so the list must open with this piece within
    // reach.
    player.tap(item(player, kHead, 2));
    EXPECT_EQ(worn(player, kHead), Numbers{2});
    EXPECT_EQ(starsOnBar(player), 0);
}

} // namespace
} // namespace vellora::wand
