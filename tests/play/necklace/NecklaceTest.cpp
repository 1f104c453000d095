#include "Moves.h"

#include "common/characters/PrincessModel.h"
#include "common/menus/LockHelper.h"
#include "common/rewards/ProgressBar.h"
#include "common/rewards/Star.h"
#include "common/saves/AlbumPictures.h"
#include "common/saves/GameManager.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/nodes/QVButton.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/QVScrollLayer.h"
#include "game/album/AtlasDialog.h"
#include "game/necklace/Gem.h"
#include "game/necklace/Necklace.h"
#include "play/Wardrobe.h"
#include "rig/Folders.h"
#include "rig/Pixels.h"

#include <algorithm>

namespace vellora::necklace {
namespace {

using Kinds = std::vector<int>;
using enum NecklaceMenuLayer::Category;

constexpr int kEmerald = 10;
constexpr int kDoubleRope = 3;
constexpr int kShortVine = 5;
constexpr Vec2 kOnTheTable{700, 60};

Kinds kindsOn(const Necklace* strand) {
    Kinds kinds;
    for (const Gem* gem : strand->getGems())
        kinds.push_back(gem->getIndex());
    return kinds;
}

Vec2 spotOn(const Necklace* strand, float angle) {
    return strand->convertToWorldSpace(strand->getConfig().pointAt(angle));
}

Vec2 spotOfGem(const Necklace* strand, size_t index) {
    return strand->getGems().at(index)->getContentRectInWorld().center();
}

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

void dragItem(GamePlayer& player, const P006_Necklace& workshop, int index, Vec2 to) {
    player.scrollTo(itemOf(workshop, index));
    player.wait(0.8f);
    player.pullOut(itemOf(workshop, index), to);
    player.wait(0.8f);
}

void dragGem(GamePlayer& player, Vec2 from, Vec2 to) {
    player.drag(from, to);
    player.wait(1);
}

/// Whether there is green on her chest where the lowest gems of a long necklace lie.
bool wearsEmerald(GamePlayer& player) {
    return bedroom::greenOnPrincess(player, {0, 336}, 16) > 3;
}

void snapAlbum(GamePlayer& player, const std::string& name) {
    player.enterRoom("tujianp");
    player.wait(6);
    player.tap("neckshow02");
    player.waitFor<AtlasDialog>();
    player.wait(1.5f);
    player.snap(name);
    player.pressKey(Key::Back);
    player.wait(1);
    player.goHome();
}

using NecklaceWorkshop = AtBothWidths;
INSTANTIATE_TEST_SUITE_P(, NecklaceWorkshop, kBothWidths, widthName);

TEST_P(NecklaceWorkshop, FiveKindsAndAChangeEarnThreeStarsAndTheAlbumGetsWhatSheMade) {
    GamePlayer player({.width = GetParam()});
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
    dragItem(player, workshop, 15, spotOfGem(large, 1) + Vec2(10, 0));
    EXPECT_EQ(kindsOn(large), (Kinds{kEmerald, 0, 15, 6}));
    EXPECT_EQ(starsOf(workshop), 1);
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
    for (int gem : {3, 3, 9, 1})
        choose(player, gem);
    EXPECT_EQ(kindsOn(workshop.getSmallNecklace()), (Kinds{3, 9, 3}));
    player.wait(1);
    player.snap("necklace/full");

    // Off the middle both ways, so that a flipped or shifted picture shows.
    const Vec2 emerald = spotOfGem(large, 0) + Vec2(3, -3);
    const Rgba emeraldColor = player.pixelAt(emerald);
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
    EXPECT_TRUE(
        near(saved.at(static_cast<int>(inPicture.x), static_cast<int>(size.height - inPicture.y)), emeraldColor, 30));
    EXPECT_EQ(saved.at(0, 0).a, 0);
    EXPECT_EQ(kindsOn(enterWorkshop(player).getLargeNecklace()), Kinds{});
}

TEST_P(NecklaceWorkshop, AfterARestartItIsInTheAlbumAndCanBeWorn) {
    const GamePlayer::Options options{.width = GetParam()};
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
    for (int slot = 1; slot <= PrincessOutfit::kDesignCount; ++slot)
        AlbumPictures::add(AtlasType::LongNecklace, quartersImage(48, 40));
    bedroom::wearOwnWork(player, PrincessMakeupKind::Acc, 1);
    const std::string worn = savedNecklace(1);
    const std::string second = savedNecklace(2);
    playNecklace(player);
    EXPECT_EQ(savedNecklace(1), worn);
    EXPECT_NE(savedNecklace(2), second);
}

TEST_P(NecklaceWorkshop, EveryChainColourAndGemCanBeBoughtAndTried) {
    GamePlayer player({.width = GetParam(), .stars = 40});
    const P006_Necklace& workshop = enterWorkshop(player);
    const int starsBefore = Star::getTotalStar();
    const auto chooseOrBuy = [&](LockCategory category, int index) {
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
            const int color = (style + step) % P006_Necklace::kColorCount;
            choose(player, color);
            EXPECT_EQ(chainOf(workshop),
                      formatText(color ? "diyneck%02d_%02d.png" : "diyneck%02d.png", style + 1, color));
        }
        openCategory(player, kGems);
        for (int kind = style; kind < Gem::kKinds; kind += P006_Necklace::kStyleCount) {
            chooseOrBuy(LockCategory::Gem, kind);
            EXPECT_TRUE(std::ranges::count(player.findAll<Gem>(), kind, &Gem::getIndex)) << kind;
        }
        player.wait(1);
        player.snap(QVUtils::stringAddInt("necklace/item", style + 1, 2));
    }
    EXPECT_EQ(Star::getTotalStar(), starsBefore - 2 * 5 - 5 * 3 - 3 * 5);
}

TEST_P(NecklaceWorkshop, MissesPricesAndLeavingHalfwayChangeNothing) {
    GamePlayer player({.width = GetParam()});
    const P006_Necklace& workshop = enterWorkshop(player);
    const Necklace* large = workshop.getLargeNecklace();
    openCategory(player, kGems);
    dragItem(player, workshop, 0, kOnTheTable);
    dragItem(player, workshop, 0, spotOn(workshop.getSmallNecklace(), 0));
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
    dragGem(player, spotOfGem(large, 0), place + Vec2(0, 40));
    EXPECT_LT(distanceBetween(spotOfGem(large, 0), place), 0.1f);
    dragGem(player, place, spotOn(large, 1.58f));
    EXPECT_EQ(kindsOn(large), (Kinds{3, 1, 0}));

    openCategory(player, kStyles);
    choose(player, kDoubleRope);
    dragGem(player, spotOfGem(large, 1), spotOn(small, 0));
    dragGem(player, spotOfGem(large, 0), kOnTheTable);
    EXPECT_EQ(kindsOn(small), Kinds{1});
    EXPECT_EQ(kindsOn(large), Kinds{0});
    EXPECT_EQ(player.findAll<Gem>().size(), 2U);

    choose(player, kShortVine);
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
        if (dynamic_cast<const ParticleSystem*>(child))
            sparkles += distanceBetween(child->getPosition(), spotOn(workshop.getLargeNecklace(), 0)) < 20;
    }
    EXPECT_EQ(sparkles, 2);
}

TEST(NecklaceMenu, FoldsAwayOutOfReachAndGlidesOnlyOnItsFirstOuting) {
    GamePlayer player;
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
    EXPECT_EQ(workshop.getMenu()->getSelectedItem(), -1);
    EXPECT_EQ(panel->getScale(), 0.25f);

    EXPECT_GT(tapStyles(workshop), 50);
    EXPECT_EQ(panel->getScale(), 1);
    tapStyles(workshop);
    EXPECT_EQ(panel->getScale(), 0.25f);
    EXPECT_EQ(tapStyles(workshop), 0);
    player.goHome();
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
    player.wait(0.7f);
    player.tap(workshop.getNextButton());
    player.tap(itemOf(workshop, 9));
    player.drag(spotOfGem(large, 0), kOnTheTable);
    player.wait(3);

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
    player.press(item);
    player.slideTo(item + Vec2(200, 0));
    // The framework keeps a second finger from the buttons only while it knows of the first.
    QVBase::globalMovingTouchId = QVBase::kNoTouch;
    player.press(player.spotOf(workshop.getNextButton()), 1);
    player.lift(1);
    player.wait(2.2f);
    ASSERT_FALSE(workshop.getMenu());
    EXPECT_FALSE(player.find<Gem>());
    player.slideTo({700, 280}, 0.1f);
    player.lift();
    player.wait(1);
    EXPECT_EQ(kindsOn(workshop.getLargeNecklace()), Kinds{0});
}

TEST_P(NecklaceWorkshop, ASnapshotBringsTheMenuBackOnlyInTheWorkshop) {
    GamePlayer player({.width = GetParam()});
    enterWorkshop(player);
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
