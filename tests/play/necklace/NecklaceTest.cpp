/*
 * Plays the necklace game from end to end and checks what the strands hold, how many stars come of
 * it, what is saved and what shows on screen. The helpers above the tests turn strand angles and
 * gems into world points, drag things there, and measure gold and green in a drawn frame. World y
 * grows upwards while image rows count from the top, so code that goes from one to the other flips
 * y. Waits stand between steps because gems, menu and princess move over time. A workshop
 * reference holds for one visit, so a test that goes home has to enter again for a new one.
 */
#include "Moves.h"

#include "common/characters/PrincessModel.h"
#include "common/menus/LockHelper.h"
#include "common/menus/TwoDimMenuButton.h"
#include "common/rewards/ProgressBar.h"
#include "common/rewards/Star.h"
#include "common/saves/AlbumPictures.h"
#include "common/saves/GameManager.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/nodes/QVButton.h"
#include "framework/skeleton/QVSkeletonAnimation.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/QVScrollLayer.h"
#include "game/album/AtlasDialog.h"
#include "game/necklace/Gem.h"
#include "game/necklace/Necklace.h"
#include "play/Wardrobe.h"
#include "rig/Folders.h"
#include "rig/Pixels.h"

#include <algorithm>
#include <cmath>

namespace vellora::necklace {
namespace {

using Kinds = std::vector<int>;
using enum NecklaceMenuLayer::Category;

// Places in the menu's lists count from 0, and a gem's getIndex() gives the same number. Chain
// pictures and lock numbers count from 1, so style 3 is drawn from diyneck04.
constexpr int kEmerald = 10;
constexpr int kDoubleRope = 3;
constexpr int kShortVine = 5;
// A point away from the strands, for drops that have to miss.
constexpr Vec2 kOnTheTable{700, 60};

Kinds kindsOn(const Necklace* strand) {
    Kinds kinds;
    for (const Gem* gem : strand->getGems())
        kinds.push_back(gem->getIndex());
    return kinds;
}

// The angle runs along the strand in the order of getGems(): a gem dropped at -1 comes before one
// in the middle at 0, and one dropped at 1 comes after it.
Vec2 spotOn(const Necklace* strand, float angle) {
    return strand->convertToWorldSpace(strand->getConfig().pointAt(angle));
}

// at() throws when the strand has no gem at that index, so a gem that was not strung stops the
// test here and does not yield a wrong point.
Vec2 spotOfGem(const Necklace* strand, size_t index) {
    return strand->getGems().at(index)->getContentRectInWorld().center();
}

// The picture's name tells both style and colour: style 3 in colour 1 is diyneck04_01.png, and
// colour 0 goes without the second number.
std::string chainOf(const P006_Necklace& workshop) {
    return QVUtils::getFileName(workshop.getNecklaceSprite()->getSpriteFileName());
}

int starsOf(const P006_Necklace& workshop) {
    return workshop.getProgressBar()->getStarNum();
}

std::string savedNecklace(int slot) {
    return GameManager::sharedGameManager()->getDiyFilePath(AtlasType::Necklace, slot);
}

AtlasType savedType(int slot) {
    return GameManager::sharedGameManager()->getDiyFileType(AtlasType::Necklace, slot);
}

// The item is looked up again after the wait, so the pull starts from where scrolling has left it.
// The last wait gives the gem time to settle or fly back before the strand is read.
void dragItem(GamePlayer& player, const P006_Necklace& workshop, int index, Vec2 to) {
    player.scrollTo(itemOf(workshop, index));
    player.wait(0.8f);
    player.pullOut(itemOf(workshop, index), to);
    player.wait(0.8f);
}

// For a gem that is already on a strand. It is taken by its place on screen, so the caller works
// out that place just before the call.
void dragGem(GamePlayer& player, Vec2 from, Vec2 to) {
    player.drag(from, to);
    player.wait(1);
}

/// What the princess wears on her chest, as the screen shows it: from her neck down to below her waist.
struct Chest {
    Image screen;
    Vec2 neck;   ///< In pixels from the top left.
    float scale; ///< Pixels to one unit of her drawing.
};

Chest chestOf(GamePlayer& player) {
    constexpr Vec2 kNeck{0, 394};
    constexpr Vec2 kUnitsUp{0, 100};
    const QVSkeletonAnimation* skeleton = player.find<PrincessModel>()->getSkeleton();
    const Vec2 neck = skeleton->convertToWorldSpace(kNeck);
    // Converting two points 100 units apart gives the scale: if they land 50 pixels from each
    // other, a unit is half a pixel. This way it follows whatever size she is shown at.
    const float scale = distanceBetween(neck, skeleton->convertToWorldSpace(kNeck + kUnitsUp)) / kUnitsUp.y;
    Image screen = player.draw();
    // The height is read before the image is moved into the result, since the braces are evaluated
    // from left to right and the neck's y comes after the move.
    const float top = static_cast<float>(screen.height());
    return {std::move(screen), {neck.x, top - neck.y}, scale};
}

/// The gold of a cord, light or dark.
bool isGold(Rgba pixel) {
    // Blue has to lie more than 70 below green, which keeps out white and grey: (200, 150, 60)
    // passes, as 130 is less than 150, while (200, 150, 90) fails with 160.
    return pixel.r > 170 && pixel.g > 110 && pixel.b + 70 < pixel.g;
}

/// The share of an emerald's width that is its green stone: its gold setting is the rest.
constexpr float kEmeraldStone = 0.75f;

/// The width and height in pixels of the green of the emerald within a part of the screen, from its top left.
Size emeraldWithin(const Image& screen, const Rect& part) {
    // The bounds start inside out, so the first green pixel sets all four. If right is still -1 at
    // the end, nothing was green and the size is empty, which wearsEmerald() reads as no emerald.
    int left = screen.width(), right = -1, top = screen.height(), bottom = -1;
    for (int y = static_cast<int>(part.y); y < part.y + part.height; ++y) {
        for (int x = static_cast<int>(part.x); x < part.x + part.width; ++x) {
            if (bedroom::isGreen(screen.at(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // Both end pixels count, hence the 1: green from column 100 to column 108 is 9 wide.
    return right < 0 ? Size() : Size(static_cast<float>(right - left + 1), static_cast<float>(bottom - top + 1));
}

/// The same on her chest, between her arms, where nothing of her own is green.
Size emeraldOn(const Chest& chest) {
    // The box reaches 60 units to either side of the neck and 130 down. At a scale of 0.5 that is
    // 60 pixels wide and 65 high.
    const float across = 60 * chest.scale;
    const float down = 130 * chest.scale;
    return emeraldWithin(chest.screen, {chest.neck.x - across, chest.neck.y, 2 * across, down});
}

/// How far gold goes from a point one way along a line, in steps; a twisted cord shows a pixel of its shadow here and
/// there, which does not part it.
int goldFrom(const Image& screen, int x, int y, int across, int down) {
    int steps = 0;
    // A step is taken when either of the next two pixels is gold, so one dark pixel is bridged and
    // two in a row end the run. With gold, dark, gold, dark, dark ahead the result is 3. The
    // starting pixel is not counted, so callers add 1.
    while (isGold(screen.at(x + (steps + 1) * across, y + (steps + 1) * down)) ||
           isGold(screen.at(x + (steps + 2) * across, y + (steps + 2) * down)))
        ++steps;
    return steps;
}

/// How wide each cord is where it crosses her at so many units below her neck, narrowest first: its narrowest run
/// of gold across, down or aslant.
std::vector<float> cordsAcross(const Chest& chest, float below) {
    const Image& screen = chest.screen;
    const int y = static_cast<int>(chest.neck.y + below * chest.scale);
    const int reach = static_cast<int>(70 * chest.scale);
    std::vector<float> widths;
    for (int x = static_cast<int>(chest.neck.x) - reach; x <= chest.neck.x + reach; ++x) {
        if (!isGold(screen.at(x, y)))
            continue;
        const int run = 1 + goldFrom(screen, x, y, 1, 0);
        const int middle = x + run / 2;
        float width = static_cast<float>(run);
        // A slanting cord looks too wide when measured straight across, so the same spot is also
        // measured down and along both diagonals, and the least wins. A diagonal step is about
        // 1.41 pixels long: a run of 10 across that is 5 steps through on a diagonal counts as
        // about 7.1 wide.
        for (const auto [across, down] : {std::pair(0, 1), std::pair(1, 1), std::pair(1, -1)}) {
            const int through =
                1 + goldFrom(screen, middle, y, across, down) + goldFrom(screen, middle, y, -across, -down);
            width = std::min(width, static_cast<float>(through) *
                                        std::hypot(static_cast<float>(across), static_cast<float>(down)));
        }
        widths.push_back(width);
        // Moves on to the first dark pixel after the run, and the loop's own step then passes the
        // second. goldFrom() stops at two dark pixels, so no gold is skipped and the same cord is
        // not measured twice.
        x += run;
    }
    std::ranges::sort(widths);
    return widths;
}

/// Whether there is an emerald on her chest.
bool wearsEmerald(GamePlayer& player) {
    return emeraldOn(chestOf(player)).width > 0;
}

void snapAlbum(GamePlayer& player, const std::string& name) {
    player.enterRoom("tujianp");
    player.wait(6);
    player.tap("neckshow02");
    player.waitFor<AtlasDialog>();
    player.wait(1.5f);
    player.snap(name);
    // The dialog is closed first and the album left after it, so that the caller's next move
    // starts from the home map.
    player.pressKey(Key::Back);
    player.wait(1);
    player.goHome();
}

using NecklaceWorkshop = AtBothWidths;
INSTANTIATE_TEST_SUITE_P(, NecklaceWorkshop, kBothWidths, widthName);

TEST_P(NecklaceWorkshop, FiveKindsAndAChangeEarnThreeStarsAndTheAlbumGetsWhatSheMade) {
    GamePlayer player({.width = GetParam()});
    // Enters by hand, since enterWorkshop() would skip the talk before it could be pictured.
    player.enterRoom("diyneckp");
    player.wait(2.5f);
    player.snap("necklace/talk");
    player.skipTalk();
    const auto& workshop = *player.waitForGame<P006_Necklace>(GameNumber::Necklace);
    const Necklace* large = workshop.getLargeNecklace();

    openCategory(player, kGems);
    choose(player, 0);
    EXPECT_EQ(starsOf(workshop), 1);
    EXPECT_TRUE(player.find("gemFinger"));
    player.snap("necklace/first-gem");
    dragItem(player, workshop, kEmerald, spotOn(large, -1));
    dragItem(player, workshop, 6, spotOn(large, 1));
    // The strand now holds 10, 0, 6, so gem 1 is the one of kind 0. A drop 10 to its right puts
    // the new gem just after it and before 6.
    dragItem(player, workshop, 15, spotOfGem(large, 1) + Vec2(10, 0));
    EXPECT_EQ(kindsOn(large), (Kinds{kEmerald, 0, 15, 6}));
    EXPECT_EQ(starsOf(workshop), 1);
    // Four different kinds have left the stars at 1, and this fifth brings the second. The chain
    // changed further down brings the third.
    choose(player, 12);
    EXPECT_EQ(kindsOn(large), (Kinds{kEmerald, 0, 15, 12, 6}));
    EXPECT_EQ(starsOf(workshop), 2);
    EXPECT_FALSE(player.find("next") || player.find("gemFinger"));

    openCategory(player, kStyles);
    choose(player, kDoubleRope);
    EXPECT_EQ(starsOf(workshop), 3);
    player.snap("necklace/styles");
    openCategory(player, kColors);
    dragItem(player, workshop, 1, spotOn(large, 0));
    EXPECT_EQ(chainOf(workshop), "diyneck04_01.png");
    player.snap("necklace/colours");
    openCategory(player, kGems);
    // Four clicks, yet the short strand ends up with three gems: the second 3 sits beside the
    // first, 9 goes in between them, and 1 does not land there.
    for (int gem : {3, 3, 9, 1})
        choose(player, gem);
    EXPECT_EQ(kindsOn(workshop.getSmallNecklace()), (Kinds{3, 9, 3}));
    player.wait(1);
    player.snap("necklace/full");

    // Off the middle both ways, so that a flipped or shifted picture shows.
    const Vec2 emerald = spotOfGem(large, 0) + Vec2(3, -3);
    const Rgba emeraldColor = player.pixelAt(emerald);
    // Colour and place are both taken while the necklace still lies in the workshop. The place is
    // kept in the chain picture's own space, so it can be looked up in the saved image, which has
    // the same width.
    const Vec2 inPicture = workshop.getNecklaceSprite()->convertToNodeSpace(emerald);
    const Size size = workshop.getNecklaceSprite()->getContentSize();
    const int starsBefore = Star::getTotalStar();
    goToShow(player);
    player.tap(Vec2(200, 300));
    player.wait(0.4f);
    player.snap("necklace/show");
    player.tapWhenReady("next");
    player.collectRewards(true, "necklace/keep");

    EXPECT_EQ(Star::getTotalStar(), starsBefore + 3);
    EXPECT_EQ(savedType(1), AtlasType::Necklace);
    const Image saved = Image::load(savedNecklace(1));
    ASSERT_EQ(saved.width(), static_cast<int>(size.width));
    // Node space counts y from the bottom and the image from its top row, hence the height minus
    // y. The tolerance of 30 leaves room for slight differences in colour.
    EXPECT_TRUE(
        near(saved.at(static_cast<int>(inPicture.x), static_cast<int>(size.height - inPicture.y)), emeraldColor, 30));
    // The corner lies outside the chain and has to stay see-through, or the necklace would be worn
    // with a box around it.
    EXPECT_EQ(saved.at(0, 0).a, 0);
    // A new visit starts with a bare strand: what was saved is not laid out again.
    EXPECT_EQ(kindsOn(enterWorkshop(player).getLargeNecklace()), Kinds{});
}

TEST_P(NecklaceWorkshop, AfterARestartItIsInTheAlbumAndCanBeWorn) {
    const GamePlayer::Options options{.width = GetParam()};
    // Making and wearing run in separate processes, so the second has nothing from the first's
    // memory and must find the necklace in what was saved.
    inOwnProcess([&] {
        GamePlayer player(options);
        playNecklace(player);
    });
    inOwnProcess([&] {
        GamePlayer player(options);
        EXPECT_EQ(savedType(1), AtlasType::LongNecklace);
        snapAlbum(player, "necklace/album");
        bedroom::wearOwnWork(player, PrincessMakeupKind::Acc, 1, "necklace/worn");
        bedroom::enter(player);
        EXPECT_TRUE(wearsEmerald(player));
    });
}

TEST(NecklaceAlbum, TheSixteenthNecklaceSparesTheOneThatIsWorn) {
    GamePlayer player;
    // Fills all the slots, so that the necklace made below has to push one out. Slot 1 is worn and
    // keeps its path; slot 2 gives way, which shows as a new path.
    for (int slot = 1; slot <= PrincessOutfit::kDesignCount; ++slot)
        AlbumPictures::add(AtlasType::LongNecklace, quartersImage(48, 40));
    bedroom::wearOwnWork(player, PrincessMakeupKind::Acc, 1);
    const std::string worn = savedNecklace(1);
    const std::string second = savedNecklace(2);
    playNecklace(player);
    EXPECT_EQ(savedNecklace(1), worn);
    EXPECT_NE(savedNecklace(2), second);
}

/// A necklace made on one style of chain, and how many cords of it cross her between her shoulders and its gems.
struct MadeStrand {
    const char* name;
    int style;
    int cords;
};

class NecklaceWorn : public testing::TestWithParam<MadeStrand> {};
// A strand crosses the measured line twice, once on either side of her neck. The double rope has
// two strands and so four cords; the short vine has one strand and two cords.
INSTANTIATE_TEST_SUITE_P(, NecklaceWorn,
                         // The gems of a double rope go on its long strand.
                         testing::Values(MadeStrand{"Long", kDoubleRope, 4}, MadeStrand{"Short", kShortVine, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(NecklaceWorn, ReadsAtAGlanceOnHerCollarWhereverSheWearsIt) {
    const std::string name = GetParam().name;
    GamePlayer player;
    enterWorkshop(player);
    openCategory(player, kStyles);
    choose(player, GetParam().style);
    openCategory(player, kGems);
    for (int gem : {kEmerald, 0, 12, 3})
        choose(player, gem);
    goToShow(player);
    player.wait(2);
    player.snap("necklace/worn" + name + "-show");
    player.tapWhenReady("next");
    player.collectRewards();
    bedroom::wearOwnWork(player, PrincessMakeupKind::Acc, 1);
    player.wait(1);
    player.snap("necklace/worn" + name + "-home");

    bedroom::enter(player);
    player.snap("necklace/worn" + name + "-bedroom");
    const Chest chest = chestOf(player);
    const Size stone = emeraldOn(chest);
    // The green is three quarters of the emerald, so 12 pixels for the whole gem means at least 9
    // of green in either direction.
    EXPECT_GE(stone.width / kEmeraldStone, 12);
    EXPECT_GE(stone.height / kEmeraldStone, 12);
    // Thinner than this, a run of gold is the edge of a leaf that the line grazes; a cord so thin goes uncounted.
    constexpr float kThinnestCord = 2;
    const std::vector<float> runs = cordsAcross(chest, 30);
    // Runs such as 1, 4 and 4 count as two cords, because the 1 is under the limit. The widths are
    // printed on failure, to show which run was lost or added.
    EXPECT_EQ(std::ranges::count_if(runs, [](float width) { return width >= kThinnestCord; }), GetParam().cords)
        << testing::PrintToString(runs);

    bedroom::openMenu(player, "makeup");
    bedroom::chooseCategory(player, static_cast<int>(PrincessMakeupKind::Acc));
    QVSprite* icon = bedroom::reachItem(player, PrincessOutfit::kFirstDesign)->getIcon();
    // Going on to a later item shifts the list, so the icon's place is read after this and the
    // wait, not when the icon is found.
    bedroom::reachItem(player, PrincessOutfit::kFirstDesign + 2);
    player.wait(1);
    player.snap("necklace/worn" + name + "-menu");
    const Image screen = player.draw();
    const Rect place = icon->getContentRectInWorld();
    // The icon's rectangle has its y at the bottom edge. On a screen 600 high, an icon at y 100
    // and 80 high starts 420 rows from the top.
    const float top = static_cast<float>(screen.height()) - place.y - place.height;
    // Fitted whole, with the margins of the workshop's picture, its stone came out 5 pixels wide.
    EXPECT_GE(emeraldWithin(screen, {place.x, top, place.width, place.height}).width, 7);
}

TEST_P(NecklaceWorkshop, EveryChainColourAndGemCanBeBoughtAndTried) {
    GamePlayer player({.width = GetParam(), .stars = 40});
    const P006_Necklace& workshop = enterWorkshop(player);
    const int starsBefore = Star::getTotalStar();
    const auto chooseOrBuy = [&](LockCategory category, int index) {
        // Lock numbers are one higher than list places. The status is asked before the tap, so the
        // purchase is confirmed just for an item that had a price when she chose it.
        const bool priced = LockHelper::getItemLockStatus(category, index + 1) == LockStatus::Price;
        choose(player, index);
        if (priced)
            player.confirmPurchase();
    };

    for (int style = 0; style < P006_Necklace::kStyleCount; ++style) {
        openCategory(player, kStyles);
        chooseOrBuy(LockCategory::NecklaceStyle, style);
        openCategory(player, kColors);
        for (int step = 1; step <= P006_Necklace::kColorCount; ++step) {
            // Goes through the colours once, starting after the style's own number and ending on
            // it: style 0 ends in colour 0, style 1 in colour 1. The pictures taken below thus
            // show the chains in different colours.
            const int color = (style + step) % P006_Necklace::kColorCount;
            choose(player, color);
            EXPECT_EQ(chainOf(workshop),
                      formatText(color ? "diyneck%02d_%02d.png" : "diyneck%02d.png", style + 1, color));
        }
        openCategory(player, kGems);
        // Shares the gems out among the styles: style 0 takes kinds 0, kStyleCount, twice
        // kStyleCount and so on, and style 1 starts at 1. Over the outer loop each kind is tried
        // once, without crowding one chain with all of them.
        for (int kind = style; kind < Gem::kKinds; kind += P006_Necklace::kStyleCount) {
            chooseOrBuy(LockCategory::Gem, kind);
            EXPECT_TRUE(std::ranges::count(player.findAll<Gem>(), kind, &Gem::getIndex)) << kind;
        }
        player.wait(1);
        player.snap(QVUtils::stringAddInt("necklace/item", style + 1, 2));
    }
    // The purchases come to 10 + 15 + 15 = 40 stars, as many as the player was given. A new price
    // or another priced item has to be entered here and in the options above.
    EXPECT_EQ(Star::getTotalStar(), starsBefore - 2 * 5 - 5 * 3 - 3 * 5);
}

TEST_P(NecklaceWorkshop, MissesPricesAndLeavingHalfwayChangeNothing) {
    GamePlayer player({.width = GetParam()});
    const P006_Necklace& workshop = enterWorkshop(player);
    const Necklace* large = workshop.getLargeNecklace();
    openCategory(player, kGems);
    dragItem(player, workshop, 0, kOnTheTable);
    // The first chain does not use its short strand, so a drop there misses just as one on the
    // table does.
    dragItem(player, workshop, 0, spotOn(workshop.getSmallNecklace(), 0));
    // This drop does hit, but the gem has a price and she has too few stars. Declining has to
    // leave neither a gem nor a star behind.
    dragItem(player, workshop, 2, spotOn(large, 0));
    player.snap("necklace/too-few-stars");
    player.tapWhenReady("no");
    player.wait(1);
    EXPECT_FALSE(player.find<Gem>());
    EXPECT_EQ(starsOf(workshop), 0);

    openCategory(player, kStyles);
    dragItem(player, workshop, 1, kOnTheTable);
    EXPECT_EQ(chainOf(workshop), "diyneck01.png");
    dragItem(player, workshop, 1, spotOn(large, 0));
    EXPECT_EQ(chainOf(workshop), "diyneck02.png");

    // The back key, with a gem that she has pulled off still in her hand.
    openCategory(player, kGems);
    choose(player, 0);
    player.press(spotOfGem(large, 0));
    player.slideTo(kOnTheTable);
    // She goes home before the finger is lifted, so the lift comes when the workshop is already
    // left. The full round after it shows that the broken-off drag does not upset the next visit.
    player.goHome();
    player.lift();
    EXPECT_EQ(savedNecklace(1), "");
    playNecklace(player);
    EXPECT_NE(savedNecklace(1), "");
}

TEST(NecklaceRules, StrungGemsCanBeNudgedMovedAndThrownAwayAndStillCount) {
    GamePlayer player;
    const P006_Necklace& workshop = enterWorkshop(player);
    const Necklace* small = workshop.getSmallNecklace();
    const Necklace* large = workshop.getLargeNecklace();
    openCategory(player, kGems);
    for (int gem : {0, 1, 3})
        choose(player, gem);
    ASSERT_EQ(kindsOn(large), (Kinds{0, 3, 1}));

    // A second nudge catches the gem on its way back.
    const Vec2 place = spotOfGem(large, 0);
    player.drag(place, place + Vec2(0, 40));
    player.wait(0.2f);
    // The gem is caught wherever it is after 0.2 seconds, so its spot is asked again. It has to
    // return to its first place, not to the one where it was caught.
    dragGem(player, spotOfGem(large, 0), place + Vec2(0, 40));
    EXPECT_LT(distanceBetween(spotOfGem(large, 0), place), 0.1f);
    // Beyond the last gem, so the first one moves to the end: 0, 3, 1 becomes 3, 1, 0.
    dragGem(player, place, spotOn(large, 1.58f));
    EXPECT_EQ(kindsOn(large), (Kinds{3, 1, 0}));

    openCategory(player, kStyles);
    choose(player, kDoubleRope);
    // Starts from 3, 1, 0 on the long strand. Gem 1 moves to the short one and leaves 3, 0; then
    // the 3 at the front is dropped on the table and is gone, which leaves 0 there and two gems in
    // all.
    dragGem(player, spotOfGem(large, 1), spotOn(small, 0));
    dragGem(player, spotOfGem(large, 0), kOnTheTable);
    EXPECT_EQ(kindsOn(small), Kinds{1});
    EXPECT_EQ(kindsOn(large), Kinds{0});
    EXPECT_EQ(player.findAll<Gem>().size(), 2U);

    choose(player, kShortVine);
    // The short vine hides the long strand. Its gem leaves the scene but stays in the strand's own
    // list, so the two checks look in different places.
    EXPECT_EQ(player.findAll<Gem>(), small->getGems());
    EXPECT_EQ(kindsOn(large), Kinds{0});
    openCategory(player, kGems);
    choose(player, 21);
    EXPECT_EQ(starsOf(workshop), 1);
    choose(player, 1);
    EXPECT_EQ(starsOf(workshop), 2);

    const int starsBefore = Star::getTotalStar();
    goToShow(player);
    player.snap("necklace/show-short");
    player.tapWhenReady("next");
    player.collectRewards(true, "necklace/keep-short");
    EXPECT_EQ(Star::getTotalStar(), starsBefore + 2);
    EXPECT_EQ(savedType(1), AtlasType::ShortNecklace);
    snapAlbum(player, "necklace/album-short");
}

TEST(NecklaceRules, AClickedGemSparklesOnItsStrand) {
    GamePlayer player;
    const P006_Necklace& workshop = enterWorkshop(player);
    openCategory(player, kGems);
    for (int gem : {0, 1})
        choose(player, gem);
    int sparkles = 0;
    for (const Node* child : workshop.getChildren()) {
        // A comparison adds 1 or 0. Positions within the workshop are set against a world point,
        // which holds as long as the workshop itself is not shifted or scaled. Both clicks have
        // left a sparkle near the middle.
        if (dynamic_cast<const ParticleSystem*>(child))
            sparkles += distanceBetween(child->getPosition(), spotOn(workshop.getLargeNecklace(), 0)) < 20;
    }
    EXPECT_EQ(sparkles, 2);
}

TEST(NecklaceMenu, FoldsAwayOutOfReachAndGlidesOnlyOnItsFirstOuting) {
    GamePlayer player;
    // Gives the list's height 0.3 seconds after the tap: above 50 it is still gliding in, at 0 it
    // is in place. The same tap opens a folded menu and folds an open one, so the order of the
    // calls below matters.
    const auto tapStyles = [&](const P006_Necklace& workshop) {
        player.tapWhenReady(workshop.getMenu()->getCategoryScroll()->getItem(kStyles)->getContentNode());
        player.wait(0.3f);
        return workshop.getMenu()->getItemScroll()->getPositionY();
    };
    const P006_Necklace& workshop = enterWorkshop(player);
    const Node* panel = workshop.getMenu()->getChildByTag(NecklaceMenuLayer::kItemPanelTag);
    // Between two categories, over the folded list.
    const Vec2 gap = player.spotOf(workshop.getMenu()->getCategoryScroll()->getItem(kColors)->getContentNode());
    player.tap(Vec2(panel->getPositionX(), gap.y + 60));
    player.tap(Vec2(panel->getPositionX(), gap.y - 60));
    player.wait(1);
    // -1 stands for no item chosen: taps where the folded list lies must not reach its items.
    EXPECT_EQ(workshop.getMenu()->getSelectedItem(), -1);
    EXPECT_EQ(panel->getScale(), 0.25f);

    EXPECT_GT(tapStyles(workshop), 50);
    EXPECT_EQ(panel->getScale(), 1);
    tapStyles(workshop);
    EXPECT_EQ(panel->getScale(), 0.25f);
    EXPECT_EQ(tapStyles(workshop), 0);
    player.goHome();
    // The glide is not repeated on a second visit either, so what remembers it outlives the
    // workshop.
    EXPECT_EQ(tapStyles(enterWorkshop(player)), 0);
}

TEST(NecklaceShow, ComesOnceWithTheNecklaceAsItWasAtTheFirstPress) {
    GamePlayer player;
    const P006_Necklace& workshop = enterWorkshop(player);
    const Necklace* large = workshop.getLargeNecklace();
    openCategory(player, kColors);
    choose(player, 2);
    openCategory(player, kGems);
    choose(player, kEmerald);
    // A gem is still flying back when she presses next.
    player.wait(1);
    player.pullOut(itemOf(workshop, 9), kOnTheTable);
    player.tap(workshop.getNextButton());
    player.visitBackground(5);
    // Has to stay shorter than the menu's way out, since itemOf() below still goes through the
    // menu, which is null once the show has begun.
    player.wait(0.7f);
    player.tap(workshop.getNextButton());
    player.tap(itemOf(workshop, 9));
    player.drag(spotOfGem(large, 0), kOnTheTable);
    player.wait(3);

    // The second press must not bring a second princess, and the late tap and drag must not change
    // the strand.
    EXPECT_EQ(player.findAll<PrincessModel>().size(), 1U);
    EXPECT_EQ(kindsOn(large), Kinds{kEmerald});
    EXPECT_TRUE(wearsEmerald(player));
    const int starsBefore = Star::getTotalStar();
    player.tapWhenReady("next");
    player.collectRewards(false);
    EXPECT_EQ(Star::getTotalStar(), starsBefore + 1);
    EXPECT_EQ(savedNecklace(1), "");
}

TEST(NecklaceShow, TakesAwayWhatASecondHandStillHolds) {
    GamePlayer player;
    const P006_Necklace& workshop = enterWorkshop(player);
    openCategory(player, kColors);
    choose(player, 2);
    openCategory(player, kGems);
    choose(player, 0);
    player.wait(1);
    const Vec2 item = player.spotOf(itemOf(workshop, 1));
    // The first finger pulls a gem out and stays down while the second presses next.
    player.press(item);
    player.slideTo(item + Vec2(200, 0));
    // The framework keeps a second finger from the buttons only while it knows of the first.
    QVBase::globalMovingTouchId = QVBase::kNoTouch;
    player.press(player.spotOf(workshop.getNextButton()), 1);
    player.lift(1);
    player.wait(2.2f);
    ASSERT_FALSE(workshop.getMenu());
    // No gem is left as a node, neither the held one nor the strung one, though the strand still
    // lists its own at the end.
    EXPECT_FALSE(player.find<Gem>());
    player.slideTo({700, 280}, 0.1f);
    // Letting go after the show has begun must not string the held gem.
    player.lift();
    player.wait(1);
    EXPECT_EQ(kindsOn(workshop.getLargeNecklace()), Kinds{0});
}

TEST_P(NecklaceWorkshop, ASnapshotBringsTheMenuBackOnlyInTheWorkshop) {
    GamePlayer player({.width = GetParam()});
    enterWorkshop(player);
    // Takes a snapshot, checks that the menu is out of the picture, goes back, and tells whether
    // the menu has returned. It has to return in the workshop, but not in the show, where it was
    // gone before.
    const auto hasMenuAfterSnapshot = [&](const char* name) {
        player.draw();
        player.tapWhenReady("photo");
        player.waitFor("snapshot");
        player.wait(2);
        EXPECT_FALSE(player.find<NecklaceMenuLayer>());
        player.snap(name);
        player.pressKey(Key::Back);
        player.waitFor("home");
        player.wait(1);
        return player.find<NecklaceMenuLayer>() != nullptr;
    };
    openCategory(player, kColors);
    choose(player, 1);
    openCategory(player, kGems);
    choose(player, 0);
    EXPECT_TRUE(hasMenuAfterSnapshot("necklace/snapshot"));
    goToShow(player);
    EXPECT_FALSE(hasMenuAfterSnapshot("necklace/snapshot-show"));
    player.goHome();
    EXPECT_EQ(savedNecklace(1), "");
}

} // namespace
} // namespace vellora::necklace
