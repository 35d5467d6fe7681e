// For a test that changes a seam or a process-wide value: the change is undone when the object goes,
// however the test ends, so that an assertion that leaves early leaves nothing behind for the next test.
#pragma once

#include <type_traits>
#include <utility>

// Holds a value in a place for as long as it lives, and puts back the one it found.
template <class T>
class Substitute {
public:
    Substitute(T& place, std::type_identity_t<T> value)
        : m_place(place), m_found(std::exchange(place, std::move(value))) {}
    ~Substitute() { m_place = std::move(m_found); }
    Substitute(const Substitute&) = delete;
    Substitute& operator=(const Substitute&) = delete;

private:
    T& m_place;
    T m_found;
};

// Undoes, when it goes, a change made through calls, such as simulated time.
template <class Undo>
class AtExit {
public:
    explicit AtExit(Undo undo) : m_undo(std::move(undo)) {}
    ~AtExit() { m_undo(); }
    AtExit(const AtExit&) = delete;
    AtExit& operator=(const AtExit&) = delete;

private:
    Undo m_undo;
};
