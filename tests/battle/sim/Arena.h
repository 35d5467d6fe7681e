// A battle without a screen: rows that a test writes itself, and a record of what the battle reported.
#pragma once

#include <map>
#include <random>
#include <vector>

#include "battle/sim/PveBattle.h"
#include "data/tables/rows/DungeonRows.h"
#include "data/tables/rows/HeroRows.h"
#include "data/tables/rows/MonsterRows.h"
#include "data/tables/rows/SkillRows.h"

// Comes with four plain heroes (base ids and object ids 1 to 4) and an aid hero (5), and an empty dungeon.
class Arena : public BattleEnvironment {
public:
    static constexpr uint16_t kDungeon = 100;
    static constexpr int32_t kHeroHp = 1000;
    static constexpr uint16_t kHeroAttack = 100;

    Arena();

    // Each gives the object a row of its own, whose id is also its object id.
    T_MonsterInfo& addMonster(uint8_t wave, T_Point place, int32_t hp);
    T_PropInfo& addProp(uint8_t wave, PropKind kind, T_Point place, const T_MonsterInfo* master = nullptr);
    T_SkillInfo& addSkill(SkillKind kind);

    // Every kind of skill, talent and prop in a dungeon of that many waves, each with that many monsters
    // and props.
    void fillAtRandom(std::mt19937& dice, uint8_t waves, uint8_t objectsPerWave);

    // Sets the battle up and runs it to the first launch.
    void start();
    // Runs until the player has something to do or the result is out. False when that never happens.
    bool runToNextMove();
    bool launch(int16_t angle, bool useSkill = false);
    bool isOver() const { return battle.GetState() == kPveStateSendOverMsgToSrv; }
    bool waitsForNextWave() const { return shownState == kBTUIStateNextBatch; }

    template <WireMessage Request>
    std::vector<Request> sent() const {
        std::vector<Request> requests;
        for (const MessageBytes& message : messages) {
            if (headOf(message).id == Request::kId) requests.push_back(decode<Request>(message));
        }
        return requests;
    }

    Hero& hero(uint8_t slot) { return *battle.GetHero(slot); }
    Monster& monster(uint8_t slot) { return *battle.GetMonster(slot); }

    // What the battle reads
    std::map<uint16_t, T_HeroInfo> heroes;
    std::map<uint16_t, T_MonsterInfo> monsters;
    std::map<uint16_t, T_PropInfo> props;
    std::map<uint16_t, T_SkillInfo> skills;
    std::map<uint16_t, T_TalentInfo> talents;
    std::map<uint16_t, T_WeakInfo> weakPlans;
    T_DungeonInfo dungeon;
    MSG_RESP_ENTER_DUNGEON entry;
    MSG_RESP_DUNGEON_INFO info;
    std::optional<ResumePoint> kept;
    uint8_t slotToRevive = kNoSlot;
    int32_t frameMs = PveBattle::kStepMs;

    // What it did
    std::vector<MessageBytes> messages;
    E_BTUI_State shownState = kBTUIStateNone;
    int64_t playedMs = 0;
    std::vector<HitNotice> hitsOnHeroes;
    std::vector<PlotCue> plotsAsked;

    PveBattle battle{*this};

private:
    template <class Row>
    static const Row* rowIn(const std::map<uint16_t, Row>& rows, uint16_t id) {
        const auto found = rows.find(id);
        return found == rows.end() ? nullptr : &found->second;
    }

    const T_HeroInfo* heroRow(uint16_t id) const override { return rowIn(heroes, id); }
    const T_MonsterInfo* monsterRow(uint16_t id) const override { return rowIn(monsters, id); }
    const T_PropInfo* propRow(uint16_t id) const override { return rowIn(props, id); }
    const T_SkillInfo* skillRow(uint16_t id) const override { return rowIn(skills, id); }
    const T_TalentInfo* talentRow(uint16_t id) const override { return rowIn(talents, id); }
    const T_WeakInfo* weakPlan(uint16_t id) const override { return rowIn(weakPlans, id); }
    const T_DungeonInfo* dungeonRow(uint16_t id) const override {
        return id == dungeon.id ? &dungeon : nullptr;
    }
    uint32_t weakPlanCount() const override { return weakPlans.size(); }
    uint32_t weakPositionTotal() const override;

    bool isBattleTest() const override { return false; }
    bool isWorldBossBattle() const override { return false; }
    uint8_t bestScore(uint16_t) const override { return 0; }
    int32_t gold() const override { return 5000; }
    int32_t credit() const override { return 0; }
    std::optional<ResumePoint> keptBattle() const override { return kept; }
    void forgetKeptBattle() override { kept.reset(); }
    uint32_t drawRandom() override { return 0; }

    void report(const MSG_REQUEST_HERO_ATTACK& request) override { messages.push_back(encode(request)); }
    void report(const MSG_REQUEST_SRV_ROUND& request) override { messages.push_back(encode(request)); }
    void report(const MSG_REQUEST_ROUND_CHECK& request) override { messages.push_back(encode(request)); }
    void report(const MSG_REQUEST_LEAVE_DUNGEON& request) override { messages.push_back(encode(request)); }

    E_BTUI_State displayState() const override { return shownState; }
    uint8_t revivingSlot() const override { return slotToRevive; }
    bool openPlot(uint16_t, PlotCue cue, uint8_t, uint8_t) override {
        plotsAsked.push_back(cue);
        return false;
    }
    bool isPlotShown() const override { return false; }
    void beginLoading() override { battle.SetState(kPveStateInitData); }
    void openBattleScene() override { battle.InitBatchUpdate(); }
    void showState(E_BTUI_State state) override { shownState = state; }
    void showHit(const Creature& target, const HitNotice& hit) override {
        if (target.GetType() == E_Object_Type::Hero) hitsOnHeroes.push_back(hit);
    }

    uint16_t m_nextId = 10;
};

// Launches at seeded angles until the battle ends. False when it gets stuck.
bool playOut(Arena& arena, std::mt19937& dice);
