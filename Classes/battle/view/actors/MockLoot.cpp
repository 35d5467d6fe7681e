/*
 * Throws pretend drops by rolling against fixed odds, and adds showers of coins for a boss. Both
 * entry points end in roll(), which hands each hit to the battle layer's drops; the coins are mere
 * pictures that remove themselves.
 */
#include "battle/view/actors/MockLoot.h"

#include <optional>
#include <span>

#include "battle/view/CBattleUI.h"
#include "battle/view/hud/BattleDrops.h"
#include "ui/Kit.h"

namespace {

/// A roll from 0 to 99 gives the first entry that it lies below.
struct Odds {
    int below;
    std::optional<BattleDropType> type;
};

using enum BattleDropType;
// The bounds must rise, as the first one above the draw wins. Here 0 to 2 give nothing, 3 to 9 an
// egg, 10 to 19 an item, 20 to 49 gold, and 50 or more nothing.
constexpr Odds kCommonOdds[] = {{3, {}}, {10, Egg}, {20, Item}, {50, Gold}};
constexpr Odds kEliteOdds[] = {{5, {}}, {15, Egg}, {30, Item}, {75, Gold}};
constexpr Odds kBossOdds[] = {{5, Diamond}, {15, Egg}, {30, Item}};
constexpr int kMonsterRolls = 5;
constexpr int kBossRolls = 10;

constexpr int kCoinsPerBurst = 17;
constexpr int kCoinsBehindBoss = 9;
constexpr float kSecondsBetweenBursts = 0.45f;

void roll(std::span<const Odds> table, int times, Vec2 position, uint16_t spread) {
    for (int i = 0; i < times; ++i) {
        const int draw = Random::below(100);
        const auto entry =
            std::find_if(table.begin(), table.end(), [&](const Odds& odds) { return draw < odds.below; });
        if (entry == table.end() || !entry->type) continue;
        battleLayer().drops().callDropAction(
            {.position = position, .count = 1, .spread = spread, .type = *entry->type});
    }
}

Vec2 randomBounce() {
    // The cast drops any fraction, so each step is a multiple of 50.
    const auto step = [] { return 50 * static_cast<int>(Random::between(-2, 2)); };
    return {step(), step()};
}

void _createBossFall(Vec2 position, int burst) {
    for (int i = 0; i < kCoinsPerBurst; ++i) {
        // Fifteen coins at 24 degrees close the circle; the last two repeat the first two
        // directions.
        const T_Point along = directionOf(static_cast<float>(24 * i));
        const Vec2 outward{-along.x, along.y};
        Sprite* coin =
            addPicture(&battleLayer(), "DropGold_1.png", position + outward * 50,
                       {.hidden = true, .scale = 0.8, .z = i < kCoinsBehindBoss ? 0 : kZBossCoins - burst});
        coin->run(loopFrames("DropGold_", 8, 0.03f));
        // Coin 16 appears 0.32 s after coin 0, and each lives 2.4 s from then.
        coin->run(act::sequence(act::delay(0.02f * static_cast<float>(i)), act::show(),
                                act::jumpBy(1, outward * 30, 40, 1), act::jumpBy(0.7f, randomBounce(), 60, 1),
                                act::spawn(act::jumpBy(0.7f, randomBounce(), 60, 1), act::blink(0.7f, 10)),
                                act::removeSelf()));
    }
}

}  // namespace

void throwMockLoot(Vec2 position, uint16_t spread, bool elite) {
    roll(elite ? kEliteOdds : kCommonOdds, kMonsterRolls, position, spread);
}

void throwMockBossLoot(Vec2 position, uint16_t spread) {
    const auto burst = [position](float wait, int index) {
        return act::after(wait, [=] { _createBossFall(position, index); });
    };
    // The waits add up, so the bursts come at 0, 0.45 and 0.9 s. The battle layer runs them, so
    // they do not depend on the monster's view.
    battleLayer().run(act::sequence(burst(0, 0), burst(kSecondsBetweenBursts, 1),
                                    burst(kSecondsBetweenBursts, 2),
                                    act::call([=] { roll(kBossOdds, kBossRolls, position, spread); })));
}
