/*
 * Loads the battle's sprite sheets one a call: a caller counts step up from 1 until addCache()
 * returns true.
 */
#include "framework/loading/CUICacheManager.h"

#include <array>

#include "framework/Prelude.h"

namespace {

constexpr std::array kBattleSheets{
    "BattleSkill/Skill.plist", "Battle/Battle_1.plist",   "Battle/Battle_0.plist",
    "Battle/SceneProp.plist",  "Battle/BattleWord.plist",
};

}  // namespace

bool CUICacheManager::addCache(CacheGroup group, uint8_t step) {
    if (m_loaded.contains(group)) return false;
    // Having nothing to load also counts as complete, so step 0, step 6 or the General group
    // returns true at once; step 5 loads the last sheet.
    if (group != CacheGroup::Battle || step < 1 || step > kBattleSheets.size()) return true;

    SpriteFrameCache::addSheet(kBattleSheets[step - 1]);
    return step == kBattleSheets.size();
}

void CUICacheManager::delCache(CacheGroup group) {
    if (group != CacheGroup::Battle || !m_loaded.contains(group)) return;
    // In the order they were loaded: the two numbered sheets may go in either order.
    for (const char* sheet : kBattleSheets) SpriteFrameCache::removeSheet(sheet);
}
