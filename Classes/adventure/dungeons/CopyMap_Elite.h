#pragma once

#include <cstdint>
#include <vector>

#include "home/MenuScreen.h"
#include "ui/KitFwd.h"

struct T_DungeonInfo;

/// The elite tab of the dungeon screen: the elite dungeons reached so far, the next one with its lock, and
/// today's attempts.
class CopyMap_Elite : public Creatable<CopyMap_Elite, MenuScreen> {
public:
    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    void RefreshEliteNums();

private:
    struct Entry {
        const T_DungeonInfo* dungeon = nullptr;
        bool isOpen = false;

        bool operator==(const Entry&) const = default;
    };

    static std::vector<Entry> reachedDungeons();
    void _createEliteViewContent(Node* cell, const Entry& entry);
    void _onEliteIconBtnClicked(const T_DungeonInfo& dungeon);
    static void _onDropBtnClicked(uint16_t dungeonId);
    static void OnBuyTimesBtnClicked();

    CJXLabelFont* m_attempts = nullptr;
    CJXTableView* m_list = nullptr;
    std::vector<Entry> m_listed;
};
