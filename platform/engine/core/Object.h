#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <utility>

namespace vellora {

/// A reference-counted object. It is born with a count of one, which `make` and `autoNew` hand to the frame.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Adds a reference; prefer a `Handle`.
    void retain() const { ++m_count; }
    /// Drops a reference, and deletes the object with the last one.
    void release() const;
    /// Drops a reference at the end of the frame. Game thread only.
    void autorelease() const;
    int referenceCount() const { return m_count; }

    /// Drops the references given to `autorelease`; the director does so once a frame.
    static void drainAutoreleased();

private:
    template <class T>
    friend class Weak;
    std::weak_ptr<const void> lifeline() const;

    mutable std::atomic<int> m_count = 1;
    mutable bool m_dying = false;
    mutable std::shared_ptr<const void> m_lifeline;
};

/// Owns one reference to an object, and converts to a pointer to it.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : m_object(object), m_counted(object) { retain(); }
    Handle(const Handle& other) : m_object(other.m_object), m_counted(other.m_counted) { retain(); }
    Handle(Handle&& other) noexcept { swap(other); }
    ~Handle() {
        if (m_counted)
            m_counted->release();
    }
    Handle& operator=(Handle other) noexcept {
        swap(other);
        return *this;
    }

    /// Takes over the reference that a new object is born with; unlike autorelease, this is safe on any thread.
    static Handle adopt(T* object) {
        Handle handle;
        handle.m_object = object;
        handle.m_counted = object;
        return handle;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }
    void reset() { *this = nullptr; }

private:
    void retain() const {
        if (m_counted)
            m_counted->retain();
    }
    void swap(Handle& other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
    }

    T* m_object = nullptr;
    const Object* m_counted = nullptr; // Kept apart, so that a member's class may be merely declared.
};

/// Watches an object without keeping it alive: reads null from the moment its destruction begins. Game thread only.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : m_object(object) {
        if (object)
            m_lifeline = static_cast<const Object*>(object)->lifeline();
    }

    T* get() const { return m_lifeline.expired() ? nullptr : m_object; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    void reset() { *this = nullptr; }

private:
    T* m_object = nullptr;
    std::weak_ptr<const void> m_lifeline;
};

/// Constructs an object that lives to the end of the frame, or as long as something holds it.
template <class T, class... Args>
T* autoNew(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

/// Two-phase creation: constructs an autoreleased object and calls its `init`; null when that fails.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = autoNew<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

} // namespace vellora
