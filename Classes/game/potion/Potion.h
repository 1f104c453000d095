#pragma once

#include <array>

namespace vellora {

/// The ingredient chosen in each category, from 1; 0 is none. The crystal comes first.
using PotionChoices = std::array<int, 4>;

/// What the brewing scene hands to the spell scene, as one number in the place of a pointer.
struct Potion {
    /// The results below this one are the two monsters and the witch.
    static constexpr int kFirstPetResult = 3;

    int result = 0;
    int pan = 0;
    int stars = 0;

    /// With every category used, the pet of the crystal; otherwise a mishap at random.
    static int resultOf(const PotionChoices& choices);
    static int starsFor(const PotionChoices& choices);

    static Potion fromArgument(void* argument);
    void* toArgument() const;

    bool makesPet() const { return result >= kFirstPetResult; }
    /// The creature's number for `Pet::create`.
    int creature() const;
};

} // namespace vellora
