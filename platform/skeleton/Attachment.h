#pragma once

#include "skeleton/Atlas.h"
#include "skeleton/Placement.h"

#include <array>
#include <vector>

namespace vellora::skeleton {

/// What a slot can show: a picture, or an unseen polygon for hit tests.
///
/// To show another picture in an attachment's place, copy it, give the copy the new `region` and put it in the slot.
struct Attachment {
    enum class Kind { Region, Polygon };

    Kind kind = Kind::Region;
    std::string name;

    Region region;
    Placement placement; ///< Of the picture's centre, in the bone's space.
    Size size;           ///< What the uncut picture is stretched to.

    std::vector<Vec2> outline; ///< A polygon's points, in the bone's space.

    bool isRegion() const { return kind == Kind::Region; }
    /// Where the region's bottom left, bottom right, top right and top left land under the bone's transform.
    std::array<Vec2, 4> corners(const Affine& bone) const;
    /// Whether a polygon, under the bone's transform, contains the point.
    bool contains(const Affine& bone, Vec2 point) const;
};

/// Attachments are shared between the data and the slots that show them.
using SharedAttachment = std::shared_ptr<const Attachment>;

} // namespace vellora::skeleton
