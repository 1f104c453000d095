/*
 * Answers a touch handler's questions about the current gesture. The click state is read from and
 * written to the owner, so a change shows up at once in the touch handling; the drag-out tests
 * work only on the offsets stored in the event. Each directional test checks the sign and leaves
 * the rest to one shared function.
 */
#include "framework/touch/QVTouchEvent.h"

#include "framework/touch/QVBase.h"

#include <cmath>

namespace vellora {
namespace {

enum Axis { kX, kY };

// With limits of 60 along, 30 across and at least 50, a finger at (100, 20) that strayed 25 at
// most passes: 100 > 50, 25 < 30 and 100 / 20 = 5 > 2. Having strayed 35 earlier fails it, even
// after a return to the line.
bool hasLeftAlong(const QVTouchEvent& event, Axis axis, float ratioAlong, float maxAcross, float minAlong) {
    const Axis across = axis == kX ? kY : kX;
    const float along = std::abs(event.worldOffsetFromStart[axis]);
    const float aside = std::abs(event.worldOffsetFromStart[across]);
    return along > minAlong && event.maxWorldOffset[across] < maxAcross &&
           (aside == 0 || along / aside > ratioAlong / maxAcross);
}

} // namespace

bool QVTouchEvent::isClick() const {
    return owner->isClick();
}

void QVTouchEvent::setIsClick(bool click) {
    owner->setIsClick(click);
}

bool QVTouchEvent::isDragOutLeft(float ratioAlong, float maxAcross, float minAlong) const {
    // A strict sign test, so a finger with no sideways offset has gone neither left nor right.
    return worldOffsetFromStart.x < 0 && isDragOutLeftRight(ratioAlong, maxAcross, minAlong);
}

bool QVTouchEvent::isDragOutRight(float ratioAlong, float maxAcross, float minAlong) const {
    return worldOffsetFromStart.x > 0 && isDragOutLeftRight(ratioAlong, maxAcross, minAlong);
}

bool QVTouchEvent::isDragOutLeftRight(float ratioAlong, float maxAcross, float minAlong) const {
    return hasLeftAlong(*this, kX, ratioAlong, maxAcross, minAlong);
}

bool QVTouchEvent::isDragOutUp(float ratioAlong, float maxAcross, float minAlong) const {
    return worldOffsetFromStart.y > 0 && isDragOutUpDown(ratioAlong, maxAcross, minAlong);
}

bool QVTouchEvent::isDragOutDown(float ratioAlong, float maxAcross, float minAlong) const {
    return worldOffsetFromStart.y < 0 && isDragOutUpDown(ratioAlong, maxAcross, minAlong);
}

bool QVTouchEvent::isDragOutUpDown(float ratioAlong, float maxAcross, float minAlong) const {
    return hasLeftAlong(*this, kY, ratioAlong, maxAcross, minAlong);
}

bool QVTouchEvent::isDragOut(float ratioAlong, float maxAcross, float minAlong) const {
    return isDragOutLeftRight(ratioAlong, maxAcross, minAlong) || isDragOutUpDown(ratioAlong, maxAcross, minAlong);
}

} // namespace vellora
