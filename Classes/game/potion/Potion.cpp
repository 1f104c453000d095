/*
 * Works out what a set of choices brews and packs it into a pointer-sized number for the next
 * scene. `toArgument` and `fromArgument` are inverses as long as the result stays below 100 and
 * the pan below 10.
 */
#include "game/potion/Potion.h"

#include "common/characters/Pet.h"
#include "framework/utils/QVUtils.h"

#include <algorithm>

namespace vellora {

namespace {

constexpr int kPanUnit = 100;
constexpr int kStarUnit = 1000;
constexpr int kStarsByCategoriesUsed[] = {0, 1, 1, 2, 3};

size_t categoriesUsed(const PotionChoices& choices) {
    return static_cast<size_t>(std::ranges::count_if(choices, [](int choice) { return choice > 0; }));
}

} // namespace

int Potion::resultOf(const PotionChoices& choices) {
    if (categoriesUsed(choices) < choices.size())
        return QVUtils::randomInt(kFirstPetResult);
    // Crystal 2 gives 3 + 2 - 1 = 4.
    return kFirstPetResult + choices.front() - 1;
}

int Potion::starsFor(const PotionChoices& choices) {
    return kStarsByCategoriesUsed[categoriesUsed(choices)];
}

Potion Potion::fromArgument(void* argument) {
    const int number = static_cast<int>(reinterpret_cast<intptr_t>(argument));
    // 3204 reads as result 4, pan 2 and 3 stars. A null argument gives zeros throughout.
    return {.result = number % kPanUnit, .pan = number % kStarUnit / kPanUnit, .stars = number / kStarUnit};
}

void* Potion::toArgument() const {
    return reinterpret_cast<void*>(static_cast<intptr_t>(result + pan * kPanUnit + stars * kStarUnit));
}

int Potion::creature() const {
    // Result 4 is a pet and becomes creature 5; result 1 becomes the creature after the first
    // monster.
    return result >= 0 && !makesPet() ? Pet::kFirstMonster + result : result + 1;
}

} // namespace vellora
