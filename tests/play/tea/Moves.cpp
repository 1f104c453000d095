/*
 * Turns touches in the tea room into moves that tests can string together. Parts are looked up by
 * name in the scene on each call, so the room has to be on the stage, which joinParty sees to.
 * Moves that depend on the game wait for its state, and others for a fixed time. Serving a chair
 * builds on carrying and pouring, and a whole party on all of these.
 */
#include "Moves.h"

#include "common/rewards/ProgressBar.h"
#include "framework/utils/QVUtils.h"

namespace vellora::tea {
namespace {

void openList(GamePlayer& player, const char* tab, const char* light) {
    // The light shows that the list is already out, so a repeated call does not touch the tab
    // again.
    if (part(player, light)->isVisible())
        return;
    player.tapWhenReady(tab);
    player.wait(0.3f);
}

} // namespace

Node* part(GamePlayer& player, const std::string& name) {
    return player.game()->getSceneJson()->getSubNode(name);
}

Node* part(GamePlayer& player, const std::string& stem, int number, const std::string& ending) {
    // Numbers are padded to two digits: "cup", 1 and "layer" give "cup01layer".
    return part(player, QVUtils::stringAddInt(stem, number, 2) + ending);
}

const P011Chair& chair(GamePlayer& player, P011ChairNo chairNo) {
    // The cast to a reference throws if another game is on the stage.
    return dynamic_cast<P011&>(*player.game()).getChair(chairNo);
}

Vec2 mouthAt(GamePlayer& player, P011ChairNo chairNo) {
    return chair(player, chairNo).getChara()->getMouthPosition();
}

Vec2 seatOf(GamePlayer& player, P011ChairNo chairNo) {
    return player.spotOf(chair(player, chairNo).getColArea());
}

Node* cupOf(GamePlayer& player, P011ChairNo chairNo) {
    // Chairs count from 0 and the parts on the table from 1.
    return part(player, "cup", chairNo + 1, "layer");
}

// Lowest number first, and empty once nothing is left; callers that take the front need at least
// one dessert.
std::vector<Node*> dessertsOnTable(GamePlayer& player) {
    std::vector<Node*> desserts;
    for (int number = 1; number <= 10; ++number) {
        if (Node* dessert = part(player, "d", number, "layer"); dessert->isVisible())
            desserts.push_back(dessert);
    }
    return desserts;
}

int starsEarned(GamePlayer& player) {
    return player.game()->getProgressBar()->getStarNum();
}

void joinParty(GamePlayer& player) {
    player.enterRoom("eatp");
    player.skipTalk();
    player.wait(0.3f);
}

void openGuests(GamePlayer& player) {
    openList(player, "cha", "chal");
}

void openDecorations(GamePlayer& player) {
    openList(player, "deco", "decol");
    // The first time, the list waits at its end for a moment, and then glides to its start.
    player.wait(0.1f);
}

// The guest has to be in the list, not on a chair. A refusal is not reported, so a test has to
// look at the chair afterwards.
void invite(GamePlayer& player, int guest, P011ChairNo chairNo) {
    openGuests(player);
    player.pullOut(part(player, "guest", guest), seatOf(player, chairNo));
    // The list closes its gap, and may take somebody back.
    player.wait(0.9f);
}

void tapDecoration(GamePlayer& player, int number) {
    openDecorations(player);
    player.scrollTo(part(player, "item", number));
    player.tap(part(player, "item", number));
}

void carry(GamePlayer& player, Node* thing, Vec2 to) {
    // The spot is measured only after this wait, when the thing can be picked up.
    player.waitUntil([thing] { return QVBase::convertToQVBase(thing)->isEnabled(); }, 5);
    player.drag(player.spotOf(thing), to);
}

void pourFor(GamePlayer& player, P011ChairNo chairNo) {
    carry(player, part(player, "pot"), player.spotOf(cupOf(player, chairNo)));
    // Returns once "poty" shows, without waiting for the guest to be free.
    player.waitUntil([&] { return part(player, "poty")->isVisible(); }, 5);
}

void waitUntilFree(GamePlayer& player, P011ChairNo chairNo) {
    // Returns at once if the guest is not busy yet, so it belongs after the touch that keeps the
    // guest busy.
    player.waitUntil([&] { return !chair(player, chairNo).getChara()->getIsBusying(); }, 6);
}

void serve(GamePlayer& player, P011ChairNo chairNo) {
    carry(player, dessertsOnTable(player).front(), mouthAt(player, chairNo));
    // Pouring may overlap with the eating, but the cup is offered only when the guest is free
    // again.
    pourFor(player, chairNo);
    waitUntilFree(player, chairNo);
    carry(player, cupOf(player, chairNo), mouthAt(player, chairNo));
    waitUntilFree(player, chairNo);
}

void endParty(GamePlayer& player) {
    player.wait(0.6f);
    player.tapWhenReady("next");
}

void playTeaParty(GamePlayer& player) {
    constexpr int kCat = 6;
    joinParty(player);
    invite(player, kCat, kLeftChair);
    for (const int freeDecoration : {2, 7, 12})
        tapDecoration(player, freeDecoration);
    // Serving needs somebody on each chair, and only the left one was filled above.
    for (const P011ChairNo chairNo : kChairs)
        serve(player, chairNo);
    endParty(player);
    player.collectRewards();
}

} // namespace vellora::tea
