#pragma once

#include <cstdint>

#include "home/MenuScreen.h"

struct MSG_RESP_WORLDBOSS_INFO;
struct T_NextWorldBossDB;

/// The world boss: its state, count-downs, attempts and the player's damage.
class CWorld_Boss : public Creatable<CWorld_Boss, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::WorldBoss;

    bool init() override;

    /// No boss is open and the count-down to the next one runs.
    bool isAwaitingNextBoss() const;
    /// The dungeon of the current boss; 0 without one.
    uint16_t getBossDungeonId() const;
    /// The current boss's own id; 0 without one.
    uint32_t getBossId() const;
    int32_t getRecordTailValue() const;
    void setRecordTailValue(uint32_t value);
    void setListReceived();
    void getWroldBossListData(const MSG_RESP_WORLDBOSS_INFO& answer);
    void setNextBossInfo(const T_NextWorldBossDB& next);
    void setEndTime(uint32_t serverTime);
    void setBossState(uint8_t state);
    void updateBossState(uint8_t state);
    void refreshHarm(int fightDamage, int totalDamage);
    void RefreshBossNums();
    void RefreshBossTime();
};
