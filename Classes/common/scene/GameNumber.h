#pragma once

#include <cstdint>

namespace vellora {

/// The games and screens that the loading screen opens (1 to 16), and the title screen, which registers itself beside
/// them and is shown without the loading screen.
enum class GameNumber {
    Bedroom = 1,
    PotionBrewing = 2,
    PotionDrinking = 3,
    WandDecoration = 4,
    SpellTracing = 5,
    PetHatching = 6,
    Necklace = 7,
    Crown = 8,
    Dress = 9,
    PonyWashing = 10,
    PonyMakeup = 11,
    Garden = 12,
    Vase = 13,
    TeaParty = 14,
    Album = 15,
    Home = 16,
    /// The title screen, to which the home map's menu leads back.
    Title = 17,
};

/// The scene data with which the title screen opens the home map, whose rooms then come in one by one.
constexpr intptr_t kHomeFromTitle = 1;

} // namespace vellora
