#pragma once

#include <cstdint>
#include <set>

#include "heroes/detail/HeroInfoOpener.h"
#include "home/MenuScreen.h"
#include "ui/KitFwd.h"

class HeroFigure;
class HeroSheet;
struct HeroNumbers;
struct MSG_HERO_DB;
struct MSG_PLAYER_BASE_DB;

/// Shows one hero in full: figure, stats, skills and fetters. A caller sets where Back leads and what a swipe
/// walks through, then calls one of the four show functions, which switch the main menu here. Leaving the
/// screen forgets those settings.
class CHeroInfo : public Creatable<CHeroInfo, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::HeroDetail;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;
    void OnBackBtnClicked() override;

    void setOpener(HeroInfoOpener opener) { m_opener = opener; }
    void setBackMode(HeroInfoBackMode mode) { m_backMode = mode; }
    void setShowMode(HeroInfoShowMode mode) { m_showMode = mode; }
    /// For a look at a hero in the middle of a pick: no growth buttons, and Back returns to the pick.
    void setListFlag(bool picking) { m_listFlag = picking; }
    /// The main menu tells which state it left for this screen.
    void setPreviousState(MenuState state) { m_previousState = state; }

    /// An owned hero. `stillOnly` keeps a figure that could move from doing so.
    void showHeroInfoByOnlyId(uint32_t uniqueId, bool stillOnly = false);
    /// A kind of hero, at level 1.
    void showHeroInfoByBaseId(uint32_t baseId, bool stillOnly = false);
    void showHeroInfoByHeroDB(const MSG_PLAYER_BASE_DB& record, uint8_t slot);
    /// Nothing for another player whose card is not cached.
    void showHeroInfoByPlayer(int64_t userId, uint8_t slot);

    /// The neighbours in the current formation, which wraps; 0 for a hero that is not in it.
    static uint32_t getNextTeamID(uint32_t uniqueId);
    static uint32_t getUpTeamID(uint32_t uniqueId);

    /// A locked hero cannot be sold. The lock's button is not on show, so far.
    void onLockIconClick();
    bool isHeroLock(uint32_t uniqueId) const { return m_lockedHeroes.contains(uniqueId); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

private:
    enum class Gesture { PanelDrag, FigureSwipe };

    void buildButtons();
    void hideGrowthButtons();
    void _setHeroInfo(const MSG_HERO_DB& hero, const HeroNumbers& numbers, bool stillOnly);

    void _scheMoveTime(float seconds) { m_touchSeconds += seconds; }
    /// A unique id, or a base id in the catalogue; 0 when there is none.
    uint32_t neighbour(bool next) const;
    void _actionChangeHero(uint32_t nextId, bool toTheLeft);
    void _callChangeHero(uint32_t nextId);
    void _callChangeEnd();

    void OnIntensifyBtnClicked() const;
    void OnFosterBtnClicked() const;
    void OnAdvanceBtnClicked() const;
    void OnHeroProduceBtnClicked() const;
    void backToHeroScreens() const;

    uint32_t m_uniqueId = 0;
    uint16_t m_baseId = 0;
    HeroInfoOpener m_opener = HeroInfoOpener::HeroScreens;
    HeroInfoBackMode m_backMode = HeroInfoBackMode::Formation;
    HeroInfoShowMode m_showMode = HeroInfoShowMode::Single;
    bool m_listFlag = false;
    MenuState m_previousState = MenuState::None;
    std::set<uint32_t> m_lockedHeroes;

    Gesture m_gesture = Gesture::PanelDrag;
    float m_touchSeconds = 0;

    CJXLabelFont* m_name = nullptr;
    HeroFigure* m_figure = nullptr;
    HeroSheet* m_sheet = nullptr;
    // Built hidden and never shown, so every hero counts as unlocked; kept because the hero list asks
    // isHeroLock for its sell state, and a later version may show the button.
    CJXButton* m_lockButton = nullptr;
    CJXButton* m_intensifyButton = nullptr;
    CJXButton* m_evolutionButton = nullptr;
    CJXButton* m_advanceButton = nullptr;
    CJXButton* m_sourcesButton = nullptr;
};
