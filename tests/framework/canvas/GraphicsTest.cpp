/*
 * Checks QVGraphics on tiny images whose results can be worked out by hand. Alpha is tested pixel
 * by pixel; filling is tested on drawings made of characters, which flooded() turns into pixels,
 * fills and turns back.
 */
#include "framework/canvas/QVGraphics.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

using Rows = std::vector<std::string>;

/// Floods a drawing in which '#' is black, '+' nearly black, '.' white and 'o' the fill.
Rows flooded(Rows rows, Vec2 seed, int tolerance) {
    constexpr Rgba kFill{255, 0, 0, 255};
    Image image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (auto pixel = image.pixels().begin(); const std::string& row : rows) {
        for (const char mark : row)
            *pixel++ = withAlpha(mark == '#' ? kBlack : mark == '+' ? Color{10, 10, 10} : kWhite, 255);
    }
    QVGraphics::fillColor(image, seed, kFill, withAlpha(kBlack, 255), tolerance);
    for (auto pixel = image.pixels().begin(); std::string & row : rows) {
        for (char& mark : row)
            mark = *pixel++ == kFill ? 'o' : mark;
    }
    return rows;
}

TEST(Graphics, AlphaIsBlendedInAndOutByTruncationAndNeverWrapsRound) {
    // Going in, 200 * 128 / 255 is cut to 100; coming out, 100 * 255 / 128 is cut to 199. At alpha
    // 100 a value of 200 would become 510 and is held at 255, and alpha 0 leaves the colour as it
    // was.
    Image image(3, 1, {200, 100, 50, 128});
    QVGraphics::blendAlpha(image);
    EXPECT_EQ(image.at(0, 0), (Rgba{100, 50, 25, 128}));
    image.at(1, 0) = {200, 0, 10, 100};
    image.at(2, 0) = {9, 0, 0, 0};
    QVGraphics::unblendAlpha(image);
    EXPECT_EQ(image.at(0, 0), (Rgba{199, 99, 49, 128}));
    EXPECT_EQ(image.at(1, 0), (Rgba{255, 0, 25, 100}));
    EXPECT_EQ(image.at(2, 0), (Rgba{9, 0, 0, 0}));
}

TEST(Graphics, AFloodGoesRoundCornersAndStopsAtBordersAndTheOuterPixels) {
    const Rows room{"........", "..#..+..", "..#..#..", ".....#..", "........"};
    // '+' is 10 away from black in each of three channels, 30 in sum, so it is a border at
    // tolerance 30 but open at 29, where the fill leaks through to column 6.
    EXPECT_EQ(flooded(room, {1, 1}, 30), (Rows{"........", ".o#oo+..", ".o#oo#..", ".oooo#..", "........"}));
    EXPECT_EQ(flooded(room, {1, 1}, 29), (Rows{"........", ".o#oooo.", ".o#oo#o.", ".oooo#o.", "........"}));
    EXPECT_EQ(flooded(room, {5, 2}, 30), flooded(room, {1, 1}, 30));

    const Rows open(3, "....");
    // A seed outside the image is pulled in, and the fill may then cover outer pixels on the line
    // where it starts: column 0 here, the top row in the next case.
    EXPECT_EQ(flooded(open, {-5, 1}, 0), (Rows{"....", "ooo.", "...."}));
    EXPECT_EQ(flooded(open, {99, -1}, 0), (Rows{".oo.", ".oo.", "...."}));
}

} // namespace
} // namespace vellora
