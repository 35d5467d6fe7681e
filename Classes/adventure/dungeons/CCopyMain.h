#pragma once

#include "data/player/PlayerState.h"
#include "home/MenuScreen.h"

class CopyMap_Active;
class CopyMap_Elite;
class CopyMap_Normal;

/// The dungeon screen, with a tab for each of the three maps.
class CCopyMain : public Creatable<CCopyMain, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::DungeonMaps;

    bool init() override;

    void setCopyType(MapTab tab);
    void setReselectActive(bool reselect);
    void RefreshEliteNums();
    void RefreshActiveNums();
    CopyMap_Normal* getNormalMap() const;
    CopyMap_Elite* getEliteMap() const;
    CopyMap_Active* getActiveMap() const;
};
