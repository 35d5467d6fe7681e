#pragma once

#include <cstdint>
#include <set>

#include "framework/Singleton.h"

enum class CacheGroup : uint8_t {
    General = 0,  ///< empty: the loading screen loads the menus' sheets
    Battle = 1,
};

/// Loads groups of sprite sheets, one sheet a call, so that the wait indicator keeps moving.
class CUICacheManager : public Singleton<CUICacheManager, Lifetime::Login> {
public:
    /// Loads the group's sheet of that step, counted from 1; true when the group is then complete.
    bool addCache(CacheGroup group, uint8_t step = 1);

    /// Unloads a group that is marked as loaded. No group ever is: the battle's sheets stay cached,
    /// because the result screens draw from them and the next battle then starts at once.
    void delCache(CacheGroup group);

private:
    std::set<CacheGroup> m_loaded;
};
