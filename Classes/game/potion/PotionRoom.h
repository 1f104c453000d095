#pragma once

#include <string>

// What the potion's kitchen and its library have in common.

namespace vellora {

class Action;
class Node;
class PrincessModel;
class QVLayerJson;
class TimedAction;

namespace potion {

/// Stands the princess in `parent`, where the layout marks her place; she answers taps.
PrincessModel* addPrincess(const QVLayerJson& layout, Node* parent, int z);
/// Gives her something to do while the player thinks.
void startStandby(PrincessModel* princess);
/// Sets the layout's four ornaments bobbing, each at its own pace.
void floatDecorations(const QVLayerJson& layout);

/// Sinks a little and rises again, for ever.
Action* hover();
/// Shrinks from `scale` and grows back so many times, `seconds` each way.
TimedAction* breathe(float scale, float seconds, int times);

/// Names that end in a number of two and of three digits.
std::string numbered2(const std::string& stem, int number);
std::string numbered3(const std::string& stem, int number);

} // namespace potion
} // namespace vellora
