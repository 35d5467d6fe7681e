#pragma once

#include <cstdint>
#include <map>

#include "home/MenuScreen.h"
#include "ui/KitFwd.h"

struct T_DungeonInfo;
struct T_WorldInfo;

/// The stages of one active world. A world's list is built when it is first selected, and dropped when the
/// world closes.
class CDungeon_Active : public Creatable<CDungeon_Active, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::ActiveStages;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;
    void OnBackBtnClicked() override;

    void setSelWouldID(uint16_t worldId);
    /// Refreshes the dungeon's cell, and its world's badge on the map.
    void refreshActiveDungeonTimes(uint16_t dungeonId);
    /// Shows every cell's attempts as the player's model holds them.
    void refreshAttempts();
    void delDungeonView(uint16_t worldId);

private:
    struct Cell {
        const T_DungeonInfo* dungeon = nullptr;
        CJXLabelFont* attempts = nullptr;
        CJXLabelFont* power = nullptr;
        Badge* badge = nullptr;
    };

    CJXTableView* shownList() const;
    CJXTableView* createList(const T_WorldInfo& world);
    static Cell _createActiveDungeonViewContent(Node* parent, const T_DungeonInfo& dungeon, int difficulty);
    static void showAttempts(const Cell& cell);

    static void OnActiveDungeonBtnClicked(const T_DungeonInfo& dungeon);
    static void OnBuyTimesBtnClicked(const T_DungeonInfo& dungeon);
    static void OnDropBtnClicked(uint16_t dungeonId);

    Node* m_listLayer = nullptr;
    CJXLabelFont* m_title = nullptr;
    std::map<uint16_t, CJXTableView*> m_lists;  ///< by world id
    std::map<uint16_t, Cell> m_cells;           ///< by dungeon id
    uint16_t m_wSelWorldId = 0;
};
