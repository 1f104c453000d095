/*
 * Converts pixels between straight and premultiplied colour, and fills areas row by row. The fill
 * takes a seed from a stack, paints its row to both sides up to a border, then searches the rows
 * above and below that span for further seeds, until the stack is empty.
 */
#include "framework/canvas/QVGraphics.h"

#include <algorithm>
#include <cstdlib>

namespace vellora {

namespace {

template <class Operation>
void combineColorsWithAlpha(Rgba& pixel, Operation operation) {
    const float alpha = static_cast<float>(pixel.a) / 255;
    // Fractions are cut off: 200 at alpha 128 becomes 100, and back again 199. The cap matters
    // when a colour exceeds its alpha: dividing 200 at alpha 100 would give 510.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
        *channel = static_cast<uint8_t>(std::min(operation(static_cast<float>(*channel), alpha), 255.0f));
}

bool isBorder(Rgba pixel, const std::vector<Rgba>& borders, int tolerance) {
    return std::ranges::any_of(borders, [pixel, tolerance](Rgba border) {
        const int distance = std::abs(pixel.r - border.r) + std::abs(pixel.g - border.g) +
                             std::abs(pixel.b - border.b) + std::abs(pixel.a - border.a);
        return distance <= tolerance;
    });
}

} // namespace

void QVGraphics::blendAlpha(Image& image) {
    for (Rgba& pixel : image.pixels())
        combineColorsWithAlpha(pixel, [](float color, float alpha) { return color * alpha; });
    image.setPremultiplied(true);
}

void QVGraphics::unblendAlpha(Image& image) {
    for (Rgba& pixel : image.pixels()) {
        // Alpha 0 would divide by zero, and 255 changes nothing.
        if (pixel.a != 0 && pixel.a != 255)
            combineColorsWithAlpha(pixel, [](float color, float alpha) { return color / alpha; });
    }
    image.setPremultiplied(false);
}

void QVGraphics::fillColor(Image& image, Vec2 seed, Rgba fill, Rgba border, int tolerance) {
    fillColor(image, seed, fill, std::vector{border}, tolerance);
}

void QVGraphics::fillColor(Image& image, Vec2 seed, Rgba fill, const std::vector<Rgba>& borders, int tolerance) {
    if (image.empty())
        return;
    const int lastColumn = image.width() - 1;
    std::vector<Vec2> seeds{{std::clamp(seed.x, 0.0f, static_cast<float>(lastColumn)),
                             std::clamp(seed.y, 0.0f, static_cast<float>(image.height() - 1))}};
    while (!seeds.empty()) {
        const int x = static_cast<int>(seeds.back().x);
        const int y = static_cast<int>(seeds.back().y);
        seeds.pop_back();

        int first = x;
        // In a row of 10 without borders, seed 4 paints 3 to 1 here and 4 to 8 below, leaving
        // columns 0 and 9.
        while (first > 1 && !isBorder(image.at(first - 1, y), borders, tolerance))
            image.at(--first, y) = fill;
        int end = x;
        while (end < lastColumn && !isBorder(image.at(end, y), borders, tolerance))
            image.at(end++, y) = fill;

        searchNewSeed(image, seeds, first, end - 1, y - 1, fill, borders, tolerance);
        searchNewSeed(image, seeds, first, end - 1, y + 1, fill, borders, tolerance);
    }
}

void QVGraphics::searchNewSeed(const Image& image, std::vector<Vec2>& seeds, int firstX, int lastX, int y, Rgba fill,
                               const std::vector<Rgba>& borders, int tolerance) {
    if (y <= 0 || y >= image.height() - 1)
        return;
    bool inRun = false;
    for (int x = firstX; x <= lastX; ++x) {
        // Pixels already in the fill colour are skipped; otherwise neighbouring rows could go on
        // seeding each other.
        const bool fillable = image.at(x, y) != fill && !isBorder(image.at(x, y), borders, tolerance);
        // The seed lies one column past the run: with 3 to 6 fillable and 7 a border, seed 7
        // paints 6 to 3 on its walk to the left.
        if (inRun && !fillable)
            seeds.emplace_back(x, y);
        inRun = fillable;
    }
    if (inRun)
        seeds.emplace_back(lastX, y);
}

} // namespace vellora
