#pragma once

namespace vellora {

/// The shape of an easing curve.
enum class Curve { Linear, Sine, Quadratic, Cubic, Quartic, Quintic, Exponential, Circle, Elastic, Back, Bounce };

/// The end at which a curve shows: the start, the finish, or both.
enum class Ease { In, Out, InOut };

/// The eased value of `progress`; exactly 0 at 0 and 1 at 1.
float easeProgress(Curve curve, Ease ease, float progress);

/// The same for a power curve: in is progress to the power of `rate`, out to the power of 1 / `rate`.
float easeProgressByRate(float rate, Ease ease, float progress);

} // namespace vellora
