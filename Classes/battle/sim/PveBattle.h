#pragma once

#include <cstdint>

struct MSG_RESP_DUNGEON_INFO;
struct MSG_RESP_ENTER_DUNGEON;

/// The fixed-step battle simulation.
class PveBattle {
public:
    void Init();
    void InitDungeonData(const MSG_RESP_ENTER_DUNGEON& answer);
    void InitMonsterData(const MSG_RESP_DUNGEON_INFO& answer);
    void InitPropData(const MSG_RESP_DUNGEON_INFO& answer);
    void Start();
    void SetState(uint8_t state);
    void SetAidPos(uint8_t slot);
    void CallNextBatchEvent();
    void Dispose();
    uint16_t dungeonId() const;
    bool isAutoBattle() const;
};
