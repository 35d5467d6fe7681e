/*
 * Makes up a fixed set of player cards and finds cards by user id or name. The first call of
 * neighbours() builds the cards from the hero tables and keeps them in the game's per-type state,
 * and later calls return the same vector. ownCard() builds the player's card afresh at each call,
 * so it follows the current level and formation.
 */
#include "localserver/game/Neighbours.h"

#include "localserver/game/Rules.h"

namespace localserver {
namespace {

constexpr int64_t kFirstUserId = 20000001;
constexpr uint8_t kTopLevel = 55;

// The length of this list sets the number of cards. Levels fall by 2 per name, from 55 to 9 for
// the 24th; a 29th name would pass below zero and wrap round in uint8_t.
constexpr std::array kNames{"Aurora", "Basil", "Cleo",  "Dorian",  "Elara", "Felix",  "Gaia",  "Hector",
                            "Iris",   "Jason", "Kira",  "Leander", "Maia",  "Nestor", "Orion", "Phoebe",
                            "Quinn",  "Rhea",  "Silas", "Thalia",  "Ulric", "Vesta",  "Wren",  "Xanthe"};

struct Neighbourhood {
    std::vector<MSG_PLAYER_BASE_DB> cards;
};

/// One row for each series that can fight; material heroes have no unique skill.
std::vector<const T_HeroInfo*> fighters(const StaticTables& tables) {
    std::vector<const T_HeroInfo*> rows;
    std::set<uint8_t> series;
    for (const auto& [baseId, row] : tables.heroes()) {
        // The series is inserted last, so a row that fails the other tests does not use up its
        // series for a later row that passes.
        if (row.ActiveSklID != 0 && row.levelCap > 1 && series.insert(row.fetterId).second)
            rows.push_back(&row);
    }
    return rows;
}

MSG_PLAYER_BASE_DB makeCard(std::size_t index, const std::vector<const T_HeroInfo*>& kinds) {
    const auto level = static_cast<uint8_t>(kTopLevel - 2 * index);
    MSG_PLAYER_BASE_DB card{.userId = kFirstUserId + static_cast<int64_t>(index),
                            .level = level,
                            .towerFloor = static_cast<uint8_t>(level / 5),
                            .name = kNames[index]};
    for (uint32_t slot = 0; slot < kFormationSlots && !kinds.empty(); ++slot) {
        // Each card starts five kinds after the one before: with 12 kinds, index 2 starts at kind
        // 10 and its slot 2 wraps to kind 0. The loop's test for empty kinds also prevents a
        // remainder by zero.
        const T_HeroInfo& row = *kinds[(index * 5 + slot) % kinds.size()];
        card.heroes[slot] = {.onlyId = slot + 1,
                             .level = static_cast<uint8_t>(std::min<int>(level / 2, row.levelCap)),
                             .baseId = row.ID};
    }
    return card;
}

template <class Matches>
std::optional<MSG_PLAYER_BASE_DB> findCard(Game& game, Matches matches) {
    // Trying the player first means that the player wins over a neighbour of the same name.
    if (const MSG_PLAYER_BASE_DB own = ownCard(game); matches(own)) return own;
    const auto& cards = neighbours(game);
    const auto found = std::ranges::find_if(cards, matches);
    return found == cards.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

const std::vector<MSG_PLAYER_BASE_DB>& neighbours(Game& game) {
    auto& cards = game.state<Neighbourhood>().cards;
    if (cards.empty()) {
        const auto kinds = fighters(game.tables());
        for (std::size_t index = 0; index < kNames.size(); ++index) cards.push_back(makeCard(index, kinds));
    }
    return cards;
}

std::optional<MSG_PLAYER_BASE_DB> cardOf(Game& game, int64_t userId) {
    return findCard(game, [userId](const MSG_PLAYER_BASE_DB& card) { return card.userId == userId; });
}

std::optional<MSG_PLAYER_BASE_DB> cardOf(Game& game, std::string_view name) {
    return findCard(game, [name](const MSG_PLAYER_BASE_DB& card) { return card.name.view() == name; });
}

MSG_PLAYER_BASE_DB ownCard(Game& game) {
    const MSG_RESP_PLAYER_DATA_BASE& base = game.player.base;
    MSG_PLAYER_BASE_DB card{.userId = base.userId,
                            .level = base.level,
                            .towerFloor = base.towerBestFloor,
                            .name = base.name.view()};
    const std::size_t formation = base.currentFormation % kFormationCount;
    for (std::size_t slot = 0; slot < kFormationSlots; ++slot) {
        // Hero ids start at 1, so an empty slot, which holds 0, finds no hero.
        if (const MSG_HERO_DB* hero = findHero(game, base.formations[formation][slot]))
            card.heroes[slot] = *hero;
    }
    for (std::size_t slot = 0; slot < kJuniorSlots; ++slot) {
        const MSG_HERO_DB* hero = findHero(game, base.juniorFormations[formation][slot]);
        if (hero) card.juniorBaseIds[slot] = hero->baseId;
    }
    return card;
}

}  // namespace localserver
