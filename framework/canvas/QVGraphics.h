#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

#include <vector>

namespace vellora {

/// Work on the pixels of an image. Coordinates are columns and rows, and must lie inside it unless said otherwise.
class QVGraphics {
public:
    QVGraphics() = delete;

    /// Scales every colour by its alpha.
    static void blendAlpha(Image& image);
    /// The reverse, up to 255; wholly transparent pixels stay as they are.
    static void unblendAlpha(Image& image);

    static Rgba getImagePointColor(const Image& image, int x, int y) { return image.at(x, y); }
    static void getImagePointColor(const Image& image, int x, int y, Rgba& color) { color = image.at(x, y); }
    static void setImagePointColor(Image& image, int x, int y, Rgba color) { image.at(x, y) = color; }

    /// Floods from the seed, which is moved into the image if need be, up to the pixels whose four channels differ
    /// from a border colour by at most `tolerance` in all. The flood does not spread to the outer rows and columns.
    static void fillColor(Image& image, Vec2 seed, Rgba fill, const std::vector<Rgba>& borders, int tolerance);
    static void fillColor(Image& image, Vec2 seed, Rgba fill, Rgba border, int tolerance);
    /// Adds a seed at the end of each run of fillable pixels between two columns of a row.
    static void searchNewSeed(const Image& image, std::vector<Vec2>& seeds, int firstX, int lastX, int y, Rgba fill,
                              const std::vector<Rgba>& borders, int tolerance);
};

} // namespace vellora
