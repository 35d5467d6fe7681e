/*
 * Lets the battle simulation reach the running game through one interface: table rows by id, the
 * player's data and kept battle, requests to the server, and the screens around a battle. The
 * calls go straight to the managers that own the data, so a change there is seen at the next call
 * and this class keeps no copy. Requests leave through send(), except for the final result, which
 * also waits for the answer. One shared instance serves every caller of battleEnvironment().
 */
#include "battle/view/GameBattleEnvironment.h"

#include "battle/view/BattleScreen.h"
#include "data/managers/CSendManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "framework/CGameManager.h"
#include "framework/overlay/CStateCenter.h"
#include "framework/startup/LogManager.h"
#include "home/CMainMenu.h"
#include "home/settings/CSettingMain.h"
#include "net/Requests.h"
#include "ui/guide/CPlot.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

/// Adds the game around the battle to what BattleScreen shows.
class GameBattleEnvironment final : public BattleScreen {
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
    // Read from the player's current battle at each call; the loading steps use it to decide on
    // the damage label.
    bool isWorldBossBattle() const override { return player().battle().kind == BattleKind::WorldBoss; }
    uint8_t bestScore(uint16_t dungeonId) const override { return player().getDungeonScore(dungeonId); }
    int32_t gold() const override { return player().getGold(); }
    int32_t credit() const override { return player().getCredit(); }
    void forgetKeptBattle() override { player().clearKeepDungeonInfo(); }
    uint32_t drawRandom() override { return Random::next(); }

    std::optional<ResumePoint> keptBattle() const override {
        const KeptBattle& kept = player().getKeptBattle();
        // An empty result means there is nothing to resume, so a caller has to test it before
        // reading the progress or the heroes.
        if (!kept.exists()) return std::nullopt;
        return ResumePoint{kept.progress, kept.aidPosition, kept.heroes};
    }

    void report(const MSG_REQUEST_HERO_ATTACK& launch) override { send(launch); }
    void report(const MSG_REQUEST_SRV_ROUND& changes) override { send(changes); }
    void report(const MSG_REQUEST_ROUND_CHECK& snapshot) override { send(snapshot); }
    void report(const MSG_REQUEST_LEAVE_DUNGEON& result) override {
        // Both popups are hidden before the request goes out, so that neither stays open over the
        // wait for the answer.
        popups().hide(PopupKind::SoundSettings);
        popups().hide(PopupKind::MessageBox);
        sendAndWait(result);
    }
    void reportCombo(uint16_t hits) override {
        // A test battle keeps its combos to itself. The check belongs to this report alone; the
        // ones above have none.
        if (!isBattleTest()) CSendManager::Instance()->SendToServer(E_Send_Type::Combo, hits);
    }
    void writeRecord(std::string_view line) override {
        LogManager::Instance()->Write("PveBattle", "%s", line);
    }

    void beginLoading() override {
        // The wait is begun before the cache starts to load, and under an id of its own, unlike
        // the wait for the result.
        beginWait(WaitId::BattleLoading);
        overlay().startBattleCacheLoading();
    }
    void openBattleScene() override { gameManager().runBattleLoadingScene(); }
    void beginWaitForResult() override { beginWait(); }
    void hideSettingsScreen() override {
        // Works only on a settings screen that is already there; without one there is nothing to
        // hide.
        if (auto* settings = existingScreen<CSettingMain>()) settings->setShow(false);
    }

    bool openPlot(uint16_t dungeonId, PlotCue cue, uint8_t wave, uint8_t round) override {
        CPlot* plot = popup<CPlot>();
        // False when there is no plot popup or when the plot does not open for this cue, wave and
        // round, so the caller can tell whether a plot has begun.
        return plot && plot->openPlot(dungeonId, codeOf(cue), wave, round);
    }
    bool isPlotShown() const override { return popups().isShown(PopupKind::Plot); }
    void openGuide(BattleGuide guide) override { popups().openGuide(codeOf(guide)); }

private:
    static const CStaticDB& tables() { return *CStaticDB::Instance(); }
};

}  // namespace

BattleEnvironment& battleEnvironment() {
    // Built on the first call and kept until the program ends, so it does not depend on the order
    // in which other globals are set up.
    static GameBattleEnvironment environment;
    return environment;
}
