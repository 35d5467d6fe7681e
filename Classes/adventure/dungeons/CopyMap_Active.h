#pragma once

#include <cstdint>
#include <vector>

#include "ui/KitFwd.h"
#include "ui/widgets/CJXUpdateLayer.h"

struct MSG_RESP_DUNGEON_ACTIVE;
struct T_WorldInfo;

/// The active tab of the dungeon screen: the worlds that open on certain weekdays, with today's attempts
/// at their dungeons as the player model holds them.
class CopyMap_Active : public Creatable<CopyMap_Active, CJXUpdateLayer> {
public:
    bool init() override;
    /// Asks for the day's schedule if this login has not had it yet.
    void setUpdate(bool show, unsigned arg) override;

    /// Reads the schedule that the player model holds.
    void getCopyActiveinfo(const MSG_RESP_DUNGEON_ACTIVE& answer);
    void refreshActiveSubTimes(uint16_t worldId);
    /// The model's attempts have changed: counts them again for the worlds that the map shows, and has the
    /// stage list show them.
    void refreshAttempts();

    /// Today's total, over all open worlds.
    int getAttemptsLeft() const { return m_wActiveLeftTimes; }
    uint8_t attemptsLeftOf(uint16_t dungeonId) const;
    /// The same, but none while the player's level is too low for the dungeon.
    uint8_t usableAttemptsOf(uint16_t dungeonId) const;

    static bool _isDungonOpen(uint16_t dungeonId);
    bool _isHaveCopyActive(uint16_t worldId) const;
    bool _isHaveUnCopyActive(uint16_t worldId) const;

private:
    struct OpenWorld {
        const T_WorldInfo* row = nullptr;
        int64_t closesAt = 0;  ///< local time
        int key = 0;           ///< of its cell
        CJXLabelFont* clock = nullptr;
        Badge* badge = nullptr;
    };

    void noteOpen(const T_WorldInfo& world, int64_t closesAt);
    void noteClosed(const T_WorldInfo& world);
    int usableAttemptsIn(const T_WorldInfo& world) const;

    void _createActiveView();
    static CJXButton* _createActiveViewContent(Node* cell, const T_WorldInfo& world, bool isOpen);
    void fillOpenCell(Node* cell, OpenWorld& world);
    static void fillClosedCell(Node* cell, const T_WorldInfo& world);
    void refreshActiveTime();
    void close(const OpenWorld& world);
    static void _onActiveIconBtnClicked(const T_WorldInfo& world);

    uint16_t m_wActiveLeftTimes = 0;
    bool m_scheduleRead = false;  ///< the worlds below come from a schedule
    CJXTableView* m_list = nullptr;
    std::vector<OpenWorld> m_openWorlds;
    std::vector<const T_WorldInfo*> m_closedWorlds;
};
