#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "data/player/PlayerState.h"
#include "ui/KitFwd.h"
#include "ui/widgets/CJXUpdateLayer.h"

struct MSG_RESP_DUNGEON_ACTIVE;
struct T_WorldInfo;

/// The active tab of the dungeon screen: the worlds that open on certain weekdays. It also keeps today's
/// played and bought attempts of their dungeons.
class CopyMap_Active : public Creatable<CopyMap_Active, CJXUpdateLayer> {
public:
    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    /// Reads the schedule that the player model holds.
    void getCopyActiveinfo(const MSG_RESP_DUNGEON_ACTIVE& answer);
    void refreshActiveSubTimes(uint16_t worldId);

    /// Today's total, over all open worlds.
    int getAttemptsLeft() const { return m_wActiveLeftTimes; }
    uint8_t attemptsLeftOf(uint16_t dungeonId) const;
    /// The same, but none while the player's level is too low for the dungeon.
    uint8_t usableAttemptsOf(uint16_t dungeonId) const;
    uint8_t getDungeonPlayTimes(uint16_t dungeonId) const;
    uint8_t getDungeonBuyTimes(uint16_t dungeonId) const;
    // Both ignore a dungeon that the schedule has not listed.
    void setDungeonPlayTimes(uint16_t dungeonId, uint8_t times);
    void setDungeonBuyTimes(uint16_t dungeonId, uint8_t times);

    static bool _isDungonOpen(uint16_t dungeonId);
    bool _isHaveCopyActive(uint16_t worldId) const;
    bool _isHaveUnCopyActive(uint16_t worldId) const;

private:
    struct Attempts {
        uint8_t played = 0;
        uint8_t bought = 0;
    };
    struct OpenWorld {
        const T_WorldInfo* row = nullptr;
        int64_t closesAt = 0;  ///< local time
        int key = 0;           ///< of its cell
        CJXLabelFont* clock = nullptr;
        Badge* badge = nullptr;
    };

    void noteOpen(const T_WorldInfo& world, int64_t closesAt);
    void noteClosed(const T_WorldInfo& world);
    void setCount(uint16_t dungeonId, uint8_t Attempts::*count, uint8_t times);
    int usableAttemptsIn(const T_WorldInfo& world) const;

    void _createActiveView();
    static CJXButton* _createActiveViewContent(Node* cell, const T_WorldInfo& world, bool isOpen);
    void fillOpenCell(Node* cell, OpenWorld& world);
    static void fillClosedCell(Node* cell, const T_WorldInfo& world);
    void refreshActiveTime();
    void close(const OpenWorld& world);
    static void _onActiveIconBtnClicked(const T_WorldInfo& world);

    uint16_t m_wActiveLeftTimes = 0;
    CJXTableView* m_list = nullptr;
    std::map<uint16_t, Attempts> m_attempts;  ///< by dungeon id
    OncePerLogin m_attemptsTold;              ///< the first list of each login replaces the counts held
    std::vector<OpenWorld> m_openWorlds;
    std::vector<const T_WorldInfo*> m_closedWorlds;
};
