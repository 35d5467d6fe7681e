// The world boss, its challenges and its shop. The same boss comes every day and stays until midnight.

#include "localserver/families/BattleFamily.h"
#include "localserver/families/RankFamily.h"
#include "localserver/game/Rules.h"
#include "net/protocol/DungeonRequests.h"
#include "net/protocol/WorldBossRecords.h"

namespace localserver {
namespace {

using enum PlayerAttribute;

/// It never changes, because the client keeps to the smallest id that it has seen.
constexpr uint32_t kBossId = 1;
constexpr uint32_t kBossObjectId = 1;
// The boss begins each day with this share of its hit points, as if other players had already
// taken the rest.
constexpr int32_t kPercentLeftByOthers = 80;
constexpr int32_t kCoinsPerFight = 100;
constexpr int32_t kRestoreSeconds = 30 * 60;
constexpr uint8_t kClosedByKill = 1;

struct Goods {
    T_Reward reward;
    int32_t price;
};

/// A goods id is the position in this list, from 1.
constexpr std::array kGoods{
    Goods{{RewardType::Gold, 20'000}, 100},      Goods{{RewardType::Item, 5, 30004}, 150},
    Goods{{RewardType::Item, 5, 10200}, 600},    Goods{{RewardType::Item, 1, 2}, 800},
    Goods{{RewardType::SoulStones, 100}, 1'000}, Goods{{RewardType::Hero, 1, 200}, 9'000},
};

/// When the next challenge comes back; empty while the player has them all.
struct ChallengeRestore {
    std::optional<int64_t> time;
};

// ---- The boss

struct Boss {
    const T_DungeonInfo& dungeon;
    const MonsterPlacement& place;
    int32_t maxHp;
    int32_t hp;

    BossPhase phase() const { return hp > 0 ? BossPhase::Open : BossPhase::Killed; }
};

std::optional<Boss> findBoss(Game& game) {
    for (const auto& [id, dungeon] : game.tables().dungeons()) {
        // The first world boss dungeon with a monster in its first group and a known monster row
        // is the one used.
        if (dungeon.kind != DungeonKind::WorldBoss || dungeon.monsters[0].empty()) continue;
        const MonsterPlacement& place = dungeon.monsters[0].front();
        if (const T_MonsterInfo* monster = game.tables().getMonsterInfo(place.monsterId)) {
            // Dividing before multiplying keeps the product within 32 bits. A monster of 1,000,000
            // hit points starts at 800,000, and after 300,000 damage by the player 500,000 remain.
            // Only the player's own damage is stored; what is left is always derived from it.
            const int32_t hp = monster->hp / 100 * kPercentLeftByOthers - game.state<BossDamage>().total;
            return Boss{dungeon, place, monster->hp, std::max(hp, 0)};
        }
    }
    return std::nullopt;
}

void sendBossList(Game& game) {
    const std::optional<Boss> boss = findBoss(game);
    // Without a usable boss dungeon the client gets a list that says so, with no entry.
    if (!boss) return game.send(MSG_RESP_WORLDBOSS_INFO{{}, kNoWorldBoss});

    const int64_t midnight = game.startOfToday() + kSecondsPerDay;
    MSG_RESP_WORLDBOSS_INFO answer{{}, codeOf(boss->phase())};
    answer.next.seconds = static_cast<int32_t>(midnight - game.now());
    // This is tomorrow's weekday in a numbering that starts with Sunday as 1: Monday, 1 here,
    // gives 2, and Sunday, 7 here, gives 1.
    answer.next.weekday = game.weekday() % 7 + 1;
    answer.lastPart = 1;
    answer.entries.append(answer.count, {.bossId = kBossId,
                                         .dungeonId = boss->dungeon.id,
                                         .endTime = static_cast<uint32_t>(midnight),
                                         .rank = bossStanding(game),
                                         .monsterId = boss->place.monsterId,
                                         .tailValue = kCoinsPerFight});
    game.send(answer);
}

// ---- Challenges

int32_t restoreSecondsLeft(Game& game) {
    return static_cast<int32_t>(
        std::max<int64_t>(game.state<ChallengeRestore>().time.value_or(0) - game.now(), 0));
}

// Spending, buying and restoring all pass through here, so the count and the restore time stay in
// step. A full count stops the countdown, the first missing challenge starts it, and a countdown
// already running is not restarted.
void changeChallenges(Game& game, int32_t change) {
    earn(game, BossChallenges, change);
    std::optional<int64_t>& time = game.state<ChallengeRestore>().time;
    if (game.player.base.bossChallenges >= kMaxBossChallenges) {
        time.reset();
    } else if (!time) {
        time = game.now() + kRestoreSeconds;
    }
    setAttribute(game, BossRestoreSeconds, restoreSecondsLeft(game));
}

void restoreChallenges(Game& game) {
    std::optional<int64_t>& time = game.state<ChallengeRestore>().time;
    // Several challenges may be due after a long gap. With one due at 1000 and the clock at 4000,
    // the time moves to 2800 and then 4600, giving two. The time is moved on before the challenge
    // is added, because changeChallenges clears it when the count is full, and that also ends the
    // loop.
    while (time && *time <= game.now()) {
        *time += kRestoreSeconds;
        changeChallenges(game, 1);
    }
}

void sellChallenge(Game& game) {
    // A player with a full set is refused before payment.
    const bool sold = game.player.base.bossChallenges < kMaxBossChallenges &&
                      pay(game, Diamonds, game.configured("Other", "WorldBossBuyPlayTimes"));
    if (sold) {
        ++game.player.base.bossChallengesBought;
        changeChallenges(game, 1);
    }
    game.send(MSG_RESP_BOSS_DARE_TIME{{}, sold});
}

// ---- The fight

void enter(Game& game, const MSG_REQUEST_ENTER_WORLDBOSS& request) {
    const std::optional<Boss> boss = findBoss(game);
    // A missing boss and a lack of challenges are both reported as Awaited; otherwise the phase
    // depends on the hit points left.
    const BossPhase phase = boss && game.player.base.bossChallenges > 0 ? boss->phase() : BossPhase::Awaited;
    if (phase != BossPhase::Open) {
        return game.send(MSG_RESP_ENTER_DUNGEON{{}, request.baseID, kBossId, codeOf(phase)});
    }
    // The challenge is spent on entry, whatever the outcome of the fight.
    changeChallenges(game, -1);
    beginBattle(game, boss->dungeon, {request.replacepos, request.AssUseID}, kBossId);
}

void sendSpawn(Game& game) {
    const std::optional<Boss> boss = findBoss(game);
    if (!boss) return game.send(MSG_RESP_WORLD_DUNGEON_INFO{});
    // The current hit points are sent beside the full maximum, so the boss appears already
    // wounded.
    const MonsterPlacement& place = boss->place;
    game.send(MSG_RESP_WORLD_DUNGEON_INFO{
        {},
        kBossId,
        static_cast<uint32_t>(boss->hp),
        {place.monsterId, static_cast<uint32_t>(boss->maxHp), place.x, place.y, place.level, kBossObjectId}});
}

void settle(Game& game, const BattleEnding& ending) {
    // The boss is read before the new damage is stored, so its hit points here are those from
    // before this fight.
    const std::optional<Boss> boss = findBoss(game);
    // Battles without a world boss id are none of this family's business and leave the damage
    // untouched.
    if (!boss || ending.battle.entry.worldBossId == 0) return;

    BossDamage& damage = game.state<BossDamage>();
    const int32_t before = damage.total;
    // Damage beyond the remaining hit points is cut off, so the total cannot grow past what the
    // boss had.
    damage.lastFight = static_cast<int32_t>(std::min<int64_t>(ending.battle.damageDealt, boss->hp));
    damage.total += damage.lastFight;
    for (const T_AccumulativeHarmRank& award : game.tables().bossDamageAwards()) {
        // An award is paid in the fight whose damage crosses its threshold. Going from 900 to 1200
        // pays the award at 1000, but not one at 900, which an earlier fight has already paid.
        if (before < award.threshold && award.threshold <= damage.total) grantAll(game, award.rewards);
    }
    // The coins do not depend on the damage or on winning.
    earn(game, BossCoins, kCoinsPerFight);
    game.send(MSG_RESP_BOSS_RANK_DATA{{}, {}, damage.lastFight, damage.total});
    sendOwnDamageRanks(game);
    if (damage.lastFight == boss->hp) game.send(MSG_RESP_DEATH_RANKING_DATA{{}, kClosedByKill});
}

// ---- The shop

void sendGoods(Game& game) {
    MSG_RESP_WORLDBOSS_SHOP_INFO answer{{}, kGoods.size()};
    for (std::size_t index = 0; index < kGoods.size(); ++index) {
        const auto& [reward, price] = kGoods[index];
        // Ids count from 1, and sellGoods takes the 1 off again, so reordering the list changes
        // what an id buys.
        answer.goodsIds[index] = static_cast<uint16_t>(index + 1);
        answer.rewardTypes[index] = codeOf(reward.type);
        answer.rewardIds[index] = reward.id;
        answer.amounts[index] = reward.amount;
        answer.prices[index] = price;
    }
    game.send(answer);
}

void sellGoods(Game& game, const MSG_REQUEST_WORLDBOSS_SHOP_BUY& request) {
    // The subtraction is unsigned, so a goods id of 0 wraps to a huge index and fails the same
    // range test as an id that is too high.
    const std::size_t index = request.goodsId - std::size_t{1};
    const bool sold = index < kGoods.size() && pay(game, BossCoins, kGoods[index].price);
    if (sold) {
        grant(game, kGoods[index].reward);
        earn(game, BossShopPurchases, 1);
    }
    game.send(MSG_RESP_WORLDBOSS_SHOP_BUY{{}, sold});
}

}  // namespace

void addWorldBossFamily(Registry& registry) {
    registry.on<MSG_REQUEST_WORLDBOSS_INFO>(sendBossList);
    registry.on<MSG_REQUEST_BOSS_DARE_TIME>(sellChallenge);
    registry.on<MSG_REQUEST_ENTER_WORLDBOSS>(enter);
    registry.on<MSG_REQUEST_WORLD_DUNGEON_INFO>(sendSpawn);
    registry.on<MSG_REQUEST_WORLDBOSS_SHOP_INFO>(sendGoods);
    registry.on<MSG_REQUEST_WORLDBOSS_SHOP_BUY>(sellGoods);

    registry.when<BattleEnding>(settle);
    registry.when<PlayerCreated>([](Game& game) { game.player.base.bossChallenges = kMaxBossChallenges; });
    registry.when<LoginStarting>(
        [](Game& game) { game.player.base.bossRestoreSeconds = restoreSecondsLeft(game); });
    registry.when<TimePassed>(restoreChallenges);
    // Clearing the damage brings the boss back at its starting hit points and makes the awards
    // available again. The remaining challenges and their countdown are not touched.
    registry.when<NewDay>([](Game& game) {
        game.state<BossDamage>() = {};
        game.player.base.bossChallengesBought = 0;
    });
}

}  // namespace localserver
