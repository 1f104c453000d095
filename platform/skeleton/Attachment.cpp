#include "skeleton/Attachment.h"

namespace vellora::skeleton {

std::array<Vec2, 4> Attachment::corners(const Affine& bone) const {
    const Vec2 stretch = size.toVec2() / region.uncutSize.toVec2();
    const Vec2 from = region.cutOff * stretch - size.center();
    const Vec2 to = from + region.size.toVec2() * stretch;
    const Affine transform = bone * Affine::of(placement);
    return {transform.apply(from), transform.apply({to.x, from.y}), transform.apply(to),
            transform.apply({from.x, to.y})};
}

bool Attachment::contains(const Affine& bone, Vec2 point) const {
    if (outline.empty())
        return false;

    // A ray from a point inside crosses the outline an odd number of times.
    bool inside = false;
    Vec2 from = bone.apply(outline.back());
    for (const Vec2& corner : outline) {
        const Vec2 to = bone.apply(corner);
        const bool spansRay = (from.y > point.y) != (to.y > point.y);
        if (spansRay && point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x))
            inside = !inside;
        from = to;
    }
    return inside;
}

} // namespace vellora::skeleton
