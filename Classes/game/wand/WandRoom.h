#pragma once

// What the wand's workshop and the terrace have in common.

namespace vellora {

class Action;
class QVLayerJson;

namespace wand {

/// Of the particles that lie over everything else in their parent.
inline constexpr int kMagicZ = 2000;

/// Sinks by `depth` and rises again, `seconds` each way, for ever.
Action* bob(float seconds, float depth);
/// Dims and brightens again, `seconds` each way, for ever.
Action* glow(float seconds);
/// Turns the layout's "clock" for ever.
void windClock(QVLayerJson& layout);
/// Lets the layout's two bottles bubble.
void uncorkBottles(QVLayerJson& layout);

} // namespace wand
} // namespace vellora
