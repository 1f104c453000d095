#pragma once

// What the wand's workshop and the terrace have in common.

namespace vellora {

class QVLayerJson;

namespace wand {

/// Of the particles that lie over everything else in their parent.
inline constexpr int kMagicZ = 2000;

/// Turns the layout's "clock" for ever.
void windClock(QVLayerJson& layout);
/// Lets the layout's two bottles bubble.
void uncorkBottles(QVLayerJson& layout);

} // namespace wand
} // namespace vellora
