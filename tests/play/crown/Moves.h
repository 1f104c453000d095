#pragma once

#include "game/crown/P007.h"
#include "play/Workshop.h"

namespace vellora::crown {

using namespace kit;

/// The stones that cost no stars; there are as many as the first crown has slots.
constexpr int kFreeStones[] = {0, 1, 3, 4, 6};

/// From the home map into the workshop, until its menu can be touched.
P007& enterWorkshop(GamePlayer& player);

/// Makes a three-star crown, keeps it, and returns to the home map.
void playCrown(GamePlayer& player);

} // namespace vellora::crown
