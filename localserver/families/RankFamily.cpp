// The leaderboards: the player among the neighbours, by fight power, world-boss damage and tower floor.

#include "localserver/families/RankFamily.h"

#include <algorithm>

#include "data/tables/rows/HeroStats.h"
#include "localserver/game/Game.h"
#include "localserver/game/Neighbours.h"
#include "net/protocol/RankRecords.h"
#include "net/protocol/TowerRecords.h"
#include "net/protocol/WorldBossRecords.h"

namespace localserver {
namespace {

/// Everyone with a value above 0, the best first.
class Leaderboard {
public:
    // The value is worked out once, when the board is built, and kept beside its card.
    struct Entry {
        MSG_PLAYER_BASE_DB card;
        int32_t value;
    };

    // The function is called only while the board is being built and is not kept. That is why the
    // makers below may pass lambdas that capture their locals by reference.
    Leaderboard(Game& game, const std::function<int32_t(const MSG_PLAYER_BASE_DB&)>& valueOf)
        : m_ownId(game.player.base.userId) {
        std::vector<MSG_PLAYER_BASE_DB> cards = neighbours(game);
        // The player is added last and the sort is stable, so in a tie the neighbours stay ahead:
        // with two values of 500 the neighbour is first and the player second.
        cards.push_back(ownCard(game));
        for (const MSG_PLAYER_BASE_DB& card : cards) {
            if (const int32_t value = valueOf(card); value > 0) m_entries.push_back({card, value});
        }
        std::ranges::stable_sort(m_entries, std::greater{}, &Entry::value);
    }

    // Ranks count from 1; 0 means that the player has no value above 0 and is not on the board.
    int32_t ownRank() const {
        const auto own = std::ranges::find_if(
            m_entries, [this](const Entry& entry) { return entry.card.userId == m_ownId; });
        return own == m_entries.end() ? 0 : static_cast<int32_t>(own - m_entries.begin()) + 1;
    }

    int32_t lastPage() const {
        // Taking one off first keeps a full page from opening an empty one after it: if a page
        // held 10, then 10 entries would end at page 0 and 11 at page 1. An empty board also gives
        // 0.
        return m_entries.empty() ? 0 : static_cast<int32_t>((m_entries.size() - 1) / kRanksPerPage);
    }

    /// Pages count from 0.
    std::span<const Entry> page(int64_t index) const {
        // A page outside the board gives an empty span, not an error. The span looks into the
        // board's own entries, so the board must outlive it.
        if (index < 0 || index > lastPage()) return {};
        const auto rest = std::span(m_entries).subspan(static_cast<std::size_t>(index) * kRanksPerPage);
        return rest.first(std::min(rest.size(), kRanksPerPage));
    }

private:
    int64_t m_ownId;
    std::vector<Entry> m_entries;
};

Leaderboard byFightPower(Game& game) {
    return {game, [&](const MSG_PLAYER_BASE_DB& card) {
                // The team must be complete before any power is worked out, because each hero's
                // stats are built from the whole set. Juniors add to the set but have no power of
                // their own in the sum.
                FetterSet team;
                const auto join = [&](uint16_t baseId) {
                    // A base id without a row adds nothing to the team.
                    if (const T_HeroInfo* row = game.tables().getHeroInfo(baseId)) team.insert(row->fetterId);
                };
                for (const MSG_HERO_DB& hero : card.heroes) join(hero.baseId);
                for (const uint16_t baseId : card.juniorBaseIds) join(baseId);

                int32_t power = 0;
                for (const MSG_HERO_DB& hero : card.heroes) {
                    power += HeroStats(game.tables(), {hero.baseId, hero.level, hero.advance}, team)
                                 ._calculationFightVal();
                }
                return power;
            }};
}

Leaderboard byBossDamage(Game& game, BossDamageKind kind) {
    constexpr int32_t kNeighbourFights = 4;
    const bool isTotal = kind == BossDamageKind::Total;
    return {game, [&](const MSG_PLAYER_BASE_DB& card) {
                const BossDamage& own = game.state<BossDamage>();
                // The player's damage is what was really recorded, while a neighbour's is made up
                // from their level.
                if (card.userId == game.player.base.userId) return isTotal ? own.total : own.lastFight;
                // A neighbour of level 10 has 4000 for the last fight and 16000 in total, as if
                // they had fought four times alike.
                return 40 * card.level * card.level * (isTotal ? kNeighbourFights : 1);
            }};
}

// The answer comes by value, so a caller can set its own fields first, as the damage ranks do with
// the kind. A page outside the board still gets the rank and the last page, with no entries.
template <class Answer>
void sendPage(Game& game, Answer answer, const Leaderboard& board, int32_t page) {
    answer.ownRank = board.ownRank();
    answer.page = page;
    answer.lastPage = board.lastPage();
    for (const auto& [card, value] : board.page(page)) {
        // The value must be written before the append, which moves the count on; afterwards it
        // would land one place too far.
        answer.values[answer.count] = value;
        answer.entries.append(answer.count, card);
    }
    game.send(answer);
}

void sendFightRanks(Game& game, const MSG_REQUEST_BATTLE_RANK& request) {
    sendPage(game, MSG_RESP_BATTLE_RANK{}, byFightPower(game), request.page);
}

void sendDamageRanks(Game& game, const MSG_REQUEST_WORLDBOSS_RANK& request) {
    sendPage(game, MSG_RESP_WORLDBOSS_RANK{{}, request.kind}, byBossDamage(game, request.kind), request.page);
}

void sendTowerRanks(Game& game, const MSG_REQUEST_TOWER_RANK& request) {
    const Leaderboard board(game, [](const MSG_PLAYER_BASE_DB& card) { return card.towerFloor; });
    MSG_RESP_TOWER_RANK answer;
    answer.ownRank = static_cast<uint16_t>(board.ownRank());
    answer.page = static_cast<uint8_t>(request.page);
    // An empty board still counts as one page.
    answer.pageCount = static_cast<uint8_t>(board.lastPage() + 1);
    // Here the client counts pages from 1, unlike the other two lists. Widening before the
    // subtraction turns page 0 into -1, which gives an empty page, and not into a huge unsigned
    // number.
    for (const auto& entry : board.page(int64_t{request.page} - 1)) {
        answer.entries.append(answer.count, int64_t{entry.card.userId});
    }
    game.send(answer);
}

}  // namespace

// The two ranks come from two separate boards, since the order by last fight can differ from the
// order by total.
T_WorldBossRank_DB bossStanding(Game& game) {
    const BossDamage damage = game.state<BossDamage>();
    return {damage.lastFight, byBossDamage(game, BossDamageKind::LastFight).ownRank(), damage.total,
            byBossDamage(game, BossDamageKind::Total).ownRank()};
}

// Uses the same standing as bossStanding, but sends only the two ranks and not the damage.
void sendOwnDamageRanks(Game& game) {
    const T_WorldBossRank_DB own = bossStanding(game);
    game.send(MSG_RESP_BOSS_RANKING_DATA{{}, /*result=*/1, own.lastDamageRank, own.totalDamageRank});
}

void addRankFamily(Registry& registry) {
    registry.on<MSG_REQUEST_BATTLE_RANK>(sendFightRanks);
    registry.on<MSG_REQUEST_WORLDBOSS_RANK>(sendDamageRanks);
    registry.on<MSG_REQUEST_BOSS_RANKING_DATA>(sendOwnDamageRanks);
    registry.on<MSG_REQUEST_TOWER_RANK>(sendTowerRanks);
}

}  // namespace localserver
