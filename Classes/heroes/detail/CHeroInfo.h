#pragma once

#include <cstdint>

#include "heroes/detail/HeroInfoOpener.h"
#include "home/MenuScreen.h"

struct MSG_PLAYER_BASE_DB;

/// Shows one hero in full: figure, stats, skills and fetters.
class CHeroInfo : public Creatable<CHeroInfo, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::HeroDetail;

    bool init() override;

    void setOpener(HeroInfoOpener opener);
    void setBackMode(HeroInfoBackMode mode);
    void setShowMode(HeroInfoShowMode mode);
    /// For a look at a hero in the middle of a pick: no growth buttons, and Back returns to the pick.
    void setListFlag(bool picking);
    bool isHeroLock(uint32_t uniqueId) const;
    /// The main menu tells which state it left for this screen.
    void setPreviousState(MenuState state);
    void showHeroInfoByOnlyId(uint32_t uniqueId, bool stillOnly = false);
    void showHeroInfoByBaseId(uint32_t baseId, bool stillOnly = false);
    void showHeroInfoByHeroDB(const MSG_PLAYER_BASE_DB& record, uint8_t slot);
    void showHeroInfoByPlayer(int64_t userId, uint8_t slot);
};
