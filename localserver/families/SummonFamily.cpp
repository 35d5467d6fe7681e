// The summon eggs.

#include "localserver/families/AchievementFamily.h"
#include "localserver/families/TaskFamily.h"
#include "localserver/game/Rules.h"
#include "net/protocol/HeroAnswers.h"
#include "net/protocol/ShopRecords.h"

namespace localserver {
namespace {

constexpr int32_t kFreeDrawSeconds = kSecondsPerDay;
constexpr uint16_t kSummonedSource = 3;  // among a hero's sources
constexpr std::size_t kFragmentPercent = 25;
constexpr uint8_t kFragmentsPerEgg = 5;

// Both ends belong to the range.
struct Stars {
    uint8_t least;
    uint8_t most;
};
constexpr Stars kFriendshipStars{1, 3};
constexpr Stars kDiamondStars{3, 4};
constexpr Stars kGuaranteedStars{5, 5};

// The initial 0 lies in the past, so a new player can draw for free at once.
struct Summons {
    int64_t nextFreeDrawTime = 0;
};

int32_t secondsToFreeDraw(Game& game) {
    return static_cast<int32_t>(std::max<int64_t>(game.state<Summons>().nextFreeDrawTime - game.now(), 0));
}

// The result runs from kDrawsPerGuarantee, when the counter is at a multiple of it, down to 1,
// which means that the very next counted egg is the guaranteed one.
int32_t drawsUntilGuaranteed(Game& game) {
    return kDrawsPerGuarantee - achievementValue(game, AchievementValue::DrawCounter) % kDrawsPerGuarantee;
}

// A true result means that the price has been taken or the free draw used up, so this has to be
// the last condition before the eggs are hatched.
bool payFor(Game& game, const MSG_REQUEST_RANDOM& request) {
    const std::string price = request.eggCount == 1 ? "HeroCreateOnce" : "HeroCreateMul";
    switch (request.currency) {
        case DrawCurrency::Friendship:
            return pay(game, PlayerAttribute::FriendshipPoints, game.configured("FriendShip_Consume", price));
        case DrawCurrency::Diamonds:
            return pay(game, PlayerAttribute::Diamonds, game.configured("Credit_Consume", price));
        case DrawCurrency::Free:
            // The free draw covers a single egg. Taking it starts the next wait at once, from now
            // and not from the time when it became available.
            if (request.eggCount != 1 || secondsToFreeDraw(game) > 0) return false;
            game.state<Summons>().nextFreeDrawTime = game.now() + kFreeDrawSeconds;
            return true;
    }
    return false;
}

// Every hero in the star range that has the summoning source is equally likely, and several such
// sources do not raise its chance. If no hero fits, the first starter hero is given, so the caller
// always has an id to work with.
uint16_t pickHero(Game& game, Stars stars) {
    std::vector<uint16_t> pool;
    for (const auto& [id, hero] : game.tables().heroes()) {
        const bool summoned =
            std::ranges::count(hero.sources, kSummonedSource, &T_HeroProducer::sourceKind) > 0;
        if (summoned && hero.Star >= stars.least && hero.Star <= stars.most) pool.push_back(id);
    }
    return pool.empty() ? kStarterHeroes[0] : pool[game.random(pool.size())];
}

/// The free egg and the guaranteed one always hold a whole hero.
T_EggInfo hatch(Game& game, DrawCurrency currency) {
    bool guaranteed = false;
    Stars stars = kFriendshipStars;
    // Friendship eggs neither use the guarantee nor bring it nearer. For the others the guarantee
    // is read before the counter goes up; the other way round, the five-star egg would come one
    // draw early.
    if (currency != DrawCurrency::Friendship) {
        guaranteed = drawsUntilGuaranteed(game) == 1;
        stars = guaranteed ? kGuaranteedStars : kDiamondStars;
        setAchievementValue(game, AchievementValue::DrawCounter,
                            achievementValue(game, AchievementValue::DrawCounter) + 1);
    }
    const uint16_t hero = pickHero(game, stars);
    const auto fragment = static_cast<uint16_t>(kHeroFragmentIdOffset + hero);
    // A hero can turn into fragments only if the item table knows its fragment item.
    const bool mayBreak =
        !guaranteed && currency != DrawCurrency::Free && game.tables().getItemInfo(fragment);
    if (mayBreak && game.chance(kFragmentPercent)) return {fragment, EggContent::Item, kFragmentsPerEgg};
    return {hero, EggContent::Hero, 1};
}

/// The client adds the results by itself.
void addResult(Game& game, MSG_RESP_RANDOM& answer, const T_EggInfo& egg) {
    // Raising the count here is also what moves the loop in summon forward.
    const std::size_t index = answer.count++;
    answer.ids[index] = uint16_t{egg.id};
    answer.kinds[index] = egg.kind;
    answer.amounts[index] = egg.count;
    // Only whole heroes have an id of their own to report; for fragments that slot is left as it
    // was.
    if (egg.kind == EggContent::Hero) {
        answer.heroOnlyIds[index] = uint32_t{addHero(game, egg.id, Push::No).onlyId};
    } else {
        addItem(game, egg.id, egg.count, Push::No);
    }
}

void summon(Game& game, const MSG_REQUEST_RANDOM& request) {
    MSG_RESP_RANDOM answer;
    // The result arrays are filled by index, so limiting the request to one egg or exactly
    // kMaxResults also keeps addResult within them.
    const bool onOffer = request.eggCount == 1 || request.eggCount == MSG_RESP_RANDOM::kMaxResults;
    // Room is checked before payment, and for the full number of eggs, since each of them may hold
    // a hero.
    if (onOffer && freeHeroSlots(game) >= request.eggCount && payFor(game, request)) {
        while (answer.count < request.eggCount) addResult(game, answer, hatch(game, request.currency));
        game.announce(DeedDone{Deed::OpenEgg, request.eggCount});
    }
    // Both values are read after the draw, so they include a free draw just used and the eggs just
    // counted. A refused request gets the same answer with no eggs added.
    answer.freeDrawSeconds = secondsToFreeDraw(game);
    answer.drawsUntilGuaranteed = static_cast<uint8_t>(drawsUntilGuaranteed(game));
    game.send(answer);
}

}  // namespace

void addSummonFamily(Registry& registry) {
    registry.on<MSG_REQUEST_RANDOM>(summon);
    registry.when<LoginStarting>(
        [](Game& game) { game.player.base.freeDrawSeconds = secondsToFreeDraw(game); });
}

}  // namespace localserver
