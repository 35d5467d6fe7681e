#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "data/player/PlayerState.h"
#include "home/MenuScreen.h"
#include "net/protocol/WorldBossRecords.h"
#include "ui/KitFwd.h"

/// The world boss: its state, count-downs, challenges and the player's damage. It keeps the server's boss
/// records for the battle, and its timers also run while it is hidden.
class CWorld_Boss : public Creatable<CWorld_Boss, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::WorldBoss;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    /// Null before the first complete list.
    const T_WorldBossDungeon_DB* getNowWorldBoss() const;
    /// No boss is open and the count-down to the next one runs.
    bool isAwaitingNextBoss() const;
    /// The dungeon of the current boss; 0 without one.
    uint16_t getBossDungeonId() const;
    /// The current boss's own id; 0 without one.
    uint32_t getBossId() const { return m_NowBossID; }
    int32_t getRecordTailValue() const { return static_cast<int32_t>(m_RecordTailValue); }

    // What the server tells

    void setRecordTailValue(uint32_t value) { m_RecordTailValue = value; }
    void setListReceived() { m_bossList.markDone(); }
    void getWroldBossListData(const MSG_RESP_WORLDBOSS_INFO& answer);
    void setNextBossInfo(const T_NextWorldBossDB& next);
    void setEndTime(uint32_t serverTime);
    /// Takes the code of a BossPhase; other values change nothing.
    void setBossState(uint8_t state);
    /// Shows why the boss has gone, and leaves the state as it was last reported.
    void updateBossState(uint8_t reason);
    void refreshHarm(int fightDamage, int totalDamage);
    void RefreshBossNums();
    void RefreshBossTime();

private:
    void CreateSuperMonster(Node* root);
    void createRankButtons(Node* root);
    void createChallenges(Node* root);
    void CreateNextMonster();
    void startTimers();

    void _initInfo();
    void showBoss(bool isOpen);
    static void sentWroldBossListMsg();
    static void _rankRefurbish();

    void fight();
    void offerChallenge() const;

    std::map<uint32_t, T_WorldBossDungeon_DB> m_BossList;
    uint32_t m_NowBossID = 0;
    BossPhase m_btBossState = BossPhase::Awaited;
    OncePerLogin m_bossList;  ///< with the challenges left
    uint32_t m_RecordTailValue = 0;

    CountDown* m_challengeRestore = nullptr;
    CountDown* m_nextBoss = nullptr;
    /// Kept up to date, though never shown: the next boss's weekday, for a layout that names it.
    CJXLabelFont* m_nextBossWeekday = nullptr;
    CountDown* m_openTime = nullptr;

    Node* m_sky = nullptr;
    Node* m_bossPanel = nullptr;
    CJXLabelFont* m_bossName = nullptr;
    Sprite* m_bossFigure = nullptr;
    Node* m_nextBossPanel = nullptr;
    CJXLabelFont* m_nextBossCaption = nullptr;
    CJXLabelFont* m_fightDamage = nullptr;
    CJXLabelFont* m_totalDamage = nullptr;
    std::array<Sprite*, kMaxBossChallenges> m_challengeIcons{};
    Node* m_restoreLine = nullptr;
    CJXButton* m_fightButton = nullptr;
    CJXButton* m_buyButton = nullptr;
};
