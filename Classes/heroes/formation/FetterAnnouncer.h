#pragma once

#include <map>
#include <string>
#include <vector>

#include "heroes/formation/Fetters.h"

/// Remembers which fetters were active, to tell the player when that changes.
class FetterAnnouncer {
public:
    /// Even when silent it tells of active fetters that have left with their owner.
    void update(const std::vector<TeamFetter>& fetters, bool silent);

private:
    std::map<std::string, bool> m_activeByName;
};
