/*
 * Wraps QVUtils and the sound controller's splitter in short static calls, and adds number joining
 * and a random range.
 */
#include "game/kit/UTValues.h"

#include "common/sound/ZBAudioControllerT.h"
#include "framework/utils/QVUtils.h"

namespace vellora {

std::string UTString::strAddInt(const std::string& prefix, int n, const std::string& separator) {
    return prefix + separator + i2s(n);
}

std::vector<std::string> UTString::Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    ZBAudioControllerT<SoundTemplate>::split(text, separator, pieces);
    return pieces;
}

int64_t UTTime::CurrentTimeMillis() {
    return QVUtils::millisecond();
}

int UTRandom::RandomInt(int low, int high) {
    // The added 1 brings `high` into the draw: 1 to 4 draws from 4 values, starting at 1. Equal or
    // reversed ends give `low` without a draw.
    return high > low ? low + QVUtils::randomInt(high - low + 1) : low;
}

float UTMath::TwoPointRadian(Vec2 a, Vec2 b) {
    return QVUtils::twoPointRadian(a, b);
}

float UTMath::TwoPointRadianNormal(Vec2 a, Vec2 b) {
    return QVUtils::twoPointRadianNormal(a, b);
}

} // namespace vellora
