/*
 * Plays the pet game for the tests: picks the four parts of a pet, reads its wishes from the
 * bubble and feeds it what it asks for. Lists come in one after another, so a move on an item
 * first waits for its list to be at rest. A wish with a price is bought before it is fed, and a
 * round she can't afford is begun again from home.
 */
#include "Moves.h"

#include "common/characters/Pet.h"
#include "common/menus/LockHelper.h"
#include "common/rewards/Star.h"
#include "framework/nodes/QVButton.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/QVScrollLayer.h"

namespace vellora::pet {
namespace {

LockCategory lockOf(std::string_view list) {
    return list == kPotions ? LockCategory::MagicPotion : LockCategory::MagicFood;
}

/// False when the wish is too dear.
bool grantWish(GamePlayer& player, const char* list) {
    const int wish = wishFrom(player, list);
    if (isPriced(list, wish)) {
        if (Star::getTotalStar() < LockHelper::getItemPrice(lockOf(list), wish))
            return false;
        player.tap(reach(player, list, wish));
        player.confirmPurchase();
    }
    feed(player, list, wish);
    return true;
}

} // namespace

void enterNursery(GamePlayer& player) {
    player.enterRoom("petp");
    player.skipTalk();
    waitForList(player, kEars);
}

void waitForList(GamePlayer& player, const char* list) {
    const auto* shown = dynamic_cast<QVScrollLayer*>(player.waitFor(list));
    // Being found is not enough: the panel may still be moving, and a list that is not enabled
    // would miss the tap.
    player.waitUntil([&] { return shown->getParent()->getNumberOfRunningActions() == 0 && shown->isEnabled(); });
}

Node* reach(GamePlayer& player, const char* list, int number) {
    waitForList(player, list);
    Node* item = player.find(QVUtils::stringAddInt(list, number, 2), player.find(list));
    player.scrollTo(item);
    return item;
}

Vec2 petSpot(GamePlayer& player) {
    return player.spotOf(player.find<Pet>());
}

Node* stepButton(const GamePlayer& player) {
    return player.game()->getSceneJson()->getSubNode("next");
}

void choosePart(GamePlayer& player, const char* list, int number) {
    player.tap(reach(player, list, number));
    player.tapWhenReady(stepButton(player));
}

void hatch(GamePlayer& player, int number) {
    // The order of kPartLists has to match the game's, since the step button leads from one list
    // to the next.
    for (const char* list : kPartLists)
        choosePart(player, list, number);
}

int wishFrom(GamePlayer& player, const char* list) {
    waitForList(player, list);
    const std::string& picture = dynamic_cast<QVSprite*>(player.waitFor("parts"))->getSpriteFileName();
    // Takes the two digits before the last dot: from a name ending in 07.png it reads "07.png",
    // and stoi stops at the dot with 7.
    return std::stoi(picture.substr(picture.rfind('.') - 2));
}

bool isPriced(const char* list, int number) {
    // An item counts as priced until it is bought, so one bought in an abandoned round is not paid
    // for again.
    return LockHelper::getItemPrice(lockOf(list), number) > 0 &&
           !LockHelper::isItemPurchased(LockHelper::getKeyForItem(lockOf(list), number));
}

void feed(GamePlayer& player, const char* list, int number) {
    player.pullOut(reach(player, list, number), petSpot(player));
}

Node* waitForEnd(GamePlayer& player) {
    Node* next = player.game()->getNextButton();
    player.waitUntil([&] { return GamePlayer::isShown(next); });
    // The camera has to make way first.
    player.wait(0.6f);
    return next;
}

void playPet(GamePlayer& player) {
    for (;;) {
        enterNursery(player);
        hatch(player, 1);
        if (grantWish(player, kPotions) && grantWish(player, kFoods))
            break;
        player.goHome();
    }
    player.tapWhenReady(waitForEnd(player));
    player.collectRewards();
}

} // namespace vellora::pet
