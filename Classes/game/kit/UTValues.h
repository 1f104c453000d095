#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

// The kit's small helpers for texts, time, chance and angles.

namespace vellora {

class UTString {
public:
    UTString() = delete;

    static std::string i2s(int n) { return std::to_string(n); }
    static std::string strAddInt(const std::string& prefix, int n, const std::string& separator);
    /// The pieces between the separators, empty ones too.
    static std::vector<std::string> Split(const std::string& text, const std::string& separator);
};

class UTTime {
public:
    UTTime() = delete;

    static int64_t CurrentTimeMillis();
};

class UTRandom {
public:
    UTRandom() = delete;

    /// Both ends are included.
    static int RandomInt(int low, int high);
};

class UTMath {
public:
    UTMath() = delete;

    /// The slope of the line through both points, as an angle of -pi/2 to pi/2.
    static float TwoPointRadian(Vec2 a, Vec2 b);
    /// The direction from b to a, anticlockwise from the x axis, 0 to 2 pi.
    static float TwoPointRadianNormal(Vec2 a, Vec2 b);
};

} // namespace vellora
