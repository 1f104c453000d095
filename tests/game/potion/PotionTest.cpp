/*
 * Checks how a potion is packed into one number and read back, and how an empty category lowers
 * the stars and spoils the result.
 */
#include "game/potion/Potion.h"

#include <gtest/gtest.h>

#include <set>

namespace vellora {
namespace {

TEST(Potion, TravelsAsOneNumber) {
    const Potion brewed{.result = Potion::resultOf({2, 5, 1, 3}), .pan = 3, .stars = 3};
    EXPECT_EQ(reinterpret_cast<intptr_t>(brewed.toArgument()), 3304);

    // 2101 reads as 2 stars, pan 1 and result 01.
    const Potion mishap = Potion::fromArgument(reinterpret_cast<void*>(2101));
    EXPECT_EQ(mishap.creature(), 15);
    EXPECT_EQ(mishap.pan, 1);
    EXPECT_EQ(mishap.stars, 2);
}

TEST(Potion, AMissingCategoryCostsStarsAndMakesAnyOfTheThreeMishaps) {
    EXPECT_EQ(Potion::starsFor({0, 0, 0, 4}), 1);
    EXPECT_EQ(Potion::starsFor({5, 0, 2, 0}), 1);
    EXPECT_EQ(Potion::starsFor({1, 1, 1, 0}), 2);

    std::set<int> creatures;
    // Mishaps vary, so 200 brews make missing one of the three practically impossible.
    for (int brew = 0; brew < 200; ++brew)
        creatures.insert(Potion{.result = Potion::resultOf({5, 5, 0, 5})}.creature());
    EXPECT_EQ(creatures, (std::set{14, 15, 16}));
}

} // namespace
} // namespace vellora
