/*
 * Makes pictures, textures and sprites of known colours, and checks drawn pixels against expected
 * ones. Images count their rows from the top while probes and boxes count from the bottom, so
 * `shows` and `extentOf` both turn y over with height - 1 - y. Colours are compared by
 * `difference`, the largest gap in a single channel, alpha included.
 */
#include "rig/Pixels.h"

#include "engine/core/Log.h"
#include "engine/nodes/Sprite.h"
#include "rig/Folders.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace vellora {

namespace {

int difference(Rgba a, Rgba b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

std::string describe(Rgba color) {
    return formatText("(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

} // namespace

Image quartersImage(int width, int height) {
    constexpr Rgba kQuarters[2][2] = {{ink::kRed, ink::kGreen}, {ink::kBlue, ink::kWhite}};
    Image image(width, height);
    // Integer division picks the quarter, and the first half of an odd size gets the extra pixel:
    // of 5 rows, 0 to 2 are the top and 3 and 4 the bottom.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.at(x, y) = kQuarters[2 * y / height][2 * x / width];
    }
    return image;
}

Texture* solidTexture(int width, int height, Rgba color) {
    return Texture::create(Image(width, height, premultiplied(color)));
}

Sprite* spriteAt(Vec2 corner, Texture* texture) {
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(corner);
    return sprite;
}

// Fractions of a pixel are cut off the size: a width of 10.7 makes a texture 10 wide.
Sprite* solidSprite(const Rect& place, Rgba color) {
    return spriteAt(place.origin(), solidTexture(static_cast<int>(place.width), static_cast<int>(place.height), color));
}

std::string savePicture(const std::string& name, const Image& image) {
    const std::string path = scratchFolder() + name;
    // A failed save fails the test without ending it, and the path is returned either way.
    EXPECT_TRUE(image.save(path)) << path;
    return path;
}

testing::AssertionResult near(Rgba actual, Rgba expected, int tolerance) {
    if (difference(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << describe(actual) << " instead of " << describe(expected);
}

testing::AssertionResult shows(const Image& image, std::initializer_list<Probe> probes) {
    // Faults are gathered first, so that one failure lists every wrong probe.
    std::string faults;
    for (const Probe& probe : probes) {
        const testing::AssertionResult result = near(image.at(probe.x, image.height() - 1 - probe.y), probe.color);
        if (!result)
            faults += formatText("\n  at (%d, %d): %s", probe.x, probe.y, result.message());
    }
    return faults.empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << faults;
}

Rect extentOf(const Image& image, Rgba color, int tolerance) {
    // Stays empty until a pixel matches, so that no zero Rect enters the union. In a picture 10
    // high, matches at column 3 of row 9 and column 5 of row 7 lie at (3, 0) and (5, 2), and the
    // box is 3 by 3 from (3, 0).
    std::optional<Rect> extent;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (difference(image.at(x, y), color) > tolerance)
                continue;
            const Rect pixel(Vec2(x, image.height() - 1 - y), {1, 1});
            extent = extent ? extent->united(pixel) : pixel;
        }
    }
    return extent.value_or(Rect());
}

} // namespace vellora
