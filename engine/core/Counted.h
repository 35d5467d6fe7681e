#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

/// Base of objects that live as long as something refers to them. A new object has one reference, which
/// `create()` hands to the frame: unless a parent or a `Handle` takes it, it goes when the frame ends.
/// Main thread only.
class Counted {
public:
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    void retain() const { ++m_references; }
    void release() const;
    /// Gives up one reference when the frame ends.
    void autorelease() const;
    int getReferenceCount() const { return m_references; }

    /// Carries out the pending `autorelease` calls. The director does so after each frame.
    static void releasePending();

protected:
    Counted() = default;
    virtual ~Counted();

private:
    template <class T>
    friend class WeakHandle;
    std::weak_ptr<const void> watchLife() const;

    mutable int m_references = 1;
    mutable std::shared_ptr<const void> m_life;
};

/// Keeps a counted object alive, and reads like a pointer. As a member it needs only a forward
/// declaration of `T`.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : Handle(object, object) {}
    Handle(const Handle& other) : Handle(other.m_object, other.m_counted) {}
    Handle(Handle&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr)),
          m_counted(std::exchange(other.m_counted, nullptr)) {}
    ~Handle() {
        if (m_counted) m_counted->release();
    }

    Handle& operator=(Handle other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    operator T*() const { return m_object; }
    void reset() { *this = Handle(); }

private:
    Handle(T* object, const Counted* counted) : m_object(object), m_counted(counted) {
        if (m_counted) m_counted->retain();
    }

    T* m_object = nullptr;
    const Counted* m_counted = nullptr;
};

/// A pointer to a counted object that turns null when the object goes. A removed node goes when the
/// frame ends, not at once.
template <class T>
class WeakHandle {
public:
    WeakHandle() = default;
    WeakHandle(std::nullptr_t) {}
    WeakHandle(T* object) : m_object(object) {
        if (object) m_life = static_cast<const Counted*>(object)->watchLife();
    }

    T* get() const { return m_life.expired() ? nullptr : m_object; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }
    void reset() { *this = WeakHandle(); }

private:
    T* m_object = nullptr;
    std::weak_ptr<const void> m_life;
};

/// Gives a counted class its two-phase `create(args...)`: construct, call the public `init(args...)`,
/// autorelease. The result is null when `init` fails.
///
///     class Badge : public Creatable<Badge, Node> {
///     public:
///         bool init(int count);
///     };
///
/// Arguments are forwarded, so spell out their types: `create(Size{80, 40})`, not `create({80, 40})`.
template <class Derived, class Base>
class Creatable : public Base {
public:
    using Base::Base;

    template <class... Args>
    static Derived* create(Args&&... args) {
        auto* object = new Derived();
        object->autorelease();
        return object->init(std::forward<Args>(args)...) ? object : nullptr;
    }
};

}  // namespace engine
