/*
 * Tests the decoration menu and the furniture it changes. Large kinds such as the bed have one
 * sprite whose picture is swapped, while the small decorations are separate sprites that are shown
 * or hidden independently. Tests choose items or tap the pieces in the room, then look at the
 * sprite's picture, place and visibility and at the saved choice.
 */
#include "common/rewards/Star.h"
#include "engine/storage/Settings.h"
#include "framework/nodes/QVSprite.h"
#include "game/bedroom/DecorMenuLayer.h"
#include "game/bedroom/P001_P002.h"
#include "play/Wardrobe.h"

namespace vellora::bedroom {
namespace {

using Furnishing = AtBothWidths;
INSTANTIATE_TEST_SUITE_P(, Furnishing, kBothWidths, widthName);

// Looks the sprite up at once without waiting, so the room must already be open.
QVSprite* piece(GamePlayer& player, const std::string& name) {
    return player.game()->getSceneJson()->getSubSprite(name);
}

TEST_P(Furnishing, EveryPieceCanBeHad) {
    // Comes to 56 stars, which must be used up exactly by the end.
    constexpr int kPriceOfAll = 5 * (5 + 5) + 3 + 3;
    GamePlayer player({.width = GetParam(), .stars = kPriceOfAll});
    enter(player);
    openMenu(player, "decoration");
    for (int item = 0; item < kRoomItemCount; ++item) {
        // Each picture shows another kind's list.
        for (int step = 1; step <= kRoomKindCount; ++step) {
            // Steps through the kinds once per item but starts one further each time. For item 0
            // the order ends with kind 0, for item 1 with kind 1, so that is the list left open
            // for the picture.
            const auto kind = static_cast<RoomKind>((item + step) % kRoomKindCount);
            chooseCategory(player, static_cast<int>(kind));
            chooseItem(player, item);
            const std::string prefix = DecorMenuItem::getItemPrefix(kind);
            // Item 4 of the decorations is the sprite "d005"; for other kinds the sprite is found
            // by its prefix.
            const QVSprite* sprite = piece(player, kind == RoomKind::Decorate ? formatText("d%03d", item + 1) : prefix);
            EXPECT_TRUE(player.isShown(sprite));
            EXPECT_TRUE(sprite->getSpriteFileName().ends_with(formatText("/%s%02d.png", prefix.c_str(), item + 1)));
        }
        player.snap(formatText("bedroom/furniture%d", item + 1));
    }
    EXPECT_EQ(Star::getTotalStar(), 0);
}

TEST(FurnishingMoves, APricedPieceStaysInTheShopWithoutStars) {
    GamePlayer player;
    enter(player);
    openMenu(player, "decoration");
    // A plain tap, because the shop's offer appears in place of the choice.
    player.tap(reachItem(player, 2));
    player.wait(1);
    player.snap("bedroom/no-stars");
    player.tapWhenReady("no");
    player.wait(1);
    EXPECT_EQ(P001_P002::getSavedDecorationItem(RoomKind::Bed), 0);
    // Declining leaves both the saved bed and the mark in the menu on item 0.
    EXPECT_TRUE(reachItem(player, 0)->getSelectStatus());
    chooseItem(player, 1);
    EXPECT_FALSE(reachItem(player, 0)->getSelectStatus());
    EXPECT_EQ(P001_P002::getSavedDecorationItem(RoomKind::Bed), 1);
}

TEST(FurnishingMoves, PiecesAnswerATapAndEndAsTheyWere) {
    GamePlayer player;
    // Saved before the room is entered, so that the pieces to be tapped are there when it opens.
    for (int index = 0; index < kRoomItemCount; ++index)
        P001_P002::saveSmallDecorationItem(RoomKind::Decorate, index, true);
    P001_P002::saveDecorationItem(RoomKind::Mirror, 3);
    enter(player);

    const std::pair<const char*, Vec2> kSpots[] = {{"bed", {180, 200}},   {"chest", {420, 290}}, {"carpet", {960, 90}},
                                                   {"d002", {1256, 560}}, {"d004", {1134, 160}}, {"d005", {1030, 280}},
                                                   {"d006", {178, 600}}};
    for (const auto& [name, spot] : kSpots) {
        QVSprite* sprite = piece(player, name);
        const Rect before = sprite->getContentRectInWorld();
        player.tap(spot);
        player.wait(0.2f);
        EXPECT_NE(sprite->getContentRectInWorld(), before) << name;
        // The second tap catches the piece while it is moving. If it took that place as its
        // resting place, the piece would end up shifted; 0.1 is the slack allowed.
        player.tap(spot);
        player.wait(2.2f);
        EXPECT_LT(distanceBetween(sprite->getContentRectInWorld().origin(), before.origin()), 0.1f) << name;
    }
    // The carpet answered at x = 960, but its middle is covered by her.
    player.tap(Vec2(683, 90));
    player.frame();
    EXPECT_EQ(piece(player, "carpet")->getNumberOfRunningActions(), 0) << "the princess stands there";

    player.tap("d001");
    player.tap("d003");
    QVSprite* mirror = piece(player, "mirror");
    // Counted before the mirror is tapped. The mirror is hidden during its effect, and once it is
    // back no helper node may be left beside it.
    const int nodes = mirror->getParent()->getChildrenCount();
    player.tap(mirror);
    player.wait(1.1f);
    player.snap("bedroom/lights-and-mirror");
    // The "_s" picture is the lit one.
    EXPECT_TRUE(piece(player, "d001")->getSpriteFileName().ends_with("/decorate01_s.png"));
    EXPECT_FALSE(mirror->isVisible());
    player.wait(1.5f);
    EXPECT_TRUE(mirror->isVisible());
    EXPECT_EQ(mirror->getParent()->getChildrenCount(), nodes);
}

TEST(FurnishingMoves, ALitChandelierIsTakenDownAndComesBackUnlit) {
    constexpr int kChandelier = 2;
    GamePlayer player({.stars = 3});
    enter(player);
    openMenu(player, "decoration");
    chooseCategory(player, static_cast<int>(RoomKind::Decorate));
    chooseItem(player, 0);
    chooseItem(player, kChandelier);
    QVSprite* chandelier = piece(player, "d003");
    const float height = chandelier->getPositionY();
    player.tap(chandelier);
    // Lighting it moves it up by 1 at once, and this shift has to be undone when it is taken down.
    EXPECT_EQ(chandelier->getPositionY(), height + 1);

    // Choosing a decoration that is already up removes it. The sprite is hidden, not deleted, so
    // the pointer fetched above stays usable.
    chooseItem(player, kChandelier);
    EXPECT_FALSE(chandelier->isVisible());
    // The fallback `true` makes sure that `false` was written, not merely that the key is absent.
    EXPECT_FALSE(Settings::instance().getBool("P001_decorate_02", true));
    // Small decorations do not replace one another, so item 0 keeps its mark.
    EXPECT_TRUE(reachItem(player, 0)->getSelectStatus());

    chooseItem(player, kChandelier);
    EXPECT_TRUE(chandelier->isVisible());
    EXPECT_TRUE(chandelier->getSpriteFileName().ends_with("/decorate03.png"));
    // Back at the height from before it was lit; otherwise it would climb by 1 each time.
    EXPECT_EQ(chandelier->getPositionY(), height);
}

} // namespace
} // namespace vellora::bedroom
