#pragma once

/// Base of the managers: `Instance()` creates the one object on first use, and it lives until
/// `RemoveInstance()`, after which the next use starts afresh. Main thread only.
template <class Derived>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static Derived* Instance() {
        if (!s_instance) s_instance = new Derived;
        return s_instance;
    }

    /// The object if there is one; never creates it.
    static Derived* existing() { return s_instance; }

    static void RemoveInstance() {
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
