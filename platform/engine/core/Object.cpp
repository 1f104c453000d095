#include "engine/core/Object.h"

#include <vector>

namespace vellora {
namespace {

// Never destroyed: statics may still autorelease while the program ends.
std::vector<const Object*>& autoreleased() {
    static auto* objects = new std::vector<const Object*>;
    return *objects;
}

} // namespace

void Object::release() const {
    if (--m_count > 0)
        return;
    m_lifeline.reset();
    // A destructor that holds its own object for a moment must not delete it a second time.
    m_count = 1;
    m_dying = true;
    delete this;
}

void Object::autorelease() const {
    autoreleased().push_back(this);
}

void Object::drainAutoreleased() {
    while (!autoreleased().empty()) {
        for (const Object* object : std::exchange(autoreleased(), {}))
            object->release();
    }
}

std::weak_ptr<const void> Object::lifeline() const {
    if (!m_lifeline && !m_dying)
        m_lifeline = std::make_shared<bool>();
    return m_lifeline;
}

} // namespace vellora
