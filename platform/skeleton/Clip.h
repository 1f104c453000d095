#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace vellora::skeleton {

class Pose;

/// How a value travels from one key to the next.
struct Ease {
    enum class Kind { Linear, Hold, Curve };

    Kind kind = Kind::Linear;
    Vec2 first{0, 0}; ///< The control points of a cubic curve from (0, 0) to (1, 1).
    Vec2 second{1, 1};

    /// The share of the way that is covered after this share of the time.
    float progress(float time) const;
};

struct Key {
    float time = 0;
    Vec3 value{0, 0, 0};    ///< As many components as the channel needs.
    std::string attachment; ///< For `Drives::Shows`; empty for nothing.
    Ease ease;
};

/// The keys of one property of one bone or slot.
struct Channel {
    enum class Drives { Move, Turn, Scale, Alpha, Tint, Shows };

    Drives drives = Drives::Move;
    std::size_t target = 0; ///< The index of the bone or slot.
    std::vector<Key> keys;  ///< At least one, in ascending time.
};

/// A moment of a clip that listeners are told of.
struct Event {
    float time = 0;
    std::string name;
    std::string text; ///< Empty when it has none.
};

/// One animation. Its timelines are the channels and then, as one more, the events.
struct Clip {
    std::string name;
    float duration = 0; ///< Seconds.
    std::vector<Channel> channels;
    std::vector<Event> events; ///< In ascending time.

    /// Moves whatever the clip keys toward its value at `time`; a weight of 1 goes all the way.
    void apply(Pose& pose, float time, float weight = 1) const;
};

} // namespace vellora::skeleton
