/*
 * Plays the bedroom through its buttons and reads the result from the princess. Nothing is stored
 * here: each move looks up the menu and its buttons afresh, so a menu has to be open before a
 * category or an item is chosen. The menu moves end in waitUntilAtRest, which lets the next one
 * follow directly.
 */
#include "play/Wardrobe.h"

#include "common/characters/PrincessModel.h"
#include "common/menus/LockHelper.h"
#include "common/menus/TwoDimMenuLayer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/widgets/QVScrollLayer.h"

namespace vellora::bedroom {
namespace {

/// Longer than a menu ignores taps after one on an item.
constexpr float kBetweenItems = 0.75f;

// Categories and items are numbered separately, so the type is needed as well as the index. It
// relies on giveUp not returning.
template <class Button>
Button* buttonAt(GamePlayer& player, int index) {
    for (Button* button : player.findAll<Button>()) {
        if (button->getIndex() == index)
            return button;
    }
    player.giveUp("the menu has no button " + std::to_string(index));
}

void waitUntilAtRest(GamePlayer& player) {
    // Lets the last tap take effect first; otherwise the rest from before it could pass for the
    // rest after it.
    player.frame();
    player.waitUntil([&] {
        const std::vector<TwoDimMenuLayer*> menus = player.findAll<TwoDimMenuLayer>();
        // While one menu replaces another there may be two, or none, so exactly one has to be
        // there before its list is looked at.
        return menus.size() == 1 && menus[0]->getNumberOfRunningActions() == 0 &&
               menus[0]->getItemScroll()->isEnabled() &&
               player.game()->getSceneJson()->getNumberOfRunningActions() == 0;
    });
}

} // namespace

PBase* enter(GamePlayer& player) {
    PBase* room = player.enterRoom("princep");
    player.skipTalk();
    player.waitFor("makeup");
    player.wait(1.5f);
    return room;
}

void openMenu(GamePlayer& player, std::string_view button) {
    player.tapWhenReady(button);
    player.wait(0.6f);
    waitUntilAtRest(player);
}

void chooseCategory(GamePlayer& player, int category) {
    player.tapWhenReady(buttonAt<TwoDimMenuCategory>(player, category));
    waitUntilAtRest(player);
}

TwoDimMenuItem* reachItem(GamePlayer& player, int index) {
    TwoDimMenuItem* item = buttonAt<TwoDimMenuItem>(player, index);
    player.scrollTo(item);
    return item;
}

void chooseItem(GamePlayer& player, int index) {
    TwoDimMenuItem* item = reachItem(player, index);
    // Read before the tap, as a purchase can change the item; the pointer is not used after the
    // tap either.
    const bool priced = item->getUserString() == LockHelper::kPrice;
    player.tapWhenReady(item);
    if (priced) {
        player.wait(kBetweenItems);
        player.confirmPurchase();
    }
    player.wait(kBetweenItems);
    waitUntilAtRest(player);
}

void wearOwnWork(GamePlayer& player, PrincessMakeupKind kind, int slot, const std::string& snapName) {
    // Slots count from 1: slot 1 is kFirstDesign itself, and slot 3 is kFirstDesign + 2.
    const int index = PrincessOutfit::kFirstDesign + slot - 1;
    enter(player);
    openMenu(player, "makeup");
    chooseCategory(player, static_cast<int>(kind));
    chooseItem(player, index);
    if (PrincessOutfit::getSavedMakeupItem(kind) != index)
        player.giveUp("the princess did not put on her own work " + std::to_string(slot));
    if (!snapName.empty()) {
        player.wait(2);
        player.snap(snapName);
    }
    player.goHome();
}

void expectWorn(GamePlayer& player, int hairstyle, int dress) {
    QVSkeletonAnimation* skeleton = player.waitFor<PrincessModel>()->getSkeleton();
    const skeleton::Skin* hair = skeleton->getPose().skin();
    ASSERT_TRUE(hair);
    // Hairstyles count from 0 and skins from 1, so hairstyle 4 has to wear "hair05".
    EXPECT_EQ(hair->name, formatText("hair%02d", hairstyle + 1));
    // The skirt is the dress's last part.
    const auto& skirt = skeleton->findSlot("dress08")->attachment;
    ASSERT_TRUE(skirt);
    // Compares the texture object itself with the one in the cache. Parts count from 0 here, so
    // part 7 belongs to the slot "dress08".
    EXPECT_EQ(skirt->region.texture.get(), Director::instance().textures().find(
                                               PrincessModel::getMakeupFileName(PrincessMakeupKind::Dress, dress, 7)));
}

bool isGreen(Rgba pixel) {
    // With red 100 and blue 120, green has to be above 150; exactly 150 does not count.
    return pixel.g > pixel.r + 50 && pixel.g > pixel.b + 30;
}

int greenOnPrincess(GamePlayer& player, Vec2 aboveFeet, int reach) {
    const Vec2 spot = player.find<PrincessModel>()->getSkeleton()->convertToWorldSpace(aboveFeet);
    const Image screen = player.draw();
    int green = 0;
    for (int down = -reach; down <= reach; ++down) {
        for (int across = -reach; across <= reach; ++across) {
            // World points count upwards from the bottom and image rows downwards from the top: on
            // a screen 768 high, a spot at y 300 is row 468. A reach of 10 covers 21 by 21 pixels,
            // so the result is at most 441.
            const Rgba pixel =
                screen.at(static_cast<int>(spot.x) + across, screen.height() - static_cast<int>(spot.y) + down);
            green += isGreen(pixel);
        }
    }
    return green;
}

} // namespace vellora::bedroom
