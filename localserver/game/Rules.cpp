/*
 * Changes the player's attributes, heroes and items, and tells the client and the listening
 * families about it. Attribute changes end in setAttribute(), which stores the value and pushes it
 * unless told not to; earn(), pay() and gainExperience() build on it. Rewards go through grant(),
 * which hands them to addHero(), addItem() or earn(). Events are announced after the change they
 * report, so listeners see the new state.
 */
#include "localserver/game/Rules.h"

#include "net/protocol/HeroAnswers.h"

namespace localserver {
namespace {

/// Replaces the base record's field for an attribute by what `change` makes of it, and returns the result.
/// The fields are packed, so there can be no reference to one.
template <class Change>
int32_t changeField(MSG_RESP_PLAYER_DATA_BASE& base, PlayerAttribute kind, Change change) {
    using enum PlayerAttribute;
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new attribute that is missing here.
    switch (kind) {
        case Gold: return base.gold = change(base.gold);
        case Diamonds: return base.credit = change(base.credit);
        case Stamina: return base.stamina = change(base.stamina);
        case Experience: return base.exp = change(base.exp);
        case Level: return base.level = change(base.level);
        case StaminaRecoverSeconds: return base.staminaRecoverSeconds = change(base.staminaRecoverSeconds);
        case FriendshipPoints: return base.friendship = change(base.friendship);
        case SoulStones: return base.soul = change(base.soul);
        case ElitePlays: return base.elitePlays = change(base.elitePlays);
        case TowerPlays: return base.towerPlays = change(base.towerPlays);
        case TowerResets: return base.towerResets = change(base.towerResets);
        case TowerFloor: return base.towerFloor = change(base.towerFloor);
        case TowerPlaysBought: return base.towerPlaysBought = change(base.towerPlaysBought);
        case TowerBestFloor: return base.towerBestFloor = change(base.towerBestFloor);
        case BossChallenges: return base.bossChallenges = change(base.bossChallenges);
        case BossRestoreSeconds: return base.bossRestoreSeconds = change(base.bossRestoreSeconds);
        case GodJade: return base.godJade = change(base.godJade);
        case BossCoins: return base.bossCoins = change(base.bossCoins);
        case BossShopPurchases: return base.bossShopPurchases = change(base.bossShopPurchases);
        case MysteryShopRefreshed: return base.mysteryShopRefreshed = change(base.mysteryShopRefreshed);
    }
    return 0;
}

// A reward type that is neither here nor a hero or an item grants nothing.
const std::map<RewardType, PlayerAttribute> kRewardCurrencies{
    {RewardType::Gold, PlayerAttribute::Gold},
    {RewardType::Diamonds, PlayerAttribute::Diamonds},
    {RewardType::FriendshipPoints, PlayerAttribute::FriendshipPoints},
    {RewardType::Stamina, PlayerAttribute::Stamina},
    {RewardType::SoulStones, PlayerAttribute::SoulStones},
    {RewardType::GodJade, PlayerAttribute::GodJade},
};

/// However many slots a level's row gives, the client counts no more than this.
constexpr int32_t kMaxLevelHeroSlots = 50;

T_PlayerInfo levelRowOf(const Game& game) {
    const T_PlayerInfo* row = game.tables().getPlayerInfo(game.player.base.level);
    return row ? *row : T_PlayerInfo{};
}

/// Null at the highest level.
const T_PlayerInfo* nextLevelRowOf(const Game& game) {
    return game.tables().getPlayerInfo(static_cast<uint8_t>(game.player.base.level + 1));
}

// Expects the row of the level being entered, and does not touch the experience, which
// gainExperience() settles.
void reachLevel(Game& game, const T_PlayerInfo& row) {
    // The level comes first because staminaCap() reads it: the fill below then goes up to the new
    // level's cap.
    setAttribute(game, PlayerAttribute::Level, row.level);
    // Stamina already above the cap is kept. The reward follows the fill, so stamina given as a
    // reward is added on top.
    if (game.player.base.stamina < staminaCap(game))
        setAttribute(game, PlayerAttribute::Stamina, staminaCap(game));
    grant(game, {row.rewardType, row.rewardCount, row.rewardId});
    game.announce(LevelReached{row.level});
}

/// Calls `visit` with every fight and junior slot.
template <class Record, class Visit>
void forEachSlot(Record& base, Visit visit) {
    // for_each takes its own copy of `visit`, so a visitor must keep its result outside itself, as
    // isInFormation() does with `found`.
    for (auto& formation : base.formations) std::ranges::for_each(formation, visit);
    for (auto& formation : base.juniorFormations) std::ranges::for_each(formation, visit);
}

}  // namespace

int32_t attributeOf(const Game& game, PlayerAttribute kind) {
    // Reading runs the same switch as writing, with a change that returns its input; the copy lets
    // it work on a const game.
    MSG_RESP_PLAYER_DATA_BASE copy = game.player.base;
    return changeField(copy, kind, [](int32_t value) { return value; });
}

void setAttribute(Game& game, PlayerAttribute kind, int32_t value, Push push) {
    changeField(game.player.base, kind, [value](int32_t) { return value; });
    // The client gets the new total, not the difference.
    if (push == Push::Yes) game.send(MSG_RESP_PLAYER_DATA_HERO_BASE{{}, kind, value});
}

void earn(Game& game, PlayerAttribute kind, int32_t amount, Push push) {
    // The sum is made in 64 bits so that it cannot overflow before the clamp: 100 with an amount
    // of -150 gives 0, and 2,147,483,000 with 1,000 stops at 2,147,483,647.
    const int64_t sum = int64_t{attributeOf(game, kind)} + amount;
    setAttribute(game, kind, static_cast<int32_t>(std::clamp<int64_t>(sum, 0, INT32_MAX)), push);
}

bool canPay(const Game& game, PlayerAttribute currency, int32_t price) {
    // A negative price is refused, since pay() would otherwise add to the balance.
    return price >= 0 && attributeOf(game, currency) >= price;
}

bool pay(Game& game, PlayerAttribute currency, int32_t price) {
    if (!canPay(game, currency, price)) return false;
    // Something free succeeds without a push or a Paid event.
    if (price == 0) return true;
    earn(game, currency, -price);
    game.announce(Paid{currency, price});
    return true;
}

void gainExperience(Game& game, int32_t amount) {
    int64_t experience = int64_t{game.player.base.exp} + amount;
    // A row's totalExp is the cost of leaving that level, and `exp` counts within the level. With
    // costs of 100 and 150, 80 plus 200 makes 280: 180 remain after the first step and 30 after
    // the second.
    while (nextLevelRowOf(game) && experience >= levelRowOf(game).totalExp) {
        // This must precede reachLevel(), after which levelRowOf() gives the next level's cost.
        experience -= levelRowOf(game).totalExp;
        reachLevel(game, *nextLevelRowOf(game));
    }
    // Experience is stored and pushed once, after all the levels. The minimum matters at the
    // highest level, where the bar stays full and the excess is lost.
    setAttribute(game, PlayerAttribute::Experience,
                 static_cast<int32_t>(std::min<int64_t>(experience, levelRowOf(game).totalExp)));
}

T_VipInfo vipOf(const Game& game) {
    T_VipInfo reached;
    for (const T_VipInfo& row : game.tables().vipLevels()) {
        // The highest level reached wins, whatever the order of the rows; `>=` also lets a level 0
        // row replace the empty start.
        if (row.threshold <= game.player.base.chargedCredit && row.level >= reached.level) reached = row;
    }
    return reached;
}

int32_t staminaCap(const Game& game) {
    return levelRowOf(game).staminaCap + vipOf(game).staminaCapBonus;
}

MSG_HERO_DB* findHero(Game& game, uint32_t onlyId) {
    const auto found = game.player.heroes.find(onlyId);
    return found == game.player.heroes.end() ? nullptr : &found->second;
}

MSG_HERO_DB& addHero(Game& game, uint16_t baseId, Push push) {
    // The counter only goes up, so a removed hero's id is not given out again. It starts at 1,
    // which leaves 0 for an empty slot.
    const uint32_t onlyId = game.player.nextHeroId++;
    MSG_HERO_DB& hero = game.player.heroes[onlyId] = {.onlyId = onlyId, .level = 1, .baseId = baseId};
    // The client sees the hero at level 1 here. A caller that changes the returned hero has to
    // push it again or use Push::No.
    if (push == Push::Yes) pushHero(game, hero);
    addToAtlas(game, baseId);
    game.announce(HeroGained{baseId});
    return hero;
}

void addToAtlas(Game& game, uint16_t baseId) {
    const T_HeroInfo* row = game.tables().getHeroInfo(baseId);
    // Heroes that share an atlas id cause one push between them, because only the first insert
    // succeeds.
    if (row && row->atlasId != 0 && game.player.atlas.insert(row->atlasId).second) {
        game.send(MSG_RESP_ADD_HEROGRAPH{{}, row->atlasId});
    }
}

void pushHero(Game& game, const MSG_HERO_DB& hero) {
    game.send(MSG_RESP_UPDATE_HERO{{}, hero});
}

void removeHero(Game& game, uint32_t onlyId) {
    game.player.heroes.erase(onlyId);
    forEachSlot(game.player.base, [onlyId](auto& slot) {
        if (slot == onlyId) slot = 0;
    });
}

bool isInFormation(const Game& game, uint32_t onlyId) {
    bool found = false;
    forEachSlot(game.player.base, [&](uint32_t slot) { found = found || slot == onlyId; });
    return found;
}

int32_t freeHeroSlots(const Game& game) {
    // With 60 slots in the row, 10 bought and 45 heroes, 50 + 10 - 45 leaves 15. The cast keeps
    // the sum signed, so it can go below zero: addHero() does not check for room.
    return std::min<int32_t>(levelRowOf(game).heroSlots, kMaxLevelHeroSlots) +
           game.player.base.boughtHeroGrids - static_cast<int32_t>(game.player.heroes.size());
}

uint16_t itemCount(const Game& game, uint16_t itemId) {
    const auto found = game.player.items.find(itemId);
    return found == game.player.items.end() ? 0 : found->second;
}

void addItem(Game& game, uint16_t itemId, int32_t count, Push push) {
    uint16_t& owned = game.player.items[itemId];
    // A negative count takes items away. The total stays between 0 and 65,535, and an item that is
    // used up keeps its entry with 0.
    owned = static_cast<uint16_t>(std::clamp<int64_t>(int64_t{owned} + count, 0, UINT16_MAX));
    if (push == Push::Yes) game.send(MSG_RESP_UPDATE_ITEM{{}, {itemId, owned}});
}

bool hasItems(const Game& game, std::span<const ItemCount> items) {
    std::map<uint16_t, int32_t> needed;
    return std::ranges::all_of(items, [&](const ItemCount& item) {
        // Counts add up per item, so one listed twice is judged by its total: with 5 owned, 3 and
        // then 4 fail at 7.
        return (needed[item.itemId] += item.count) <= itemCount(game, item.itemId);
    });
}

bool takeItems(Game& game, std::span<const ItemCount> items) {
    // The whole list is checked before anything is taken, so a shortage at the end cannot leave
    // the earlier items spent.
    if (!hasItems(game, items)) return false;
    for (const ItemCount& item : items) {
        if (item.count != 0) addItem(game, item.itemId, -item.count);
    }
    return true;
}

bool takeItem(Game& game, uint16_t itemId, uint16_t count) {
    return takeItems(game, std::array{ItemCount{itemId, count}});
}

void grant(Game& game, const T_Reward& reward, Push push) {
    if (reward.type == RewardType::Hero) {
        // Each hero is added singly and gets its own id and HeroGained event.
        for (int32_t given = 0; given < reward.amount; ++given) addHero(game, reward.id, push);
    } else if (reward.type == RewardType::Item) {
        addItem(game, reward.id, reward.amount, push);
    } else if (const auto currency = kRewardCurrencies.find(reward.type);
               currency != kRewardCurrencies.end()) {
        earn(game, currency->second, reward.amount, push);
    }
}

void grantAll(Game& game, std::span<const T_Reward> rewards) {
    for (const T_Reward& reward : rewards) grant(game, reward);
}

}  // namespace localserver
