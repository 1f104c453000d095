#pragma once

#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace vellora {

class Sprite;
class Texture;

namespace ink {
constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
} // namespace ink

/// Red and green above blue and white: a picture in which every flip and turn shows.
Image quartersImage(int width, int height);

Texture* solidTexture(int width, int height, Rgba color);

/// A sprite whose bottom left lies at `corner`.
Sprite* spriteAt(Vec2 corner, Texture* texture);
Sprite* solidSprite(const Rect& place, Rgba color);

/// Saves a picture into the scratch folder, and returns its path.
std::string savePicture(const std::string& name, const Image& image);

/// Whether no channel differs by more than the tolerance.
testing::AssertionResult near(Rgba actual, Rgba expected, int tolerance = 2);

/// A pixel, counted from the bottom left like the world, and the colour it should have.
struct Probe {
    int x;
    int y;
    Rgba color;
};

/// Whether every probe finds a colour near its own.
testing::AssertionResult shows(const Image& image, std::initializer_list<Probe> probes);

/// The box, from the bottom left, around the pixels near a colour; all zero when there are none.
Rect extentOf(const Image& image, Rgba color, int tolerance = 40);

} // namespace vellora
