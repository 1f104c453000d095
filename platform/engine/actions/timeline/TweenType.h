#pragma once

#include "engine/actions/Easing.h"

namespace vellora {

/// An easing as timelines number it: 0 is linear, and from 1 on each curve has three numbers: in, out and in-out.
struct TweenType {
    /// The easing whose curve is given by control points.
    static constexpr int kCustom = -1;
    static constexpr int kCount = 3 * static_cast<int>(Curve::Bounce) + 1;

    Curve curve = Curve::Linear;
    Ease ease = Ease::In;

    /// Linear for a number that names no easing.
    static constexpr TweenType fromNumber(int number) {
        if (number < 1 || number >= kCount)
            return {};
        return {static_cast<Curve>(1 + (number - 1) / 3), static_cast<Ease>((number - 1) % 3)};
    }
};

} // namespace vellora
