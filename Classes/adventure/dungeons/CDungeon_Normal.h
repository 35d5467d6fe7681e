#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>

#include "home/MenuScreen.h"
#include "ui/KitFwd.h"

class StageCell;
class StarChestView;
struct StarChest;
struct T_DungeonInfo;
struct T_WorldInfo;

/// The stages of one story world, the newest on top, under a bar with the world's stars and star chests.
class CDungeon_Normal : public Creatable<CDungeon_Normal, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::NormalStages;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;
    void setShowAction(bool show) override;
    void OnBackBtnClicked() override;

    void setSelWouldID(uint16_t worldId);
    void refreshAllStarNum();
    void refreshRewardInfo();
    /// After a victory and before its score is stored: shows the score, and goes to the screen that follows.
    void refreshDungeonById(uint16_t dungeonId, uint8_t newScore);

    /// Whether a chest of the shown world can be claimed, which its guide then points out.
    bool isGuidePending() const { return m_bCanReceive; }

private:
    void createTopBar(Node* layer);
    CJXTableView* shownList() const;
    CJXTableView* createList(const T_WorldInfo& world);
    void _createDungeonViewContent(CJXTableView* list, const T_WorldInfo& world, size_t position);
    void refreshDungeonLookNums(uint16_t clearedId);
    std::span<const StarChest> shownChests() const;

    void OnDungeonBtnClicked(const T_DungeonInfo& stage);
    void OnRatingConditions(const T_DungeonInfo& stage);
    void OnSweepBtnClicked(const T_DungeonInfo& stage);
    void OnRewardBtnClicked(size_t chest);

    Node* m_listLayer = nullptr;
    CJXLabelFont* m_title = nullptr;
    CJXLabelFont* m_starTotal = nullptr;
    std::array<StarChestView*, 3> m_chests{};
    std::map<uint16_t, CJXTableView*> m_lists;  ///< by world; each is built once and grows
    std::map<uint16_t, StageCell*> m_cells;     ///< by dungeon

    uint16_t m_wCurWorldId = 0;
    uint16_t m_wWorldStars = 0;
    bool m_bCanReceive = false;
};
