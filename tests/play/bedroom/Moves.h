#pragma once

#include "play/Wardrobe.h"

namespace vellora::bedroom {

/// From the home map and back: a new bed and the teddy for the room, and a new hairstyle and dress for the princess.
/// All of them are free.
void playBedroom(GamePlayer& player);

} // namespace vellora::bedroom
