// A server that answers past the wait indicator, cuts answers off with the link and forgets requests, all at
// random: whatever a player touches meanwhile, they get home, and then the client holds what the server
// holds, and no attempt was bought that the player did not need.
#include <gmock/gmock.h>

#include "data/player/CPlayer.h"
#include "desktop/Monkey.h"
#include "localserver/families/ShopFamily.h"
#include "localserver/game/Game.h"
#include "net/AwaitedAnswers.h"
#include "tests/support/GameTest.h"

namespace {

using localserver::Game;

constexpr uint32_t kFrames = 40000;
constexpr float kQuietStep = AwaitedAnswers::kQuietStepSeconds;

constexpr localserver::Unreliability slowServer(uint32_t seed) {
    return {.seed = seed,
            .delayPercent = 20,
            .minDelayMs = 10'000,  // past the wait indicator
            .maxDelayMs = 29'000,  // short of the quiet step
            .cutPercent = 2,
            .swallowPercent = 5};
}

/// What the client holds, as the server would send it.
struct Holdings {
    std::map<std::string, int64_t> figures;
    std::map<uint16_t, int> items;          ///< counts by item id, none left out
    std::map<uint32_t, int> heroLevels;     ///< by unique id
    std::map<uint16_t, int> purchases;      ///< today's by offer id, none left out
    std::map<uint16_t, int> dungeonScores;  ///< by dungeon id

    bool operator==(const Holdings&) const = default;
};

template <class Map>
void keepNonZero(Map& map) {
    std::erase_if(map, [](const auto& entry) { return entry.second == 0; });
}

Holdings clientHoldings() {
    CPlayer& me = player();
    Holdings held{.figures = {
                      {"level", me.getLvl()},
                      {"experience", me.getExp()},
                      {"gold", me.getGold()},
                      {"diamonds", me.getCredit()},
                      {"soul stones", me.getSoul()},
                      {"friendship", me.getFriendShip()},
                      {"stamina", me.getManual()},
                      {"god jade", me.getGodJade()},
                      {"boss coins", me.getWorldBossCoins()},
                      {"elite plays", me.getEliteDungeonPlayTimes()},
                      {"elite purchases", me.getElitePurchases()},
                      {"tower plays", me.tower().playsToday},
                      {"tower plays bought", me.tower().playsBoughtToday},
                      {"tower resets", me.tower().resetsToday},
                      {"tower floor", me.tower().currentFloor},
                      {"boss challenges", me.worldBoss().challengesLeft},
                      {"boss challenges bought", me.worldBoss().challengesBoughtToday},
                  }};
    for (const auto& [id, item] : me.getItems()) held.items[id] = item.count;
    for (const auto& [onlyId, hero] : me.getHeroes()) held.heroLevels[onlyId] = hero.level;
    return held;
}

Holdings serverHoldings(Game& game) {
    const auto& base = game.player.base;
    // Copied out of the packed record: a field of it may not be bound to a reference.
    Holdings held{.figures = {
                      {"level", int64_t{base.level}},
                      {"experience", int64_t{base.exp}},
                      {"gold", int64_t{base.gold}},
                      {"diamonds", int64_t{base.credit}},
                      {"soul stones", int64_t{base.soul}},
                      {"friendship", int64_t{base.friendship}},
                      {"stamina", int64_t{base.stamina}},
                      {"god jade", int64_t{base.godJade}},
                      {"boss coins", int64_t{base.bossCoins}},
                      {"elite plays", int64_t{base.elitePlays}},
                      {"elite purchases", int64_t{base.elitePurchases}},
                      {"tower plays", int64_t{base.towerPlays}},
                      {"tower plays bought", int64_t{base.towerPlaysBought}},
                      {"tower resets", int64_t{base.towerResets}},
                      {"tower floor", int64_t{base.towerFloor}},
                      {"boss challenges", int64_t{base.bossChallenges}},
                      {"boss challenges bought", int64_t{base.bossChallengesBought}},
                  }};
    for (const auto& [id, count] : game.player.items) held.items[id] = count;
    for (const auto& [onlyId, hero] : game.player.heroes) held.heroLevels[onlyId] = hero.level;
    for (const auto& [offer, count] : game.state<localserver::ShopPurchases>().today)
        held.purchases[offer] = count;
    for (const auto& [dungeon, score] : game.player.dungeonScores) held.dungeonScores[dungeon] = score;
    return held;
}

/// Where the touches begin: the home page, or a screen where answers change what the player holds.
struct Start {
    const char* name;
    uint32_t seed;
    /// A picture to tap on the home page, and then a text to tap, where the run does not start at home.
    const char* building = nullptr;
    const char* tab = nullptr;
};

class SlowServer : public GameTest, public testing::WithParamInterface<Start> {
protected:
    void goToTheStart() {
        const Start& start = GetParam();
        if (start.building) {
            ASSERT_TRUE(tapPicture(start.building));
            wait(1);
        }
        if (start.tab) {
            ASSERT_TRUE(tapText(start.tab));
            wait(1);
        }
    }

    /// The server's figures, and beside them the client's for what the server keeps.
    void expectTheClientToHoldWhatTheServerHolds() {
        Holdings server;
        this->server().withGame([&](Game& game) { server = serverHoldings(game); });
        Holdings client = clientHoldings();
        for (const auto& [offer, count] : server.purchases)
            client.purchases[offer] = player().getBuyTimes(offer);
        for (const auto& [dungeon, score] : server.dungeonScores) {
            client.dungeonScores[dungeon] = player().getDungeonScore(dungeon);
        }
        for (Holdings* held : {&server, &client}) {
            keepNonZero(held->items);
            keepNonZero(held->purchases);
        }
        EXPECT_EQ(client.figures, server.figures);
        EXPECT_EQ(client.items, server.items);
        EXPECT_EQ(client.heroLevels, server.heroLevels);
        EXPECT_EQ(client.purchases, server.purchases);
        EXPECT_EQ(client.dungeonScores, server.dungeonScores);
    }

    /// A tower attempt is bought when the player has none left, and then played: more than one unplayed
    /// bought attempt means that one was paid for twice. (Elite attempts may be bought ahead.)
    void expectNoAttemptBoughtTwice() {
        server().withGame([](Game& game) {
            const auto& base = game.player.base;
            const int towerFree = game.configured("Other", "ClimbTowerPlayTimes");
            if (base.towerPlaysBought > 0) {
                EXPECT_LE(towerFree + base.towerPlaysBought - base.towerPlays, 1) << "a tower attempt";
            }
        });
    }
};

TEST_P(SlowServer, TheClientEndsHoldingWhatTheServerHoldsAndPaysNothingTwice) {
    ASSERT_TRUE(launch() && logIn());
    goToTheStart();
    server().beUnreliable(slowServer(GetParam().seed));
    desktop::Monkey monkey(*this, GetParam().seed);
    EXPECT_TRUE(monkey.play(kFrames));

    // The server mends its ways; what it still owes comes within the quiet step, or the link is let go.
    server().beUnreliable(std::nullopt);
    wait(kQuietStep + 5);
    ASSERT_TRUE(monkey.findWayHome());
    wait(2);
    expectTheClientToHoldWhatTheServerHolds();
    expectNoAttemptBoughtTwice();
    if (HasFailure()) dump();
}

INSTANTIATE_TEST_SUITE_P(Starts, SlowServer,
                         testing::Values(Start{"Home", 11}, Start{"HomeAgain", 12},
                                         Start{"ItemShop", 13, "MainBtn_4.png", "Items"},
                                         Start{"MysteryShop", 14, "MainBtn_4.png", "Mystery"},
                                         Start{"Summon", 15, "MainBtn_4.png"},
                                         Start{"Tower", 16, "HomeBuildBtn_1.png"},
                                         Start{"WorldBoss", 17, "HomeBuildBtn_2.png"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
