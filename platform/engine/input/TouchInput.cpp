/*
 * Tracks the fingers that are down and reports them to the dispatcher. A contact holds the touch
 * as last reported beside the latest point from the device. A press is reported at once, while a
 * move just stores its point until `deliverMoves` runs. Lifting sends a stored way first, but
 * cancelling drops it.
 */
#include "engine/input/TouchInput.h"

#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <cmath>

namespace vellora {
namespace {

// A mouse can cross the screen between two frames. A finger cannot, and the game ignores such leaps.
constexpr float kLongestStep = 100;

} // namespace

void TouchInput::press(Finger finger, Vec2 world) {
    // A press of a finger that is still down ends its old touch first, so a finger has one contact
    // at most.
    lift(finger);
    if (!Rect({0, 0}, m_frame()).contains(world))
        return;
    int id = 0;
    // With 0 and 2 taken, the new touch gets 1.
    while (std::ranges::any_of(m_contacts, [&](const Contact& contact) { return contact.touch.id == id; }))
        ++id;
    const Touch touch = Touch::at(world, id);
    m_contacts.push_back({finger, touch, world});
    m_dispatcher.dispatchTouches(TouchPhase::Began, {touch});
}

void TouchInput::move(Finger finger, Vec2 world) {
    if (Contact* contact = find(finger))
        contact->latest = world;
}

void TouchInput::lift(Finger finger) {
    // This sends the waiting moves of the other fingers too, not just of the one that lifts.
    if (const Contact* contact = find(finger); contact && contact->latest != contact->touch.location)
        deliverMoves();
    finish(finger, TouchPhase::Ended);
}

void TouchInput::cancelAll() {
    while (!m_contacts.empty())
        finish(m_contacts.front().finger, TouchPhase::Cancelled);
}

void TouchInput::deliverMoves() {
    float longest = 0;
    for (const Contact& contact : m_contacts)
        longest = std::max(longest, distanceBetween(contact.touch.location, contact.latest));
    // A longest way of 250 takes ceil(2.5) = 3 rounds; when nothing has moved there are none, and
    // nothing is sent.
    for (int left = static_cast<int>(std::ceil(longest / kLongestStep)); left > 0; --left) {
        Touches moved;
        for (auto& [finger, touch, latest] : m_contacts) {
            if (touch.location == latest)
                continue;
            touch.previous = touch.location;
            // From 0 to 250 the rounds go a third of the way, then half of the rest, to about 83
            // and 167. The last one takes `latest` itself, so that rounding cannot leave the touch
            // beside it.
            touch.location = left == 1 ? latest : touch.location + (latest - touch.location) / static_cast<float>(left);
            moved.push_back(touch);
        }
        m_dispatcher.dispatchTouches(TouchPhase::Moved, moved);
    }
}

Touches TouchInput::current() const {
    Touches touches;
    for (const Contact& contact : m_contacts)
        touches.push_back(contact.touch);
    return touches;
}

TouchInput::Contact* TouchInput::find(Finger finger) {
    const auto found = std::ranges::find(m_contacts, finger, &Contact::finger);
    return found == m_contacts.end() ? nullptr : &*found;
}

void TouchInput::finish(Finger finger, TouchPhase phase) {
    const Contact* contact = find(finger);
    if (!contact)
        return;
    Touch touch = contact->touch;
    touch.previous = touch.location;
    // Erasing makes `contact` invalid, hence the copy above. It comes before the dispatch, so
    // `current` no longer lists the finger when listeners hear of its end.
    std::erase_if(m_contacts, [&](const Contact& other) { return other.finger == finger; });
    m_dispatcher.dispatchTouches(phase, {touch});
}

} // namespace vellora
