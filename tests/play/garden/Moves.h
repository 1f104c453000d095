#pragma once

#include "game/garden/P010_001.h"
#include "game/garden/P010_002.h"
#include "play/GamePlayer.h"

namespace vellora::garden {

using Kinds = std::vector<int>;

/// The five packets that cost no stars.
inline const Kinds kFreeKinds{1, 2, 4, 6, 8};

/// A sprite of the layout on the stage, such as "pit" 3.
QVSprite* numbered(GamePlayer& player, const char* name, int number);

// In the garden

/// From the home map, until the talk has gone.
void enterGarden(GamePlayer& player);
/// Where to hold the wand for its head to lie on the node.
Vec2 gripFor(const Node* node);
void takeWand(GamePlayer& player);
/// Sweeps the wand over every weed.
void sweepWeeds(GamePlayer& player);
void waitForSeedList(GamePlayer& player);
/// Drags a packet out of the list, and lets go of it over a pit.
void plant(GamePlayer& player, int kind, int pit);
/// Clears the weeds, and plants the pits from left to right.
void weedAndPlant(GamePlayer& player, const Kinds& kinds);
/// Waves the wand over the bed until every pit has come that far.
void growUntil(GamePlayer& player, P010_001::PitMark mark);
/// The head of the flower that grows in a pit.
Vec2 blossomSpot(GamePlayer& player, int pit);
/// Drags the flower of a pit into the basket.
void pick(GamePlayer& player, int pit);
/// Picks the flowers of these pits, which fills the basket, and waits for the vase.
void pickAndGoOn(GamePlayer& player, const std::vector<int>& pits = {1, 2, 3, 4, 5});
/// The whole of the garden, from the home map.
void reachVase(GamePlayer& player, const Kinds& kinds = kFreeKinds);

// At the vase

/// The flower of that number, wherever it is.
QVSprite* flowerOf(GamePlayer& player, int number);
/// A point at which a finger gets that flower, and none that lies on top.
Vec2 flowerSpot(GamePlayer& player, int number);
/// Drags a flower until its middle is over the layout's node of that name, and waits until it has landed.
void carry(GamePlayer& player, int number, const char* target);
/// Presses next, keeps the bouquet, and waits for the home map.
void finish(GamePlayer& player, const std::string& snapName = {});

/// Grows five different flowers, arranges them for three stars, keeps the bouquet, and returns to the home map.
void playGarden(GamePlayer& player);

} // namespace vellora::garden
