#pragma once

#include "engine/particles/ParticleSystem.h"

#include <string>

// The small steps of putting something on the stage that every screen takes.

namespace vellora {

class QVLayer;
class TimedAction;

Vec2 windowCentre();
/// Anchors a node, even a layer, at its middle, and puts that at `position`.
void centreAt(Node* node, Vec2 position);
/// Adds particles at a point of the parent's space, where they stay when finished; null when the file is missing.
ParticleSystem* addParticles(const std::string& file, Node* parent, Vec2 position, int z,
                             ParticleSystem::PositionType type = ParticleSystem::PositionType::Relative);
/// The same in the node's parent, at an offset from the node and `zOffset` above it.
ParticleSystem* addParticlesBeside(const std::string& file, const Node& node, Vec2 offset = {0, 0}, int zOffset = 1);
/// Swells and shrinks twice about `scale`, `step` seconds each way, and then settles on it.
TimedAction* bounceAbout(float scale, float step, float settle);
/// Makes a layer swallow every touch in the window while it is enabled, wherever it stands.
void blockTouches(QVLayer* layer);
/// Frees the skeletons, sprite frames and textures that nothing shows.
void purgeUnusedContent();

} // namespace vellora
