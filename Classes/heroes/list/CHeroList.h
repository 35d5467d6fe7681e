#pragma once

#include <cstdint>

#include "heroes/list/HeroListState.h"
#include "home/MenuScreen.h"

/// Browses the player's heroes, and picks them for every hero operation.
class CHeroList : public Creatable<CHeroList, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::HeroList;

    bool init() override;

    void setHeroListState(HeroListState state);
    HeroListState getHeroListState() const;
    void changeSceneState(HeroListTab tab);
    void initListInfo();
    void delSel();
    void addGirdsNum(unsigned count, bool fromList);
    void refreshHeroPatchView();
    void deleteHeroPatchCell();
    bool Ispatch(uint16_t itemId) const;
    uint16_t getTemplesStone() const;
    void sentSellHeroMsg();
    void sentIntensifyMsg();
    void sendRefingMsg();
};
