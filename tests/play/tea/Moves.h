#pragma once

#include "game/tea/P011.h"
#include "play/GamePlayer.h"

namespace vellora::tea {

constexpr P011ChairNo kChairs[] = {kLeftChair, kMiddleChair, kRightChair};

/// From the home map into the party, until the princess and her first guest sit at the table.
void joinParty(GamePlayer& player);
/// From the home map to three stars, and back.
void playTeaParty(GamePlayer& player);

// Looking

/// A node of the layout by its name, or by a stem and two digits; hidden ones too.
Node* part(GamePlayer& player, const std::string& name);
Node* part(GamePlayer& player, const std::string& stem, int number, const std::string& ending = {});
const P011Chair& chair(GamePlayer& player, P011ChairNo chairNo);
Vec2 mouthAt(GamePlayer& player, P011ChairNo chairNo);
Vec2 seatOf(GamePlayer& player, P011ChairNo chairNo);
Node* cupOf(GamePlayer& player, P011ChairNo chairNo);
std::vector<Node*> dessertsOnTable(GamePlayer& player);
int starsEarned(GamePlayer& player);

// Playing. Guests and decorations have their numbers in the lists, from 1.

/// Each raises its list, unless it is up.
void openGuests(GamePlayer& player);
void openDecorations(GamePlayer& player);
void invite(GamePlayer& player, int guest, P011ChairNo chairNo);
void tapDecoration(GamePlayer& player, int number);
/// Carries something of the table to a point, and lets go.
void carry(GamePlayer& player, Node* thing, Vec2 to);
/// Waits until the pot is back in its place.
void pourFor(GamePlayer& player, P011ChairNo chairNo);
void waitUntilFree(GamePlayer& player, P011ChairNo chairNo);
/// A dessert and a cup of tea, to the last sip.
void serve(GamePlayer& player, P011ChairNo chairNo);
/// Presses the next button, once the photo button has made way for it.
void endParty(GamePlayer& player);

} // namespace vellora::tea
