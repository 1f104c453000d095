#pragma once

// Small endless movements that keep a scene alive.

namespace vellora {

class Action;

/// Sinks by `depth` and rises again, `seconds` each way.
Action* bobbing(float seconds, float depth);
/// Dims and brightens again, `seconds` each way.
Action* glowing(float seconds);

} // namespace vellora
