#pragma once

#include "engine/input/Touch.h"

#include <cstdint>

namespace vellora {

class QVBase;

/// What a touch callback is told. It lives only for the call.
struct QVTouchEvent {
    /// The finger in the parent's space; in a drag step the node's new position, which will-move-to may change.
    Vec2 position{0, 0};
    Vec2 offsetFromStart{0, 0}; ///< In the parent's space.
    Vec2 worldOffsetFromStart{0, 0};
    Vec2 maxWorldOffset{0, 0}; ///< The furthest that the finger has been from its start along each axis, unsigned.
    Vec2 worldOffsetFromPrevious{0, 0};
    Vec2 worldOffsetFromTurn{0, 0}; ///< From where the drag last changed direction.
    int64_t elapsedMilliseconds = 0;
    const Touch* touch = nullptr;
    QVBase* owner = nullptr;

    /// The owner's click state.
    bool isClick() const;
    void setIsClick(bool click);

    /// Whether the finger has gone more than `minAlong` that way, has never strayed `maxAcross` from the line, and
    /// has come more than `ratioAlong` along for every `maxAcross` across.
    bool isDragOutLeft(float ratioAlong, float maxAcross, float minAlong) const;
    bool isDragOutRight(float ratioAlong, float maxAcross, float minAlong) const;
    bool isDragOutLeftRight(float ratioAlong, float maxAcross, float minAlong) const;
    bool isDragOutUp(float ratioAlong, float maxAcross, float minAlong) const;
    bool isDragOutDown(float ratioAlong, float maxAcross, float minAlong) const;
    bool isDragOutUpDown(float ratioAlong, float maxAcross, float minAlong) const;
    bool isDragOut(float ratioAlong, float maxAcross, float minAlong) const;
};

} // namespace vellora
