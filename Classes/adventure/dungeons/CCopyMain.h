#pragma once

#include "data/player/PlayerState.h"
#include "home/MenuScreen.h"
#include "ui/KitFwd.h"

class CopyMap_Active;
class CopyMap_Elite;
class CopyMap_Normal;

/// The dungeon screen, with a tab for each of the three maps. Badges on the elite and the active tab count
/// today's attempts.
class CCopyMain : public Creatable<CCopyMain, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::DungeonMaps;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    void setCopyType(MapTab tab);
    MapTab getCopyType() const { return m_btCopyType; }
    /// Has the active map select its tab again when it next reads the server's schedule.
    void setReselectActive(bool reselect) { m_bReselectActive = reselect; }
    bool takeReselectActive() { return std::exchange(m_bReselectActive, false); }

    /// The elite tab's badge and the elite map's attempts.
    void RefreshEliteNums();
    void RefreshActiveNums();

    CopyMap_Normal* getNormalMap() const { return m_normalMap; }
    CopyMap_Elite* getEliteMap() const { return m_eliteMap; }
    CopyMap_Active* getActiveMap() const { return m_activeMap; }

private:
    void OnCopyTypeSelBtnClicked(MapTab tab);

    TabBar* m_tabs = nullptr;
    Badge* m_eliteBadge = nullptr;
    Badge* m_activeBadge = nullptr;
    CopyMap_Normal* m_normalMap = nullptr;
    CopyMap_Elite* m_eliteMap = nullptr;
    CopyMap_Active* m_activeMap = nullptr;

    MapTab m_btCopyType = MapTab::Normal;
    bool m_bReselectActive = false;
    bool m_bActiveNumsShown = false;
};
