#include "localserver/game/SamplePlayers.h"

#include "localserver/game/Rules.h"

namespace localserver {
namespace {

constexpr int64_t kFirstAccountsUserId = 10000042;
constexpr uint16_t kTutorialDungeon = 1;

constexpr uint8_t kVeteranLevel = 39;
constexpr uint8_t kVeteranVipLevel = 5;
constexpr std::size_t kVeteranHeroes = 60;
constexpr uint16_t kVeteranTeamLevel = 20;
constexpr int32_t kAllGuides = ~0;
// The veteran has played today: short of full stamina by more than the friends' gifts bring, so the
// profile's count-downs run and the gifts leave stamina under its cap.
constexpr int32_t kVeteranStaminaSpent = 20;

void makeAnyPlayer(Game& game) {
    MSG_RESP_PLAYER_DATA_BASE& base = game.player.base;
    base.userId = kFirstAccountsUserId + static_cast<int64_t>(game.account());
    base.level = 1;
    base.consecutiveLoginDays = base.totalLoginDays = 1;
    base.towerFloor = 1;
    base.adShareSwitch = base.iosShareSwitch = base.adPaySwitch = base.iosPaySwitch = 1;
    base.notificationsAllowed = 1;
    // A new player's client lines them up by itself.
    for (uint16_t baseId : kStarterHeroes) addHero(game, baseId);
}

void giveVeteranStanding(Game& game) {
    MSG_RESP_PLAYER_DATA_BASE& base = game.player.base;
    base.name = "Pandora";
    for (const auto& [level, row] : game.tables().playerLevels()) {
        if (level > kVeteranLevel) break;
        base.level = row.level;
        base.exp = row.totalExp / 3;
    }
    for (const T_VipInfo& row : game.tables().vipLevels()) {
        if (row.level == kVeteranVipLevel) base.chargedCredit = row.threshold;
    }
    base.cash = static_cast<float>(base.chargedCredit) / 10;
    base.guideProgress = kAllGuides;
    base.consecutiveLoginDays = 3;
    base.totalLoginDays = 40;
    base.claimedLoginDays = 1 << 1;
}

void giveVeteranWealth(Game& game) {
    MSG_RESP_PLAYER_DATA_BASE& base = game.player.base;
    base.gold = 800'000;
    base.credit = base.freeCredit = 20'000;
    base.friendship = 5'000;
    base.soul = 5'000;
    base.godJade = 2'000;
    base.bossCoins = 3'000;
    base.boughtHeroGrids = 50;
    for (const auto& [id, item] : game.tables().items()) {
        // Of the fragments, some suffice for their recipe and some do not.
        const T_FusionInfo* recipe = game.tables().getFusionInfo(id);
        addItem(game, id,
                !recipe       ? 50
                : id % 3 == 0 ? recipe->fragmentsNeeded()
                              : recipe->fragmentsNeeded() / 2);
    }
}

/// Three kinds in four, so that some are left to discover, and then duplicates.
void giveVeteranHeroes(Game& game) {
    std::vector<const T_HeroInfo*> kinds;
    std::size_t position = 0;
    for (const auto& [baseId, row] : game.tables().heroes()) {
        if (++position % 4 != 0) kinds.push_back(&row);
    }
    for (std::size_t index = 0; !kinds.empty() && game.player.heroes.size() < kVeteranHeroes; ++index) {
        const T_HeroInfo& row = *kinds[index % kinds.size()];
        // Every seventh stands at its cap, ready to evolve.
        const std::size_t level = index % 7 == 0 ? row.levelCap : 1 + index * 3 % kVeteranTeamLevel;
        addHero(game, row.ID).level = static_cast<uint8_t>(std::min<std::size_t>(level, row.levelCap));
    }
}

/// The captain stands at the player's level, as far as its cap allows: the ranks show the captain's level
/// beside the player's name, where it reads as the player's.
void lineUpVeteranTeam(Game& game) {
    auto hero = game.player.heroes.begin();
    uint16_t level = kVeteranLevel;
    for (auto& slot : game.player.base.formations[0]) {
        MSG_HERO_DB& member = (hero++)->second;
        const T_HeroInfo* row = game.tables().getHeroInfo(member.baseId);
        member.level = static_cast<uint8_t>(row ? std::min(level, row->levelCap) : 1);
        slot = member.onlyId;
        level = kVeteranTeamLevel;
    }
}

/// The first chapter and half of the second, with mixed stars.
void clearVeteranStages(Game& game) {
    auto& scores = game.player.dungeonScores;
    scores[kTutorialDungeon] = 3;
    const std::vector<uint8_t>& chapters = game.tables().storyWorldIds();
    for (std::size_t chapter = 0; chapter < std::min<std::size_t>(2, chapters.size()); ++chapter) {
        const std::vector<uint16_t>& stages = game.tables().getWorldInfo(chapters[chapter])->dungeonIds;
        for (std::size_t stage = 0; stage < stages.size() / (chapter + 1); ++stage) {
            scores.emplace(stages[stage], stage % 3 == 2 ? 2 : 3);
        }
    }
}

}  // namespace

void makeSamplePlayer(Game& game) {
    makeAnyPlayer(game);
    if (game.isVeteran()) {
        giveVeteranStanding(game);
        giveVeteranWealth(game);
        giveVeteranHeroes(game);
        lineUpVeteranTeam(game);
        clearVeteranStages(game);
    }
    game.player.base.stamina = staminaCap(game);
    if (game.isVeteran()) game.player.base.stamina -= kVeteranStaminaSpent;
}

}  // namespace localserver
