#pragma once

#include <map>
#include <set>

#include "heroes/list/HeroListState.h"
#include "heroes/list/HeroSelection.h"
#include "heroes/list/HeroSortId.h"
#include "home/MenuScreen.h"
#include "ui/KitFwd.h"

class HeroFragmentList;
class HeroGrid;
class HeroRowList;
class PickPanel;
struct PickContext;

/// Whose rules the automatic selection follows.
enum class AutoSelectMode : uint8_t { ListState = 0, Intensify = 8 };

/// Browses the player's heroes, and picks them for every hero operation: a caller sets the list's state and
/// switches the main menu here. The list keeps the selection, also while another screen shows it.
class CHeroList : public Creatable<CHeroList, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::HeroList;

    // ---- The screen (CHeroList.cpp)

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;
    void OnBackBtnClicked() override;
    void refreshAfterReconnect() override;

    /// Arranges the widgets for a state. The heroes follow when the list shows, or with initListInfo.
    void setHeroListState(HeroListState state);
    HeroListState getHeroListState() const { return m_state; }
    /// Sets the state and shows the list, also when it is the current screen already.
    void open(HeroListState state);
    /// Switches the tab; only while browsing.
    void changeSceneState(HeroListTab tab);
    /// Lists the heroes anew. Only refining and the pick of offerings keep their selection.
    void initListInfo();

    const std::vector<uint32_t>& getDisplayOrder() const { return m_displayOrder; }
    /// The neighbours in the display order, which wraps; 0 for a hero that is not listed.
    uint32_t getNextHeroID(uint32_t onlyId) const;
    uint32_t getUpHeroID(uint32_t onlyId) const;
    /// Opens the detail of a listed hero, from where a swipe walks the list and Back returns to it.
    void showDetail(uint32_t onlyId) const;
    HeroSortId getSortID() const;
    void setSortID(HeroSortId sortId);

    /// Gives the grid a cell for each hero slot after a purchase, or with `fromList` exactly `count` more.
    void addGirdsNum(unsigned count, bool fromList);
    void refreshHeroPatchView();
    void deleteHeroPatchCell();
    /// Whether the owned pieces of a fragment suffice; true also when it is no owned fragment.
    bool Ispatch(uint16_t itemId) const;

    // ---- Picking (CHeroListPicking.cpp)

    const HeroSelection& selection() const { return m_selection; }
    void delSel();
    /// Adds to the selection, in display order, until it is full.
    void autoSel(AutoSelectMode mode);
    bool isHaveGoodHero() const { return m_selection.hasGoodHero(); }
    bool IsHaveGoldHero() const { return m_selection.hasGoldHero(); }

    /// The qualities that the automatic selection takes: for selling while that is the state, else as
    /// offerings.
    const std::set<uint8_t>& getAutoStars() const;
    void clearAutoStars();
    void addSellAutoStar(uint8_t quality) { m_sellStars.insert(quality); }
    void addIntensifyAutoStar(uint8_t quality) { m_intensifyStars.insert(quality); }

    /// Opens the list to replace the hero of a formation or junior slot; 0 for an empty slot.
    void pickFormationHero(uint32_t replaced);
    void pickJuniorHero(uint32_t replaced);

    // ---- Selling, intensifying and refining (CHeroListRequests.cpp)

    void sentSellHeroMsg();

    /// Gives the intensify screen its target, lists the possible offerings and switches to that screen.
    void beginIntensify(uint32_t target);
    /// The pick of offerings is over: returns to the intensify screen with them.
    void OnOfferingsBtnClicked();
    /// Pictures the selection in the intensify screen's slots.
    void refreshAddOfferingIcon();
    /// The same where the intensify screen is not to be switched to: also previews the offerings.
    void showOfferings();
    /// Hands the intensify screen the count and the experience of the offerings, and has it preview them.
    void offeringsValueJudgments();
    /// The list's own offering panel.
    void refreshIntensifyOfferingsInfo();
    /// Whether a slot, counted from 0, holds an offering; and taking that offering out.
    bool IssetlectByidx(uint16_t slot) const { return slot < m_selection.size(); }
    void detletSelectByidx(uint16_t slot);
    /// Offers the money tree when the gold does not suffice.
    void sentIntensifyMsg();

    /// The automatic pick for refining. After a full one, the next takes the heroes that follow.
    void ExtrangeGroup();
    void clearSelRefinghero() { m_refinePicks.clear(); }
    /// Pictures the selection in the refining screen's slots.
    void RefreshAddHeroIcon();
    void sendRefingMsg();

private:
    void buildBrowseBar(Node* top);
    void buildPickBar(Node* top);
    void createHeroList();
    void buildCountBar(Node* base);
    void buildPanels();
    void arrangeTab();
    void arrangePickBar();
    void _initDisplayID(const PickContext& pick);
    void refreshHeroListInfo();
    void _refreshHeroNum();
    void _setSortText();
    void _setHeroPatchComposeTip();
    void OnSortBtnClicked();
    void OnAddGirdsBtnPointClicked(bool fromAddCell);
    uint32_t neighbourOf(uint32_t onlyId, int step) const;

    PickContext pickContext() const;
    void onHeroTapped(uint32_t onlyId);
    void onHeroHeld(uint32_t onlyId);
    void toggle(uint32_t onlyId);
    void showSelection();
    bool _isHaveSel(uint32_t onlyId) const { return m_refinePicks.contains(onlyId); }

    void OnSellBtnClicked();
    void beginRefining();
    void OnSacrificeBtnClicked();
    void _refreshSellInfo();
    void _refreshSacrificeInfo();

    HeroListState m_state = HeroListState::Browse;
    HeroListTab m_tab = HeroListTab::Heroes;
    std::map<HeroListState, HeroSortId> m_chosenSortIds;
    std::vector<uint32_t> m_displayOrder;

    HeroSelection m_selection;
    std::set<uint32_t> m_refinePicks;
    std::set<uint8_t> m_sellStars{1, 2};
    std::set<uint8_t> m_intensifyStars{1, 2};
    uint32_t m_replacedFormationHero = 0;
    uint32_t m_replacedJuniorHero = 0;
    bool m_buyingFromAddCell = false;

    Node* m_browseBar = nullptr;
    TabBar* m_tabs = nullptr;
    Badge* m_fragmentBadge = nullptr;
    Node* m_operations = nullptr;
    Node* m_titleBackground = nullptr;
    CJXLabelFont* m_title = nullptr;
    CJXLabelFont* m_sortName = nullptr;
    CJXButton* m_sortButton = nullptr;
    CJXButton* m_autoButton = nullptr;
    CJXButton* m_removeJuniorButton = nullptr;
    Node* m_heroViews = nullptr;
    HeroGrid* m_grid = nullptr;
    HeroRowList* m_rows = nullptr;
    HeroFragmentList* m_fragments = nullptr;
    Node* m_countBar = nullptr;
    CJXLabelFont* m_heroCount = nullptr;
    CJXLabelFont* m_capacity = nullptr;
    PickPanel* m_sellPanel = nullptr;
    PickPanel* m_offeringPanel = nullptr;
    PickPanel* m_refinePanel = nullptr;
};
