/*
 * Builds one screen that lets the player browse heroes and fragments in two tabs or pick heroes
 * for other operations, and arranges its widgets by m_state and m_tab. A state change by itself
 * switches captions, bars and panels; the heroes follow when setUpdate or initListInfo runs. That
 * path settles the selection, builds m_displayOrder in _initDisplayID and fills either the rows or
 * the grid from it. The same order feeds the hero count, the neighbour lookup and the automatic
 * picks, so it must be rebuilt after the player's heroes change.
 */
#include "heroes/list/CHeroList.h"

#include "data/player/CPlayer.h"
#include "data/tables/CommonTexts.h"
#include "framework/overlay/CStateCenter.h"
#include "heroes/list/CSortMenu.h"
#include "heroes/list/HeroFragmentList.h"
#include "heroes/list/HeroGrid.h"
#include "heroes/list/HeroOrder.h"
#include "heroes/list/HeroRowList.h"
#include "heroes/list/PickPanel.h"
#include "heroes/list/PickRules.h"
#include "home/CMainMenu.h"
#include "home/CTeamDisplay.h"
#include "ui/Kit.h"
#include "ui/dialogs/TipActions.h"
#include "ui/guide/GuideScrolling.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kHeroesTab{40306};
constexpr TextId kFragmentsTab{40460};
constexpr TextId kSell{40228};
constexpr TextId kRefine{40227};
constexpr TextId kSortedBy{40307};
constexpr TextId kSelected{40052};
constexpr TextId kSort{40006};
constexpr TextId kAutoSelect{40309};
constexpr TextId kRemoveJunior{40532};
constexpr TextId kAskRemoveJunior{40566};
constexpr TextId kHeroCount{40051};

// Fields left out keep the defaults of PickPanelLayout, and designated initializers must follow
// the order of its declaration. This panel and the next name a click as their event, while the
// refining panel takes the default one.
constexpr PickPanelLayout kSellPanel{.countFont = FontStyle::Text24,
                                     .countAt = {350, 740},
                                     .countBox = {200, 50},
                                     .okScale = 0.9f,
                                     .okEvent = TouchEvent::Click,
                                     .worthCaption = TextId{40009},
                                     .worthFont = FontStyle::Number32};
constexpr PickPanelLayout kOfferingPanel{.countFont = FontStyle::Number30,
                                         .countAt = {222, 742},
                                         .okEvent = TouchEvent::Click,
                                         .worthCaption = TextId{40010},
                                         .worthFont = FontStyle::Number32};
constexpr PickPanelLayout kRefinePanel{.countFont = FontStyle::Number30,
                                       .countAt = {222, 742},
                                       .worthCaption = TextId{40362},
                                       .rowY = 184,
                                       .worthFont = FontStyle::Text24,
                                       .worthHeight = 30};

constexpr TextId kMoreSlotsTitle{40197};

constexpr float kTabFontSize = 24;  // both tabs at their style's size
constexpr int kAddSlotsTag = 100;
// The count bar stands 3 points lower while heroes are picked for sale or as offerings.
constexpr float kCountBarY = 20;
constexpr float kCountBarOverWorthY = 17;

constexpr uint32_t kSortCooldownSeconds = 1;

using enum HeroListState;

}  // namespace

// Building

bool CHeroList::init() {
    logInfo("CHeroList::init");
    Node* top = addCenterLayer(this, kPinTop, kHeroListCenter);
    Node* base = addCenterLayer(this, kPinBottom, kHeroListCenter);
    addPicture(base, "Figure_Down.png", {320, 140});
    buildBrowseBar(top);
    buildPickBar(top);
    // The rows and the grid share this group, so arrangeTab can hide both at once without
    // disturbing which of the two setUpdate has made visible.
    m_heroViews = addGroup(base);
    createHeroList();
    m_rows = m_heroViews->addChild(HeroRowList::create());
    m_fragments = base->addChild(HeroFragmentList::create());
    buildCountBar(base);
    buildPanels();
    addBackButton(
        this, [this] { OnBackBtnClicked(); }, TouchEvent::Click);

    // The arranging calls come last because they touch the tabs, lists, panels and count bar made
    // above without checking for null.
    arrangePickBar();
    arrangeTab();
    refreshHeroPatchView();
    return true;
}

void CHeroList::buildBrowseBar(Node* top) {
    m_browseBar = addGroup(top);
    // The tab index is cast straight to HeroListTab, so the captions must stand in the order of
    // that enum. The same index finds the button that carries the fragment badge below.
    m_tabs = addTabBar(m_browseBar, {178, 788},
                       {.captions = {kHeroesTab, kFragmentsTab},
                        .chosenSize = kTabFontSize,
                        .onTap = [this](int tab) { changeSceneState(static_cast<HeroListTab>(tab)); },
                        .otherSize = kTabFontSize,
                        .rise = 7,
                        .spacing = 140});
    // A dot of 22 points at a scale of 0.95, 32 wide from two digits on; its number, at its own size, stands
    // a little right of the dot's centre: at x 69 of the tab for one digit, 66 for more.
    constexpr Vec2 kFragmentBadgeAt{65, 20};
    m_fragmentBadge =
        addBadge(m_tabs->button(codeOf(HeroListTab::Fragments)), kFragmentBadgeAt, {}, FontStyle::Number20);
    m_fragmentBadge->fitPicture(22 * 0.95f, {});
    // The float literal matters: 32.0f / 22 gives about 1.45, where whole numbers would give 1 and
    // no widening.
    m_fragmentBadge->widenForLongCounts(32.0f / 22);
    // The offsets count from the badge and not from the tab: 69 - 65 puts one digit 4 points to
    // the right, 66 - 65 puts longer counts 1 point to the right.
    m_fragmentBadge->placeCount({69 - kFragmentBadgeAt.x, 0}, {66 - kFragmentBadgeAt.x, 0});

    // A group of its own inside the browse bar: arrangeTab hides it on the fragment tab, while the
    // tabs beside it stay visible.
    m_operations = addGroup(m_browseBar);
    const auto addOperation = [this](std::string_view picture, TextId caption, float x,
                                     std::function<void()> action) {
        addButton(m_operations, picture, {x, 810},
                  {.caption = caption,
                   .captionAt = {0, -25},
                   .font = FontStyle::Text22,
                   .onClick = std::move(action)});
    };
    addOperation("HeroOperation_Sell.png", kSell, 480, [this] { open(Sell); });
    // Selling opens its state here at once, but refining goes through beginRefining, which checks
    // the player's level and leaves the switch to the main menu.
    addOperation("HeroOperation_Refing.png", kRefine, 580, [this] { beginRefining(); });
}

void CHeroList::buildPickBar(Node* top) {
    m_titleBackground = addPicture(top, "HeroListTitle_BG.png", {167, 740}, {.flipX = true});
    const LabelOptions inBox{.align = HAlign::Center, .box = {200, 50}};
    m_title = addLabel(top, FontStyle::Text22, "", {115, 740}, inBox);
    m_sortName = addLabel(top, FontStyle::Text22, "", {260, 740},
                          {.align = HAlign::Center, .box = {200, 50}, .color = colors::kGold});

    const auto addCommand = [top](std::string_view picture, TextId caption, Vec2 at, FontStyle font,
                                  TouchEvent event, std::function<void()> action) {
        return addButton(
            top, picture, at,
            {.caption = caption, .event = event, .font = font, .onClick = std::move(action), .scale = 0.9});
    };
    // The junior's removal and the sort menu open on a click, the automatic pick on a release inside.
    m_removeJuniorButton =
        addCommand("new_ui/btn_5.png", kRemoveJunior, {400, 736}, FontStyle::Text24, TouchEvent::Click,
                   [] { showMessage(kAskRemoveJunior, TipType::RemoveJuniorHero); });
    m_sortButton = addCommand("new_ui/btn_6.png", kSort, {534, 736}, FontStyle::Text22, TouchEvent::Click,
                              [this] { OnSortBtnClicked(); });
    m_autoButton = addCommand("new_ui/btn_6.png", kAutoSelect, {404, 736}, FontStyle::Text22,
                              TouchEvent::UpInside, [this] {
                                  // autoSel only adds, so the old picks go first. Without this a
                                  // selection that is already full would leave it nothing to do.
                                  delSel();
                                  autoSel(AutoSelectMode::ListState);
                              });
    setOnClick(
        m_autoButton, [] { popups().show(PopupKind::AutoSelect); }, TouchEvent::LongPress);
}

void CHeroList::createHeroList() {
    const HeroGrid::Handlers handlers{.onTap = [this](uint32_t id) { onHeroTapped(id); },
                                      .onHold = [this](uint32_t id) { onHeroHeld(id); },
                                      .onAddCell = [this] { OnAddGirdsBtnPointClicked(true); }};
    // Hidden at first, since the list starts in Browse, which shows the rows. setUpdate reveals
    // the grid in the other states.
    m_grid = addNode(m_heroViews, HeroGrid::create(handlers), {}, {.hidden = true});
}

void CHeroList::buildCountBar(Node* base) {
    m_countBar = addGroup(base, {0, kCountBarY}, {.z = 1});
    addPicture(m_countBar, "new_ui/HeroListBaseNum_BG.png", {320, 165});
    // The caption ends 60 points before the count does, room for three digits.
    addLabel(m_countBar, FontStyle::Text24, kHeroCount, {465, 165}, {.anchor = anchors::kRight});
    // Two boxes of 300 that meet at x 525: the count ends there, the capacity begins there.
    m_heroCount =
        addLabel(m_countBar, FontStyle::Number30, "", {375, 165}, {.align = HAlign::Right, .box = {300, 60}});
    m_capacity =
        addLabel(m_countBar, FontStyle::Number30, "", {675, 165}, {.align = HAlign::Left, .box = {300, 60}});
    addButton(m_countBar, "new_ui/AddBtn.png", {605, 167},
              {.onClick = [this] { OnAddGirdsBtnPointClicked(false); },
               .tag = kAddSlotsTag,
               .touchRange = {1.5, 1}});
}

// Each panel gets the same HeroSelection limit that toggle and autoSel enforce through
// MultiplePick, so a limit should be changed at that constant and not here.
void CHeroList::buildPanels() {
    m_sellPanel =
        addChild(PickPanel::create(HeroSelection::kMaxSold, kSellPanel, [this] { OnSellBtnClicked(); }));
    m_offeringPanel = addChild(
        PickPanel::create(HeroSelection::kMaxOffered, kOfferingPanel, [this] { OnOfferingsBtnClicked(); }));
    m_refinePanel = addChild(
        PickPanel::create(HeroSelection::kMaxRefined, kRefinePanel, [this] { OnSacrificeBtnClicked(); }));
}

// States and tabs

void CHeroList::setHeroListState(HeroListState state) {
    m_state = state;
    // The tabs are hidden outside Browse. A player who came from the fragment tab could not switch
    // back to the heroes, so the tab is set for them.
    if (state != Browse) m_tab = HeroListTab::Heroes;
    arrangePickBar();
    arrangeTab();
    if (CMainMenu* menu = mainMenu()) menu->setTitle();
}

void CHeroList::open(HeroListState state) {
    // The state goes first, because setUpdate reads it to choose between the rows and the grid and
    // to decide whether the selection survives.
    setHeroListState(state);
    if (currentScreen<CHeroList>()) {
        setUpdate(true, 0);
    } else {
        mainMenu()->setLayerState(kState);
    }
}

void CHeroList::changeSceneState(HeroListTab tab) {
    // Picking states stay on the heroes, as setHeroListState has set them. setUpdate also comes
    // through here when the list is hidden, and then this return leaves a picking state untouched.
    if (m_state != Browse || tab == m_tab) return;
    m_tab = tab;
    arrangeTab();
    // arrangeTab only changes visibility, so the fragments and their badge are brought up to date
    // on entering their tab.
    if (tab == HeroListTab::Fragments) refreshHeroPatchView();
}

void CHeroList::arrangeTab() {
    const bool heroes = m_tab == HeroListTab::Heroes;
    m_tabs->select(codeOf(m_tab));
    for (Node* node : {m_heroViews, m_countBar, m_operations}) node->setVisible(heroes);
    m_fragments->setVisible(!heroes);
}

void CHeroList::arrangePickBar() {
    const bool browsing = m_state == Browse;
    m_browseBar->setVisible(browsing);
    m_titleBackground->setVisible(!browsing);

    // States outside these three and Browse count as picking one hero, Inert and Intensifying
    // included. Sell, for example, gets the selected caption and the automatic button;
    // AdvanceTarget gets the sort caption, the sort name and the sort button.
    const bool picksSeveral = m_state == Sell || m_state == Refine || m_state == IntensifyOfferings;
    const bool picksOne = !browsing && !picksSeveral;
    m_title->setVisible(!browsing);
    m_title->setString(picksSeveral ? kSelected : kSortedBy);
    m_sortName->setVisible(picksOne);
    m_sortButton->setVisible(picksOne);
    m_autoButton->setVisible(picksSeveral);
    // The button appears only if the junior slot holds a hero, as 0 stands for an empty one. It
    // occupies nearly the same place as the automatic button, which is hidden in JuniorHero.
    m_removeJuniorButton->setVisible(m_state == JuniorHero && m_replacedJuniorHero != 0);
    m_sellPanel->setVisible(m_state == Sell);
    m_offeringPanel->setVisible(m_state == IntensifyOfferings);
    m_refinePanel->setVisible(m_state == Refine);
    // Refine picks several heroes too, but its panel leaves the count bar at the usual height.
    const bool overWorth = m_state == Sell || m_state == IntensifyOfferings;
    m_countBar->setPositionY(overWorth ? kCountBarOverWorthY : kCountBarY);
}

void CHeroList::setUpdate(bool show, unsigned /*arg*/) {
    // Hiding the list returns a browsing player to the heroes tab; the state and the selection
    // stay as they are.
    if (!show) return changeSceneState(HeroListTab::Heroes);
    // The lists are filled before one of them is made visible below.
    initListInfo();
    setShowAction(true);

    const bool browsing = m_state == Browse;
    // The views are swapped here and not in setHeroListState, so beginIntensify can pass through
    // two states without changing what is on view.
    m_rows->setVisible(browsing);
    m_grid->setVisible(!browsing);
    SetscrollviewEnable(browsing ? m_rows->getView() : m_grid->getView());
    if (!browsing) {
        slideCellsIn(m_grid->getView());
    } else if (popups().isShown(PopupKind::Guide)) {
        m_rows->_refreshCellNum(m_displayOrder, true);  // the guide points at the first row
    }
}

void CHeroList::refreshAfterReconnect() {
    // Both halves are refreshed whichever tab shows, since the fragment badge is visible from the
    // heroes tab as well.
    initListInfo();
    refreshHeroPatchView();
}

void CHeroList::OnBackBtnClicked() {
    // Back confirms the offerings instead of dropping them. It leaves before playClick because
    // OnOfferingsBtnClicked plays the sound itself.
    if (m_state == IntensifyOfferings) return OnOfferingsBtnClicked();
    playClick();
    switch (m_state) {
        // Selling ends within this same screen. The listing that follows in Browse clears the
        // picks through initListInfo.
        case Sell: return open(Browse);
        case Refine: return mainMenu()->setLayerState(MenuState::Refining);
        case AdvanceOffering: return mainMenu()->setLayerState(MenuState::Advance);
        case JuniorHero:
        case FormationChange: return mainMenu()->setLayerState(MenuState::Formation);
        default: return mainMenu()->setLayerState(MenuState::Home);
    }
}

// Listing the heroes

void CHeroList::initListInfo() {
    if (m_state != Refine && m_state != IntensifyOfferings) {
        // The intensify screen pictures the offerings, and must not show those that are forgotten.
        const bool forgetsOfferings = m_state == Intensifying && !m_selection.empty();
        delSel();
        if (forgetsOfferings) showOfferings();
        // While the menu stands at Refining, a list in another state stops here: its selection is
        // reset, but its display order stays as it was.
        if (mainMenu() && mainMenu()->getLayerState() == MenuState::Refining) return;
    }
    refreshHeroListInfo();
    // The slots are filled after the listing, which may still drop picks that are no longer shown.
    if (m_state == Refine) RefreshAddHeroIcon();
}

void CHeroList::_initDisplayID(const PickContext& pick) {
    // The order is made for the current state and its own sorting, without the heroes that the
    // pick rules hide.
    m_displayOrder = HeroOrder::of(m_state, getSortID(), hiddenHeroes(pick));
    // A selection that outlives a refresh may name heroes that have left the list since; these are
    // dropped here.
    m_selection.keepOnly(m_displayOrder);
    // The target can change while offerings are kept, so the hero that is now the target must not
    // remain among them.
    if (m_state == IntensifyOfferings) m_selection.remove(pick.subject);
    _setSortText();
}

void CHeroList::refreshHeroListInfo() {
    // One context serves both the hidden heroes and the tip icons, so the two go by the same
    // subject.
    const PickContext pick = pickContext();
    _initDisplayID(pick);
    _refreshHeroNum();
    if (m_state == Browse) return m_rows->_refreshCellNum(m_displayOrder, false);

    // A player may own more heroes than there are slots: 52 heroes in 50 slots get 52 cells, while
    // 30 heroes get 50, the rest standing empty.
    m_grid->setCellCount(std::max<std::size_t>(player().getHeroInfoNums(), player().getHeroGrids()));
    m_grid->getView()->setScrollPercent(0);
    m_grid->showHeroes(m_displayOrder, getSortID().key);
    m_grid->_setTipIcon(pick);
    // This follows showHeroes, so that the marks are set for the heroes now in the cells, and it
    // brings the state's panel up to date.
    showSelection();
}

void CHeroList::_refreshHeroNum() {
    if (player().getLvl() == 0) return;  // the capacity depends on the level, which has not arrived
    m_heroCount->setString(m_displayOrder.size());
    // The number counts the listed heroes, but its colour goes by all that are owned. With 51
    // owned, 3 of them hidden and 50 slots, the bar reads 48/50 while costColor is given false.
    m_heroCount->setColor(costColor(player().getHeroInfoNums() <= player().getHeroGrids()));
    m_capacity->setString(formatString("/%d", player().getHeroGrids()));
}

uint32_t CHeroList::getNextHeroID(uint32_t onlyId) const {
    return neighbourOf(onlyId, 1);
}

uint32_t CHeroList::getUpHeroID(uint32_t onlyId) const {
    return neighbourOf(onlyId, -1);
}

uint32_t CHeroList::neighbourOf(uint32_t onlyId, int step) const {
    // The signed count keeps a step of -1 from turning into a huge unsigned number.
    const auto count = std::ssize(m_displayOrder);
    const auto index = std::ranges::find(m_displayOrder, onlyId) - m_displayOrder.begin();
    // Adding the count keeps the sum from going below zero: of 5 heroes, the one before index 0 is
    // (0 + 5 - 1) % 5 = 4, and the one after index 4 is 0. An empty list returns 0 before the
    // modulo, and a lone hero is its own neighbour.
    return index == count ? 0 : m_displayOrder[(index + count + step) % count];
}

// Sorting

HeroSortId CHeroList::getSortID() const {
    // The sorting is remembered for each state apart. A state without a choice yet takes the
    // default key, in the direction that sortsReversed gives.
    const auto chosen = m_chosenSortIds.find(m_state);
    return chosen != m_chosenSortIds.end() ? chosen->second : HeroSortId{.reversed = sortsReversed(m_state)};
}

void CHeroList::setSortID(HeroSortId sortId) {
    if (sortId == getSortID()) return;
    m_chosenSortIds[m_state] = sortId;
    // Calling initListInfo instead would clear the selection in states other than Refine and
    // IntensifyOfferings.
    refreshHeroListInfo();
}

void CHeroList::_setSortText() {
    m_sortName->setString(nameOf(getSortID().key));
    if (auto* menu = popup<CSortMenu>()) menu->setSelBtn(getSortID().key);
}

void CHeroList::OnSortBtnClicked() {
    if (overlay().isOperating(CooldownId::HeroSort)) return showScreenTip(texts::kTooFast);
    // Registered only for a tap that opens the menu, so refused taps do not prolong the wait.
    overlay().registerOperateFre(CooldownId::HeroSort, kSortCooldownSeconds);
    popups().show(PopupKind::SortMenu);
}

// Hero slots

void CHeroList::OnAddGirdsBtnPointClicked(bool fromAddCell) {
    // Each tap overwrites the flag, so a purchase abandoned at the add cell does not affect a
    // later one from the count bar.
    m_buyingFromAddCell = fromAddCell;
    offerHeroSlots("", textOf(kMoreSlotsTitle));
}

void CHeroList::addGirdsNum(unsigned count, bool fromList) {
    const std::size_t cells = m_grid->getCellCount();
    // Without fromList the grid never shrinks: 50 cells grow to 55 when there are 55 slots, but 60
    // cells remain 60.
    m_grid->setCellCount(fromList ? cells + count : std::max<std::size_t>(cells, player().getHeroGrids()));
    _refreshHeroNum();
    // Reading the flag also resets it, so the grid scrolls to its end once, for the purchase begun
    // at its add cell.
    if (std::exchange(m_buyingFromAddCell, false)) m_grid->getView()->setScrollPercent(1);
}

// Fragments

void CHeroList::refreshHeroPatchView() {
    // The list is refreshed first, because the tip takes its count from it.
    m_fragments->refresh();
    _setHeroPatchComposeTip();
}

void CHeroList::_setHeroPatchComposeTip() {
    m_fragmentBadge->setCount(m_fragments->getComposableCount());
    // The player's flag is stored before the home screen, if there is one, is told to update its
    // tip.
    player().setComposablePatch(m_fragments->getComposableCount() > 0);
    if (auto* home = existingScreen<CTeamDisplay>()) home->setHeroTipShow();
}

void CHeroList::deleteHeroPatchCell() {
    m_fragments->removeUsedUp();
}

bool CHeroList::Ispatch(uint16_t itemId) const {
    const bool owned = std::ranges::any_of(
        player().getHeroPatchInfo(), [&](const T_HeroPatchInfo& stack) { return stack.item->id == itemId; });
    // The number needed is looked up only for an owned fragment. With 8 pieces owned and 10 needed
    // the result is false.
    return !owned || player().getItemNums(itemId) >= HeroFragmentList::piecesNeeded(itemId);
}
