// The two kinds of stat modifier, both kept as whole percents.
#pragma once

#include <map>

#include "battle/sim/BattleMath.h"

/// Starts at 0; additions add up.
class AdditivePercent {
public:
    void set(uint16_t percent) { m_percent = percent; }
    void add(uint16_t percent) { m_percent += percent; }
    float share() const { return fromPercent(m_percent); }
    float factor() const { return 1 + share(); }

private:
    uint16_t m_percent = 0;
};

/// Starts at 100; each addition takes its share off what is left.
class MultiplierPercent {
public:
    void set(uint16_t percent) { m_percent = percent; }
    void add(uint16_t percent) { m_percent = truncateTo<uint16_t>(m_percent * (1 - fromPercent(percent))); }
    float factor() const { return fromPercent(m_percent); }

private:
    uint16_t m_percent = 100;
};

/// One modifier for each element, race or the like. An absent one has its starting value.
template <class Key, class Percent>
class PercentsBy {
public:
    Percent& operator[](Key key) { return m_percents[key]; }

    Percent of(Key key) const {
        const auto found = m_percents.find(key);
        return found == m_percents.end() ? Percent{} : found->second;
    }

private:
    std::map<Key, Percent> m_percents;
};
