#include "common/rewards/Star.h"
#include "common/saves/AlbumPictures.h"
#include "common/saves/GameManager.h"
#include "common/scene/PLoader.h"
#include "engine/storage/Settings.h"
#include "framework/widgets/QVScrollLayer.h"
#include "game/bedroom/MakeupMenuLayer.h"
#include "play/Wardrobe.h"

#include <fstream>

namespace vellora::bedroom {
namespace {

using Kind = PrincessMakeupKind;
using Dressing = AtBothWidths;
INSTANTIATE_TEST_SUITE_P(, Dressing, kBothWidths, widthName);

int worn(Kind kind) {
    return PrincessOutfit::getSavedMakeupItem(kind);
}

void choose(GamePlayer& player, Kind kind) {
    chooseCategory(player, static_cast<int>(kind));
}

void openWardrobe(GamePlayer& player) {
    enter(player);
    openMenu(player, "makeup");
}

/// A point at that height on the princess's middle line.
Vec2 onPrincess(GamePlayer& player, float y) {
    // The room can be shifted sideways, so her x is taken from the scene each time; only the
    // height is the caller's.
    return {player.game()->getSceneJson()->getPositionX(), y};
}

// The wait covers the landing, after which the outfit can be checked.
void dragOut(GamePlayer& player, int index, Vec2 to) {
    player.pullOut(reachItem(player, index), to);
    player.wait(0.8f);
}

TEST_P(Dressing, EveryItemCanBeWorn) {
    // The sum is 93 stars. The purse must end at exactly 0, so a price that is wrong or charged
    // twice is noticed.
    constexpr int kPriceOfAll = 3 * 18 + 24 + 5 + 10;
    GamePlayer player({.width = GetParam(), .stars = kPriceOfAll});
    openWardrobe(player);
    for (const Kind kind : {Kind::Hair, Kind::Crown, Kind::Dress, Kind::Glove, Kind::Cappa, Kind::Acc}) {
        choose(player, kind);
        // Items past the built-in count are places for the player's own works and are left out
        // here.
        for (int item = 0; item < MakeupKindRow::of(kind)->builtInCount; ++item) {
            chooseItem(player, item);
            EXPECT_EQ(worn(kind), item);
            if (item == 3)
                player.snap("bedroom/wardrobe-" + PrincessOutfit::getItemPrefix(kind));
        }
    }
    EXPECT_EQ(Star::getTotalStar(), 0);
}

TEST_P(Dressing, AnItemIsPutOnOnlyWhereItBelongs) {
    GamePlayer player({.width = GetParam()});
    openWardrobe(player);
    // For each kind, a height on her body where letting go misses and one where it lands: a crown
    // dropped at 120 returns to the menu, at 600 it is put on.
    struct Drop {
        Kind kind;
        float missHeight;
        float hitHeight;
    };
    for (const auto [kind, missHeight, hitHeight] :
         {Drop{Kind::Crown, 120, 600}, Drop{Kind::Dress, 640, 200}, Drop{Kind::Glove, 50, 300}}) {
        choose(player, kind);
        const int before = worn(kind);
        dragOut(player, 3, onPrincess(player, missHeight));
        EXPECT_EQ(worn(kind), before);
        // A missed item must not leave its dragged picture on the screen.
        EXPECT_FALSE(player.find("carried"));
        dragOut(player, 3, onPrincess(player, hitHeight));
        EXPECT_EQ(worn(kind), 3);
        EXPECT_TRUE(reachItem(player, 3)->getSelectStatus());
        EXPECT_FALSE(reachItem(player, 0)->getSelectStatus());
    }
    // The last kind in the loop was the glove, and item 3 is worn. Choosing it once more takes it
    // off.
    chooseItem(player, 3);
    EXPECT_EQ(worn(Kind::Glove), PrincessOutfit::kNoItem);
}

TEST(DressingMoves, APricedItemIsBoughtBeforeItLeavesTheMenu) {
    GamePlayer player({.stars = 6});
    openWardrobe(player);
    // Dragging a priced item brings up the offer at once, so she still wears hair 0.
    dragOut(player, 2, onPrincess(player, 600));
    EXPECT_EQ(worn(Kind::Hair), 0);
    player.snap("bedroom/purchase");
    player.confirmPurchase();
    // The purchase also puts the item on, without a second drag. It cost 5 of the 6 stars.
    EXPECT_EQ(worn(Kind::Hair), 2);
    EXPECT_EQ(Star::getTotalStar(), 1);
}

TEST(DressingMoves, RoughHandsLeaveTheMenuWorking) {
    GamePlayer player;
    openWardrobe(player);
    choose(player, Kind::Dress);
    const Vec2 spot = player.spotOf(reachItem(player, 1));
    const Vec2 crowns = player.spotOf(player.findAll<MakeupMenuCategory>()[1]);
    // Leaves the item hanging on the finger; the caller decides how the drag ends. The first short
    // slide to the side pulls it out of the list. The finger then stops 260 to the right of her
    // middle line, where a dress still counts as on her.
    const auto carry = [&] {
        player.press(spot);
        player.slideTo(spot - Vec2(80, 0));
        player.slideTo(onPrincess(player, 250) + Vec2(260, 0));
    };

    // A second finger on another category, during the drag and during the landing.
    carry();
    player.snap("bedroom/carrying");
    // Pointer 1 is a second finger. It touches the crowns' category while the first still holds
    // the dress.
    player.press(crowns, 1);
    player.lift(1);
    player.lift();
    // The dress has been let go but has not landed yet, and the category must not change under it.
    player.tap(crowns);
    player.wait(0.8f);
    EXPECT_EQ(worn(Kind::Dress), 1);
    EXPECT_EQ(player.find<MakeupMenuLayer>()->getSelectedCategory(), static_cast<int>(Kind::Dress));

    carry();
    // Going to the background in mid-drag ends the drag: the carried picture vanishes and the menu
    // takes choices again.
    player.visitBackground(5);
    player.wait(0.8f);
    EXPECT_FALSE(player.find("carried"));
    chooseItem(player, 3);
    EXPECT_EQ(worn(Kind::Dress), 3);

    carry();
    // Leaves the room with an item still on the finger; lifting it afterwards must not disturb the
    // way home.
    player.pressKey(Key::Back);
    player.lift();
    player.reachHomeMap();
}

TEST(DressingMoves, EachLongListSlidesPastOnce) {
    GamePlayer player;
    openWardrobe(player);
    const auto slides = [&](Kind kind) {
        player.tap(player.findAll<MakeupMenuCategory>()[static_cast<size_t>(kind)]);
        // The list is locked while it slides by, so a disabled scroll right after the tap is the
        // sign of a slide. The wait then lets it finish before the next tap.
        const bool slid = !player.find<MakeupMenuLayer>()->getItemScroll()->isEnabled();
        player.wait(2);
        return slid;
    };
    EXPECT_TRUE(slides(Kind::Crown));
    // The glove list is too short to need a slide, and the crowns do not slide a second time.
    EXPECT_FALSE(slides(Kind::Glove));
    EXPECT_FALSE(slides(Kind::Crown));
}

using EmptyPlace = testing::TestWithParam<std::pair<Kind, GameNumber>>;
INSTANTIATE_TEST_SUITE_P(, EmptyPlace,
                         testing::Values(std::pair(Kind::Crown, GameNumber::Crown),
                                         std::pair(Kind::Dress, GameNumber::Dress),
                                         std::pair(Kind::Acc, GameNumber::Necklace)),
                         [](const auto& each) { return PrincessOutfit::getItemPrefix(each.param.first); });

TEST_P(EmptyPlace, LeadsToItsWorkshop) {
    const auto [kind, workshop] = GetParam();
    // The lambdas that set and read the flag capture nothing, so it must be static, and it is
    // reset because the test body runs once per kind.
    static bool s_opened;
    s_opened = false;
    const PLoader::StandIn standIn(workshop, [](void*) {
        s_opened = true;
        return Scene::create();
    });
    GamePlayer player({.width = 1024, .locale = kind == Kind::Acc ? "zh" : "en"});
    openWardrobe(player);
    choose(player, kind);
    EXPECT_EQ(player.findAll<MakeupMenuItem>().size(), 25U);
    // Item 10 is the first empty place. Dragging it offers the workshop, and declining must leave
    // the outfit as it was.
    dragOut(player, 10, onPrincess(player, 400));
    player.snap("bedroom/workshop-tip-" + PrincessOutfit::getItemPrefix(kind));
    player.tapWhenReady("no");
    player.wait(1);
    EXPECT_EQ(worn(kind), 0);
    // The last of the 25 places is reached by a tap instead, and this time the offer is accepted.
    player.tapWhenReady(reachItem(player, 24));
    player.tapWhenReady("yes");
    player.waitUntil([] { return s_opened; });
}

TEST(OwnWorks, SavedCrownsFillTheirPlacesAndAreNewUntilWorn) {
    GamePlayer player;
    const Image crown = Image::load("game/03_minigame/P002/ui/icon/crown/007.png");
    for (int count = 0; count < 7; ++count)
        ASSERT_TRUE(AlbumPictures::add(AtlasType::Crown, crown));
    wearOwnWork(player, Kind::Crown, 6, "bedroom/own-crown");
    // With `true` as the fallback a missing key would fail here, so `false` must really have been
    // saved for the crown not yet worn.
    EXPECT_FALSE(Settings::instance().getBool("P001_diy_crown_15", true));
    EXPECT_TRUE(Settings::instance().getBool("P001_diy_crown_16"));

    // A picture that cannot be read is an empty place.
    const std::string file = GameManager::sharedGameManager()->getDiyFilePath(AtlasType::Crown, 1);
    std::ofstream(file) << "not a picture";
    openWardrobe(player);
    choose(player, Kind::Crown);
    // Seven saved crowns fill places 10 to 16. Item 10 has just lost its picture, and from 17 on
    // nothing was made.
    for (MakeupMenuItem* item : player.findAll<MakeupMenuItem>())
        EXPECT_EQ(item->isAvailable(), item->getIndex() != 10 && item->getIndex() < 17) << item->getIndex();
}

} // namespace
} // namespace vellora::bedroom
