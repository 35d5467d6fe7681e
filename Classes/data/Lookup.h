#pragma once

// Reading a map without adding to it.

/// The value stored under a key, or null.
template <class Map>
auto* findIn(Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// A copy of the value stored under a key, or the fallback.
template <class Map>
typename Map::mapped_type valueIn(const Map& map, const typename Map::key_type& key,
                                  typename Map::mapped_type fallback = {}) {
    const auto* value = findIn(map, key);
    return value ? *value : fallback;
}
