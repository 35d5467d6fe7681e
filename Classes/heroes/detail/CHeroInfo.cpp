/*
 * Fills and runs the hero detail screen. Each way in resolves its hero to a record and a set of
 * figures, decides which buttons apply, and ends in _setHeroInfo, which updates the name, figure
 * and sheet and then turns the main menu here. A touch either drags the sheet's pages or swipes
 * the figure to a neighbour, which comes from the formation, the hero list or the catalogue and is
 * shown through the same functions. The remembered unique id or base id is the starting point for
 * that search.
 */
#include "heroes/detail/CHeroInfo.h"

#include "data/managers/PlayerBaseInfoManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "framework/overlay/CStateCenter.h"
#include "heroes/HeroNumbers.h"
#include "heroes/OwnedHero.h"
#include "heroes/detail/HeroFigure.h"
#include "heroes/detail/HeroSheet.h"
#include "heroes/list/CHeroList.h"
#include "home/CMainMenu.h"
#include "home/records/CHeroAtlas.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kIntensify{40226};
constexpr TextId kSources{40941};
constexpr TextId kEvolve{40605};
constexpr TextId kAdvance{40265};

constexpr uint8_t kQualityWithAdvanceButton = 3;
constexpr Vec2 kLowestButton{580, 550};
constexpr float kButtonSpacing = 100;

constexpr std::string_view kTouchTimer = "touch time";
constexpr float kTouchTick = 0.1f;
constexpr float kLongestSwipe = 1.0f;
constexpr float kLongestFlick = 0.2f;

// A hero outside the team leaves slot equal to the team's size and yields 0. Otherwise the
// remainder wraps the walk: in a team of five, step 1 from slot 4 gives slot 0, and step 4 from
// slot 0 gives slot 4. An empty neighbouring slot also yields 0, which callers take as no
// neighbour.
uint32_t teamNeighbour(uint32_t uniqueId, std::size_t step) {
    const auto team = player().getCurFormation();
    const auto slot = static_cast<std::size_t>(std::ranges::find(team, uniqueId) - team.begin());
    return slot < team.size() ? team[(slot + step) % team.size()] : 0;
}

}  // namespace

bool CHeroInfo::init() {
    logInfo("CHeroInfo::init");
    if (!MenuScreen::init()) return false;

    addPicture(this, "new_ui/Hero_InfoBG.jpg", {320, 700}, {.pin = kPinTop, .scale = 1.5151515});
    m_figure = addCenterLayer(this)->addChild(HeroFigure::create());
    Sprite* titleBar = addPicture(this, "new_ui/top_tray2.png", {320, 927}, {.pin = kPinTop});
    m_name = addLabel(titleBar, FontStyle::Title24, "", {320, 40},
                      {.align = HAlign::Center, .box = {400, 50}, .maxWidth = 400});
    addBackButton(this, [this] { OnBackBtnClicked(); });
    // The sheet must exist before the lock button, which is its child.
    m_sheet = addCenterLayer(this, kPinBottom)->addChild(HeroSheet::create());
    m_lockButton = addButton(m_sheet, "new_ui/LockOpen.png", {590, 405}, {.hidden = true});
    buildButtons();
    setTouchEnabled(true);
    return true;
}

// The growth and source buttons make no click: the screen or pop-up they open, or the tip that refuses them,
// is their answer.
void CHeroInfo::buildButtons() {
    Node* layer = addCenterLayer(this);
    // The buttons start hidden at one shared place. showHeroInfoByOnlyId later spreads the growth
    // buttons upwards, while the sources button stays at the bottom.
    const auto add = [&](std::string_view picture, TextId caption, void (CHeroInfo::*action)() const) {
        return addButton(layer, picture, kLowestButton,
                         {.caption = caption,
                          .captionAt = {0, -36},
                          .font = FontStyle::Text22,
                          .hidden = true,
                          .onClick = [this, action] { (this->*action)(); },
                          .silent = true});
    };
    m_intensifyButton = add("HeroOperation_Intensify.png", kIntensify, &CHeroInfo::OnIntensifyBtnClicked);
    m_sourcesButton = add("HeroProduceBtn.png", kSources, &CHeroInfo::OnHeroProduceBtnClicked);
    m_evolutionButton = add("HeroOperation_Evolution.png", kEvolve, &CHeroInfo::OnFosterBtnClicked);
    m_advanceButton = add("HeroOperation_Advance.png", kAdvance, &CHeroInfo::OnAdvanceBtnClicked);
}

// Showing starts the sheet's and the screen's entrance. Hiding stops what still moves and resets
// the callers' settings, so they have to be set anew for each visit.
void CHeroInfo::setUpdate(bool show, unsigned /*arg*/) {
    if (show) {
        m_sheet->_initMoveLyInfo();
        return setShowAction(true);
    }
    m_figure->stopAura();
    m_sheet->_closeArrow();
    // Outside a pick, showHeroInfoByOnlyId leaves this button alone, so one left over from the
    // catalogue would lie over the lowest growth button.
    m_sourcesButton->setVisible(false);
    m_opener = HeroInfoOpener::HeroScreens;
    m_backMode = HeroInfoBackMode::PreviousState;
    m_showMode = HeroInfoShowMode::Single;
    // Also when left by the bottom bar: a look from the list's pick would hide the next one's growth buttons.
    m_listFlag = false;
}

// The four ways in

void CHeroInfo::showHeroInfoByOnlyId(uint32_t uniqueId, bool stillOnly) {
    const auto hero = findOwnedHero(uniqueId);
    if (!hero) return;
    // Swipes and the growth buttons work from this id, so it is set only once the hero is known to
    // exist.
    m_uniqueId = uniqueId;

    Vec2 place = kLowestButton;
    // Only a button that applies moves the place up, so no gaps arise. With all three they stand
    // at y 550, 650 and 750; at the level cap, evolution takes 550 and advance 650. During a pick
    // the places are still worked out, but nothing shows.
    const auto stack = [&](CJXButton* button, bool applies) {
        button->setVisible(applies && !m_listFlag);
        button->setPosition(place);
        if (applies) place.y += kButtonSpacing;
    };
    stack(m_intensifyButton, !hero->isAtLevelCap());
    stack(m_evolutionButton, hero->canEvolve());
    stack(m_advanceButton, hero->kind.Star >= kQualityWithAdvanceButton);
    if (m_listFlag) m_sourcesButton->setVisible(false);
    _setHeroInfo(hero->record, HeroNumbers::ofOwned(uniqueId), stillOnly);
}

void CHeroInfo::showHeroInfoByBaseId(uint32_t baseId, bool stillOnly) {
    const T_HeroInfo* kind = CStaticDB::Instance()->getHeroInfo(static_cast<uint16_t>(baseId));
    if (!kind) return;
    // The catalogue's swipes and the sources pop-up start from this id.
    m_baseId = kind->ID;
    hideGrowthButtons();
    m_sourcesButton->setVisible(m_showMode == HeroInfoShowMode::HeroAtlas);
    // These are the plain table values; only the fight figure is calculated, for level 1 without
    // advance. The table holds speed in hundredths, so 125 becomes 1.25.
    const HeroNumbers numbers{.hp = kind->Hp,
                              .attack = kind->Attack,
                              .speed = kind->Speed / 100.0f,
                              .skillAttack = kind->PassiveSklAtk,
                              .fight = HeroNumbers::ofKind(m_baseId, 1, 0).fight};
    // A temporary record stands in for a hero nobody owns; it lives until the call returns, which
    // is long enough as _setHeroInfo only reads it.
    _setHeroInfo({.level = 1, .baseId = m_baseId}, numbers, stillOnly);
}

void CHeroInfo::showHeroInfoByHeroDB(const MSG_PLAYER_BASE_DB& record, uint8_t slot) {
    // The slot is checked before it indexes the card's heroes; one beyond them leaves the screen
    // unchanged.
    if (slot >= record.heroes.size()) return;
    hideGrowthButtons();
    m_sourcesButton->setVisible(false);
    _setHeroInfo(record.heroes[slot], HeroNumbers::ofOther(record, slot), false);
}

// The player's own id leads to the owned hero in formation 0, so growth buttons can appear. For
// others the card supplies the record and no button shows.
void CHeroInfo::showHeroInfoByPlayer(int64_t userId, uint8_t slot) {
    if (userId == player().getUserID()) {
        if (slot < kFormationSlots) showHeroInfoByOnlyId(player().getFormation(0)[slot]);
    } else if (const auto* card = PlayerBaseInfoManager::Instance()->GetPlayerBaseInfo(userId)) {
        showHeroInfoByHeroDB(*card, slot);
    }
}

void CHeroInfo::hideGrowthButtons() {
    for (CJXButton* button : {m_intensifyButton, m_evolutionButton, m_advanceButton})
        button->setVisible(false);
}

// All ways in end here. A kind missing from the table returns before the menu switches, so the
// player stays where they were.
void CHeroInfo::_setHeroInfo(const MSG_HERO_DB& hero, const HeroNumbers& numbers, bool stillOnly) {
    const T_HeroInfo* kind = CStaticDB::Instance()->getHeroInfo(hero.baseId);
    if (!kind) return;
    SetHeroNameWithAdvance(m_name, textOf(kind->name), hero.advance);
    m_figure->_setHeroDisplayIcon(kind->ID, stillOnly);
    m_figure->startAura(kind->Attribute);
    m_sheet->show(*kind, hero.level, numbers);
    // Comes last, so that the name, figure and sheet are already filled when the menu turns to
    // this screen.
    mainMenu()->setLayerState(kState);
}

// Swipes

bool CHeroInfo::onTouchBegan(const Touch& touch) {
    // A touch during a page turn is refused, since a drag would compete with the running movement.
    if (!isVisibleInTree() || m_sheet->isTurning()) return false;
    if (m_sheet->isOnPanel(touch.location)) {
        m_gesture = Gesture::PanelDrag;
    } else if (m_showMode != HeroInfoShowMode::Single && m_figure->isLevelWith(touch.location)) {
        m_gesture = Gesture::FigureSwipe;
    } else {
        return false;
    }
    // The timer adds 0.1 for each tick, so durations are measured in whole ticks and a touch
    // shorter than one counts as 0.
    m_touchSeconds = 0;
    schedule(kTouchTimer, kTouchTick, [this] { _scheMoveTime(kTouchTick); });
    return true;
}

void CHeroInfo::onTouchMoved(const Touch& touch) {
    if (m_gesture == Gesture::PanelDrag && touch.delta().x != 0) m_sheet->dragBy(touch.delta().x);
}

void CHeroInfo::onTouchEnded(const Touch& touch) {
    // The timer stops before any return, or it would go on counting after the finger has left. A
    // cancelled touch also ends here.
    unschedule(kTouchTimer);
    if (touch.location.x == touch.startLocation.x) return;
    const bool toTheLeft = touch.location.x < touch.startLocation.x;

    if (m_gesture == Gesture::PanelDrag) {
        // A touch of up to 0.2 seconds turns the page in its direction, however short the way. A
        // slower drag settles on the page that shows more.
        const bool flick = m_touchSeconds <= kLongestFlick;
        m_sheet->_actionInfoLy(flick ? toTheLeft : m_sheet->showsMoreOfSecondPage());
    } else if (const uint32_t nextId = neighbour(toTheLeft); nextId != 0 && m_touchSeconds <= kLongestSwipe) {
        // Moving left brings the next hero and moving right the previous one. A swipe longer than
        // a second is ignored.
        _actionChangeHero(nextId, toTheLeft);
    }
}

// Single mode never starts a figure swipe, so what falls through the two tests is the catalogue. A
// source screen that does not exist gives 0, and the swipe then does nothing.
uint32_t CHeroInfo::neighbour(bool next) const {
    if (m_showMode == HeroInfoShowMode::Formation)
        return next ? getNextTeamID(m_uniqueId) : getUpTeamID(m_uniqueId);
    if (m_showMode == HeroInfoShowMode::HeroList) {
        const auto* list = existingScreen<CHeroList>();
        return !list ? 0 : next ? list->getNextHeroID(m_uniqueId) : list->getUpHeroID(m_uniqueId);
    }
    const auto* catalogue = existingScreen<CHeroAtlas>();
    return !catalogue ? 0 : next ? catalogue->getNextBaseID(m_baseId) : catalogue->getUpBaseID(m_baseId);
}

uint32_t CHeroInfo::getNextTeamID(uint32_t uniqueId) {
    return teamNeighbour(uniqueId, 1);
}

// One step less than a full round is one step back.
uint32_t CHeroInfo::getUpTeamID(uint32_t uniqueId) {
    return teamNeighbour(uniqueId, kFormationSlots - 1);
}

void CHeroInfo::_actionChangeHero(uint32_t nextId, bool toTheLeft) {
    // The shield keeps further touches off during the slide; _callChangeEnd takes it away again,
    // so the two calls must stay paired.
    overlay().registerShieldControl();
    m_figure->slideAcross(
        toTheLeft, [this, nextId] { _callChangeHero(nextId); }, [this] { _callChangeEnd(); });
}

void CHeroInfo::_callChangeHero(uint32_t nextId) {
    // Showing a hero also switches the main menu here, which would pull back a player who has just
    // left.
    if (!isVisible()) return;  // the back key passes the shield
    if (m_showMode == HeroInfoShowMode::HeroAtlas) {
        // The still picture is what slides, so the new hero must come without its animated figure
        // until the slide ends.
        showHeroInfoByBaseId(nextId, true);
    } else {
        showHeroInfoByOnlyId(nextId, true);
    }
}

// Runs even if the screen was left during the slide, so the shield is released in that case too.
// Setting the same kind again, now without the still-only wish, brings in the animated figure
// where there is one.
void CHeroInfo::_callChangeEnd() {
    m_figure->_setHeroDisplayIcon(m_figure->getBaseId(), false);
    overlay().unregisterShieldControl();
}

void CHeroInfo::onLockIconClick() {
    // The insertion succeeds only for a hero that was not locked; if it fails, the hero was locked
    // and is released.
    const bool locks = m_lockedHeroes.insert(m_uniqueId).second;
    if (!locks) m_lockedHeroes.erase(m_uniqueId);
    setPicture(m_lockButton, locks ? "icon_lock.png" : "new_ui/LockOpen.png");
}
