#pragma once

#include "engine/input/Touch.h"

#include <cstdint>
#include <functional>

namespace vellora {

class EventDispatcher;

/// Turns the device's fingers into touches: small ids, one move a frame, and an end for every beginning.
class TouchInput {
public:
    /// Whatever number the device knows a finger by.
    using Finger = int64_t;

    /// `frame` gives the size of the picture, which starts at the origin of the world.
    TouchInput(EventDispatcher& dispatcher, std::function<Size()> frame)
        : m_dispatcher(dispatcher), m_frame(std::move(frame)) {}

    /// Nothing begins outside the picture: in the bars around it, what the frame hides cannot be touched.
    void press(Finger finger, Vec2 world);
    /// Is delivered by the next `deliverMoves`, or before the finger's end.
    void move(Finger finger, Vec2 world);
    void lift(Finger finger);
    void cancelAll();
    /// Sends each finger's way since the last frame, cut into equal steps if it is long.
    void deliverMoves();

    /// The touches that are down.
    Touches current() const;

private:
    struct Contact {
        Finger finger;
        Touch touch;
        Vec2 latest;
    };

    Contact* find(Finger finger);
    void finish(Finger finger, TouchPhase phase);

    EventDispatcher& m_dispatcher;
    std::function<Size()> m_frame;
    std::vector<Contact> m_contacts;
};

} // namespace vellora
