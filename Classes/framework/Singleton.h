#pragma once

#include "engine/core/Lifetime.h"

using engine::Lifetime;

/// Base of the managers: `Instance()` creates the one object on first use, and it lives until
/// `RemoveInstance()` or the end of its lifetime (`engine::lifetimes`), after which the next use starts
/// afresh. What holds a player's data lives for a login; a logout forgets it with every other such
/// singleton, the newest first. Main thread only.
template <class Derived, Lifetime kLifetime>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static Derived* Instance() {
        if (!s_instance) {
            s_instance = new Derived;
            engine::lifetimes::add(kLifetime, &s_instance, &RemoveInstance);
        }
        return s_instance;
    }

    /// The object if there is one; never creates it.
    static Derived* existing() { return s_instance; }

    static void RemoveInstance() {
        engine::lifetimes::drop(&s_instance);
        // Forgotten only afterwards: a destructor that asks for the instance must not make another.
        delete s_instance;
        s_instance = nullptr;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline Derived* s_instance = nullptr;
};
