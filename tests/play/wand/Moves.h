#pragma once

#include "game/wand/P004_001.h"
#include "play/GamePlayer.h"

namespace vellora::wand {

/// From wherever the game is, until the workshop's panel has come in.
void enterWorkshop(GamePlayer& player);
/// Taps a category, and waits until the frame is at rest.
void tapCategory(GamePlayer& player, int category);
/// An item of the open list.
Node* item(GamePlayer& player, int category, int number);
/// Scrolls to an item of the open list, and taps it.
void tapPiece(GamePlayer& player, int category, int number);
/// Changes the first so many categories to their second piece.
void decorate(GamePlayer& player, int categories);
void pressNext(GamePlayer& player);
/// Presses Next in the workshop, and waits until the wand can be taken.
void goToTerrace(GamePlayer& player);

/// The pattern in the sky, 1 to 3.
int patternOf(const GamePlayer& player);
/// The world position of one of its points, and of the wand's tip.
Vec2 pointAt(GamePlayer& player, int number);
Vec2 wandTip(GamePlayer& player);

/// A finger that holds the wand by its shaft.
class Hand {
public:
    /// The tip strays from the straight way by up to `tremble`.
    explicit Hand(GamePlayer& player, float tremble = 0);
    void moveTipTo(Vec2 world);
    void trace(int firstPoint, int lastPoint);
    void letGo() { m_player.lift(); }

private:
    GamePlayer& m_player;
    float m_tremble;
    Vec2 m_tip;
};

/// Traces the whole pattern, and gives the number of the pet that comes.
int summon(GamePlayer& player, float tremble = 0);

/// Both games, for three stars and a pet in the album.
void playWand(GamePlayer& player);

} // namespace vellora::wand
