#pragma once

#include <cstdint>

#include "data/player/PlayerState.h"
#include "home/MenuScreen.h"
#include "ui/KitFwd.h"

class FetterView;
class FormationIconBar;
class FormationLoop;
class FormationPanel;

/// The formation screen. It has two faces: the four fighters on a loop that a swipe turns, and their fetters
/// with the junior slots, whose heroes count for fetters without fighting.
class CHeroMenu : public Creatable<CHeroMenu, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::Formation;

    // ---- The screen (CHeroMenu.cpp)

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

    /// The bottom bar always leads to the loop.
    void initShow();
    /// Off, the next showing keeps the old figures, for changeHero to replace one before the player's eyes.
    void setReloadOnShow(bool reload) { m_reloadOnShow = reload; }
    /// The slot in front.
    int getSelectedSlot() const { return m_selectedSlot; }

    // ---- Changing the team (CHeroMenuChanges.cpp)

    /// Asks for a hero in the selected slot. One that fights already swaps places.
    void saveFormation(uint32_t uniqueId);
    /// The server has agreed to a change of formation `index`, which the player model holds now; `before`
    /// is what it was. One hero in the place of another flies in; anything else shows the loop anew.
    void changeHero(uint8_t index, const Formation& before);
    /// Asks for a hero in the selected junior slot; 0 empties it.
    void requestExtraJuniorFormation(uint32_t uniqueId);
    /// The server has agreed to new juniors, which the player model holds now.
    void respExtraJuniorFormation();

private:
    void buildLoopFace();
    void _initFormation();
    void showSlot(int slot, bool stillOnly);
    void setDisplayPetInfo(int slot);
    int _getNextDisPlayPetidx(bool toTheLeft) const;
    void select(int slot);
    void setFetterViewOpen(bool open);
    void OnFetterBtnClick();
    void OnHeroIconBtnClicked(int slot);
    void OnHeroInfoBgClicked() const;

    void OnChangeHeroBtnClick() const;
    void OnAddFetterHeroClick(std::size_t juniorSlot);
    void OnBuddyHeroBtnClicked(uint16_t series);
    void _callChangeHeroIcon(int slot);
    void _callChangeHeroEnd(int slot);

    int m_selectedSlot = 0;
    uint32_t m_panelHero = 0;
    bool m_reloadOnShow = true;
    bool m_snapping = false;
    int m_touchTicks = 0;

    std::size_t m_juniorSlot = 0;

    Node* m_loopFace = nullptr;
    FormationLoop* m_loop = nullptr;
    FormationPanel* m_panel = nullptr;
    CJXButton* m_changeButton = nullptr;
    FetterView* m_fetterView = nullptr;
    FormationIconBar* m_iconBar = nullptr;
};
