#include "battle/view/GameBattleEnvironment.h"

#include "battle/sim/BattleEnvironment.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "framework/CGameManager.h"
#include "net/Requests.h"

namespace {

class GameBattleEnvironment final : public BattleEnvironment {
public:
    const T_HeroInfo* heroRow(uint16_t id) const override { return tables().getHeroInfo(id); }
    const T_MonsterInfo* monsterRow(uint16_t id) const override { return tables().getMonsterInfo(id); }
    const T_PropInfo* propRow(uint16_t id) const override { return tables().getPropInfo(id); }
    const T_SkillInfo* skillRow(uint16_t id) const override { return tables().getSkillInfo(id); }
    const T_TalentInfo* talentRow(uint16_t id) const override { return tables().getTalentInfo(id); }
    const T_DungeonInfo* dungeonRow(uint16_t id) const override { return tables().getDungeonInfo(id); }
    const T_WeakInfo* weakPlan(uint16_t id) const override { return tables().getWeakInfo(id); }
    uint32_t weakPlanCount() const override { return tables().weakPlans().size(); }
    uint32_t weakPositionTotal() const override { return tables().getWeakInfoTotal(); }

    bool isBattleTest() const override { return gameManager().isBattleTest(); }
    bool isWorldBossBattle() const override { return player().battle().kind == BattleKind::WorldBoss; }
    uint8_t bestScore(uint16_t dungeonId) const override { return player().getDungeonScore(dungeonId); }
    int32_t gold() const override { return player().getGold(); }
    int32_t credit() const override { return player().getCredit(); }
    void forgetKeptBattle() override { player().clearKeepDungeonInfo(); }
    uint32_t drawRandom() override { return Random::next(); }

    std::optional<ResumePoint> keptBattle() const override {
        const KeptBattle& kept = player().getKeptBattle();
        if (!kept.exists()) return std::nullopt;
        return ResumePoint{kept.progress, kept.aidPosition, kept.heroes};
    }

    void report(const MSG_REQUEST_HERO_ATTACK& launch) override { send(launch); }
    void report(const MSG_REQUEST_SRV_ROUND& changes) override { send(changes); }
    void report(const MSG_REQUEST_ROUND_CHECK& snapshot) override { send(snapshot); }
    void report(const MSG_REQUEST_LEAVE_DUNGEON& result) override { sendAndWait(result); }

    // TODO: everything that the battle tells and asks the screen.
    E_BTUI_State displayState() const override { return kBTUIStateNone; }
    uint8_t revivingSlot() const override { return kNoSlot; }
    bool openPlot(uint16_t, PlotCue, uint8_t, uint8_t) override { return false; }
    bool isPlotShown() const override { return false; }

private:
    static const CStaticDB& tables() { return *CStaticDB::Instance(); }
};

}  // namespace

BattleEnvironment& battleEnvironment() {
    static GameBattleEnvironment environment;
    return environment;
}
