/*
 * Draws a picture as a grid of up to nine quads, so that its edges keep their size while the
 * middle stretches. Drawing picks the middle rectangle, cuts each axis separately into three
 * spans, and pairs every span of the picture with the matching span of the node. The cuts are
 * worked out anew on each draw, so insets, content size and slicing can be changed in any order
 * once a texture is set.
 */
#include "engine/nodes/NineSliceSprite.h"

#include "engine/render/ProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <array>

namespace vellora {

namespace {

constexpr size_t kSlices = 3;

/// The edges of the slices along one axis.
struct Cuts {
    std::array<float, kSlices + 1> picture; ///< shares of the picture
    std::array<float, kSlices + 1> shown;   ///< units of the node
};

// A picture 30 long with caps of 10, shown at 100, is cut at shares 0, 1/3, 2/3, 1 and at units 0,
// 10, 90, 100. Shown at 10, the caps halve and the units are 0, 5, 5, 10, which leaves the middle
// empty. `shownLength` must be above 0, which `draw` checks first; caps of 0 then never reach the
// division.
Cuts cut(float pictureLength, float firstCap, float lastCap, float shownLength) {
    firstCap = std::clamp(firstCap, 0.0f, pictureLength);
    // The last cap gets only what the first one leaves, so the cuts never run backwards.
    lastCap = std::clamp(lastCap, 0.0f, pictureLength - firstCap);
    // Caps that do not fit shrink rather than overlap.
    const float fit = firstCap + lastCap > shownLength ? shownLength / (firstCap + lastCap) : 1;
    return {{0, firstCap / pictureLength, 1 - lastCap / pictureLength, 1},
            {0, firstCap * fit, shownLength - lastCap * fit, shownLength}};
}

bool hasArea(Size size) {
    return size.width > 0 && size.height > 0;
}

} // namespace

NineSliceSprite* NineSliceSprite::create() {
    return make<NineSliceSprite>();
}

NineSliceSprite* NineSliceSprite::create(const std::string& file) {
    NineSliceSprite* sprite = create();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

NineSliceSprite* NineSliceSprite::createWithTexture(Texture* texture, const Rect& capInsets) {
    NineSliceSprite* sprite = create();
    sprite->setCapInsets(capInsets);
    return sprite->initWithTexture(texture) ? sprite : nullptr;
}

NineSliceSprite::NineSliceSprite() {
    setAnchorPoint(kAnchorMiddle);
}

bool NineSliceSprite::initWithFile(const std::string& file, const Rect& rect) {
    return initWithTexture(Director::instance().textures().load(file), rect);
}

bool NineSliceSprite::initWithTexture(Texture* texture, const Rect& rect) {
    if (!texture)
        return false;
    m_region = hasArea(rect.size()) ? TextureRegion{texture, rect} : TextureRegion::whole(texture);
    m_blend = texture->naturalBlend();
    // Replaces any size set before, so a stretched size has to be set after the picture.
    setContentSize(getOriginalSize());
    return true;
}

Size NineSliceSprite::getOriginalSize() const {
    return m_region.rect.size();
}

// Grey is held as the node's program and not as a flag: setting another program ends it, and
// turning it off clears whatever program was set.
void NineSliceSprite::setGray(bool gray) {
    setProgram(gray ? ProgramState::create(Program::gray()) : nullptr);
}

bool NineSliceSprite::isGray() const {
    return getProgram() && getProgram()->program() == Program::gray();
}

void NineSliceSprite::draw(Renderer& renderer, const Mat4& transform) {
    const Size size = getContentSize();
    if (!getTexture() || !hasArea(size))
        return;

    const Size picture = getOriginalSize();
    // Without slicing the middle is the whole picture and all caps are 0, so only the centre cell
    // has an area and one quad is drawn.
    Rect middle({0, 0}, picture);
    if (m_slicing) {
        const Size third = picture * (1.0f / kSlices);
        middle = hasArea(m_middle.size()) ? m_middle : Rect(third.toVec2(), third);
    }
    const Cuts across = cut(picture.width, middle.x, picture.width - middle.maxX(), size.width);
    // Insets count down from the picture's top but rows go upwards, so the bottom cap comes first.
    // In a picture 30 high, a middle from 5 to 20 gives a bottom cap of 10 and a top cap of 5.
    const Cuts up = cut(picture.height, picture.height - middle.maxY(), middle.y, size.height);
    const auto cell = [](const auto& xs, const auto& ys, size_t column, size_t row) {
        return Rect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
    };

    const Rgba color = getTexture()->tint(getDisplayedColor(), getDisplayedOpacity());
    std::array<Quad, kSlices * kSlices> quads;
    size_t count = 0;
    for (size_t row = 0; row < kSlices; ++row) {
        for (size_t column = 0; column < kSlices; ++column) {
            // Caps of 0 or a squeezed middle leave empty cells; these are skipped, and `count`
            // tells how many quads were filled.
            const Rect place = cell(across.shown, up.shown, column, row);
            if (hasArea(place.size()))
                quads[count++] = m_region.quad(place, cell(across.picture, up.picture, column, row), color);
        }
    }
    renderer.addQuads(getGlobalZOrder(), {getTexture(), m_blend, getProgram()}, {quads.data(), count}, transform);
}

} // namespace vellora
