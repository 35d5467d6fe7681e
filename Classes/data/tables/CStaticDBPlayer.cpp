// The look-ups that depend on the player.

#include <algorithm>

#include "data/managers/CVipManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"

namespace {

// Goes from the unique id to the player's hero, and from its base id to the table row. Null if
// either is absent, which both callers turn into 0.
const T_HeroInfo* rowOfOwnedHero(const CStaticDB& tables, uint32_t uniqueId) {
    const MSG_HERO_DB* hero = player().getHeroInfo(uniqueId);
    return hero ? tables.getHeroInfo(hero->baseId) : nullptr;
}

// Needs every partner in the formation; with no partners listed it is true. The cast keeps 8 bits,
// so partner ids must not exceed 255.
bool isActive(const T_Fetters& fetter, uint8_t formation) {
    return std::all_of(fetter.partners.begin(), fetter.partners.end(), [=](uint16_t partner) {
        return player().IsInFightOrFetterFormation(formation, static_cast<uint8_t>(partner));
    });
}

}  // namespace

uint8_t CStaticDB::getHeroStarByOnlyId(uint32_t uniqueId) const {
    const T_HeroInfo* hero = rowOfOwnedHero(*this, uniqueId);
    return hero ? hero->Star : 0;
}

uint8_t CStaticDB::getHeroFetterIDByOnlyID(uint32_t uniqueId) const {
    const T_HeroInfo* hero = rowOfOwnedHero(*this, uniqueId);
    return hero ? hero->fetterId : 0;
}

FetterBonus CStaticDB::getFetterUpgradeValue(uint16_t heroBaseId, uint8_t formation) const {
    FetterBonus bonus;
    const T_HeroInfo* hero = getHeroInfo(heroBaseId);
    const T_Fetters_Info* group = hero ? getFettersInfo(hero->fetterId) : nullptr;
    if (!group) return bonus;

    for (uint16_t position = 0; position < group->fetters.size(); ++position) {
        const T_Fetters& fetter = group->fetters[position];
        // A fetter without a bonus stays out of activePositions too, even when its partners are
        // all there.
        if (fetter.bonusValue == 0 || !isActive(fetter, formation)) continue;
        bonus.activePositions.push_back(position);
        const int kind = codeOf(fetter.bonusKind);
        // Kinds count from 1 and the array from 0: active fetters of kind 2 worth 10 and 15 make
        // percent[1] 25. A kind outside the range adds nothing, though its position is already
        // listed.
        if (kind >= 1 && kind <= kStatKindCount)
            bonus.percent[kind - 1] += static_cast<uint8_t>(fetter.bonusValue);
    }
    return bonus;
}

uint16_t CStaticDB::getPlayerAttLimit(E_Att_Limit_Type kind, uint16_t dungeonId) const {
    const T_VipInfo* vipRow = playerVip();
    // A default row stands in when there is none, so the cases below need no null check.
    const T_VipInfo vip = vipRow ? *vipRow : T_VipInfo{};
    switch (kind) {
        case E_Att_Limit_Type::StaminaCap: {
            const T_PlayerInfo* level = getPlayerInfo(player().getLvl());
            return (level ? level->staminaCap : 0) + vip.staminaCapBonus;
        }
        case E_Att_Limit_Type::AttemptPurchases: {
            const T_DungeonInfo* dungeon = getDungeonInfo(dungeonId);
            // With 3 extra purchases from VIP, a dungeon that allows 2 a day gives 5, and an
            // unknown dungeon gives 3.
            return (dungeon ? dungeon->dailyPurchases : 0) + vip.extraActivePurchases;
        }
        case E_Att_Limit_Type::TaskRefreshes: return vip.taskRefreshes;
        case E_Att_Limit_Type::MysteryShopRefreshes: return vip.mysteryShopRefreshes;
        case E_Att_Limit_Type::ListedPrivilege15: return vip.listedPrivilege15;
    }
    return 0;
}
