#pragma once

#include "play/GamePlayer.h"

#include <span>

/// The whole castle, room by room.
namespace vellora::tour {

struct Stop {
    const char* name;
    void (*play)(GamePlayer&); ///< From the home map to the best ending, and back.
};

/// Together they play all fourteen games.
std::span<const Stop> stops();

/// From the home map and back: opens and closes every kind of album, none of which may be empty. With a name, each
/// is snapped.
void openEveryAlbum(GamePlayer& player, const std::string& snapName = {});

} // namespace vellora::tour
