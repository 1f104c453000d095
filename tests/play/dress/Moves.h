#pragma once

#include "game/dress/P008.h"
#include "play/Workshop.h"

namespace vellora::dress {

using namespace kit;

/// The decorations, as the menu lists them.
enum Decoration { kLaceCollar, kPearlCollar, kCapelet, kSash, kOverskirt, kButterflyWings, kFairyWings };

/// From the home map into the workshop, until its menu can be touched.
P008& enterWorkshop(GamePlayer& player);

/// Makes a three-star dress of free items, keeps it, and returns to the home map.
void playDress(GamePlayer& player);

} // namespace vellora::dress
