#pragma once

#include <cstdint>
#include <vector>

#include "ui/widgets/CJXUpdateLayer.h"

class WorldSpot;
struct T_WorldInfo;

/// The map of the story worlds. An arrow bobs over the newest open one.
class CopyMap_Normal : public Creatable<CopyMap_Normal, CJXUpdateLayer> {
public:
    bool init() override;
    /// Showing with the id of a world's last stage, at its first clear and before the score is stored, opens
    /// the next world.
    void setUpdate(bool show, unsigned dungeonId) override;

    void RefreshAllDungonScores(uint16_t dungeonId);
    /// Whether a world has opened whose animation is still to play; clears the flag.
    bool takeOpenNewWorldFlag() { return std::exchange(m_bOpenNewWorld, false); }
    void OpenDungeronAction();

    /// A whole world's rating, from 0 to 3 stars.
    static int _getNormalCopyScore(uint16_t worldId);

private:
    struct World {
        const T_WorldInfo* row;
        WorldSpot* spot;
    };

    void addWorlds(Node* map);
    void openReachedWorlds();
    void openWorldAfter(uint8_t worldId);
    /// Those up to and including the first that is not cleared.
    size_t countReachedWorlds() const;
    void _arrowAction(const World& world);
    void _onCopyMapSelBtnClicked(size_t index);

    std::vector<World> m_worlds;
    Sprite* m_arrow = nullptr;
    size_t m_btOpenWorldNums = 0;
    size_t m_btNewWorldIndex = 0;  ///< 0: none
    bool m_bOpenNewWorld = false;
    bool m_bMapInited = false;
};
