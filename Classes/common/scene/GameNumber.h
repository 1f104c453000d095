#pragma once

namespace vellora {

/// The games and screens that the loading screen opens.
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
};

} // namespace vellora
