/*
 * Declares the popup with a dungeon's details, which keeps pointers to the labels it rewrites and
 * the id of the dungeon they describe.
 */
#pragma once

#include <array>
#include <cstdint>

#include "ui/KitFwd.h"
#include "ui/frames/CBigCenterFrame.h"
#include "ui/popups/PopupKind.h"

struct T_DungeonInfo;

/// Describes a dungeon before it is challenged: its cost, rewards, star criteria and drops.
class CDungeonCheckInfo : public Creatable<CDungeonCheckInfo, CBigCenterFrame> {
public:
    static constexpr PopupKind kKind = PopupKind::DungeonInfo;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;
    void setShowAction(bool show) override;

    // Fills the popup but does not show it; callers follow it with setShow.
    void RefreshDungeon(uint16_t dungeonId);
    uint16_t getDungeonId() const { return m_wDungeonId; }

private:
    void createHead();
    void createCriteria();
    void showCriteria(const T_DungeonInfo& dungeon);
    void showDrops(const T_DungeonInfo& dungeon);
    void OnChallengeClicked();

    CJXLabelFont* m_name = nullptr;
    CJXLabelFont* m_stamina = nullptr;
    CJXLabelFont* m_gold = nullptr;
    CJXLabelFont* m_experience = nullptr;
    // One label for each star, the first for winning and the others for the dungeon's star
    // conditions.
    std::array<CJXLabelFont*, 3> m_criteria{};
    CJXTableView* m_drops = nullptr;
    uint16_t m_wDungeonId = 0;
};
