/*
 * Builds the battle's menu bar and keeps its cards, gauges and banners in step with the battle.
 * The parts are made in init, and initData then fills them, so it must come second. Lost HP is
 * shown in two moves: one call slides the current bar, a later one slides the trailing bar and
 * starts the number rolling. The steps of that roll come back through setHeroHp, which reports the
 * hero as dead when it writes 0.
 */
#include "battle/view/CBattleMenu.h"

#include "battle/sim/PveBattle.h"
#include "battle/view/CBattleUI.h"
#include "battle/view/input/HeroRevival.h"
#include "battle/view/menu/BossPanel.h"
#include "battle/view/menu/CounterRow.h"
#include "battle/view/menu/HeroInfoPanel.h"
#include "battle/view/menu/TurnBanners.h"
#include "data/tables/CStaticDB.h"
#include "framework/overlay/CStateCenter.h"
#include "ui/Kit.h"

// Constructor and destructor are defined here because the header only forward-declares the panels
// held by unique_ptr, and destroying them needs the complete types.
CBattleMenu::CBattleMenu() = default;
CBattleMenu::~CBattleMenu() = default;

bool CBattleMenu::init() {
    if (!CJXUpdateLayer::init()) return false;

    addPicture(this, "new_ui/battle_baseBG.png", {320, 105}, {.z = -2});
    addPartyGauge();
    addControls();
    addHeroSlots();
    m_aidButton.addTo(this, [this] { OnUseAidHeroBtnClicked(); });
    m_aidMarker =
        addLabel(this, FontStyle::Text22, "援军出击", {}, {.color = colors::kGold, .hidden = true, .z = 2});
    m_counters = std::make_unique<CounterRow>(this);
    m_bossPanel = std::make_unique<BossPanel>(this);
    m_turnBanners = std::make_unique<TurnBanners>(this);
    _createPetInfo();

    m_counters->resumeKeptDrops();
    return true;
}

void CBattleMenu::addPartyGauge() {
    // With g_bHpSingle set the gauge is hidden but still built, so the party HP methods can use
    // its bars and label without a check.
    Node* gauge = addGroup(this, {}, {.hidden = g_bHpSingle, .z = 1});
    constexpr Vec2 kBarPlace{323, 20};
    const PictureOptions stretched{.scale = {1.15, 1}};
    addPicture(gauge, "BattleLifeIcon.png", {43, 20});
    addPicture(gauge, "BattleHpPrgBg.png", kBarPlace, stretched);
    // Added before the current bar, which shares its place, so that the current bar covers it and
    // only the lost part shows.
    m_partyHp.trailing = addProgressBar(gauge, "BattleRedHpPrg.png", kBarPlace, stretched);
    m_partyHp.current = addProgressBar(gauge, "BattleHpPrg.png", kBarPlace, stretched);
    m_partyHp.label =
        addLabel(gauge, FontStyle::Number30, "", {310, 20}, {.align = HAlign::Right, .box = {500, 50}});
}

void CBattleMenu::addHeroSlots() {
    for (uint8_t slot = 0; slot < m_slots.size(); ++slot) {
        m_slots[slot].addTo(this, slot,
                            {.onTap = [this, slot] { OnOKBtnClicked(slot); },
                             .onHold = [this, slot] { OnOKBtnLongPress(slot); },
                             .onRelease = [this] { OnOKBtnClickedLongPressUp(); }});
    }
    m_uniqueMarker = addPicture(this, "UniStartIcon.png", {}, {.hidden = true, .scale = 0.85f, .z = 1});
}

void CBattleMenu::_createPetInfo() {
    m_heroInfo = addChild(HeroInfoPanel::create(), 2);
}

void CBattleMenu::initData() {
    PveBattle& battle = pveBattle();
    fillControls();
    refreshTotalHp();
    refreshTotalRedHp();
    setRound(1);
    for (uint8_t slot = 0; slot < m_slots.size(); ++slot) fillSlot(slot);
    // The button is given null when the battle has no aid hero.
    m_aidButton.fill(battle.hasAidHero() ? &battle.GetAidHero() : nullptr);
    refreshAllHeroRound();
}

void CBattleMenu::fillSlot(uint8_t slot) {
    const Hero& hero = *pveBattle().GetHero(slot);
    m_slots[slot].fill(hero);
    // The tutorial's companions wait outside with no HP until they join; a bright card reading 0 HP
    // would look like a fallen hero's, so theirs is dimmed like one until it fills.
    if (!hero.isVacant() && hero.GetHp() == 0) m_slots[slot].setDead(true);
    refreshHeroHp(slot, hero.GetHp(), hero.GetMaxHp());
    refreshHeroRedHp(slot, hero.GetHp(), hero.GetMaxHp());

    const T_DungeonInfo* dungeon = CStaticDB::Instance()->getDungeonInfo(pveBattle().GetBaseID());
    // None is ruled out first; otherwise a dungeon without an element would recommend each hero
    // without one.
    if (dungeon && dungeon->element != Element::None && dungeon->element == hero.GetAttribute()) {
        m_slots[slot].markAsRecommended(hero);
    }
}

void CBattleMenu::setRound(uint32_t round) {
    m_counters->setRound(round);
}

void CBattleMenu::playPlayerRoundEffect() {
    m_turnBanners->playPlayerTurn();
}

void CBattleMenu::playMonsterRoundEffect() {
    m_turnBanners->playEnemyTurn();
}

void CBattleMenu::refreshAtkSelected() {
    // The old card must be dimmed before the index is overwritten. If the attacker has not
    // changed, the card simply ends up highlighted again.
    slotAt(m_highlightedSlot).setHighlighted(false);
    m_highlightedSlot = pveBattle().GetAttackerIdx();
    slotAt(m_highlightedSlot).setHighlighted(true);
}

void CBattleMenu::OnOKBtnLongPress(uint8_t slot) {
    // An empty m_aidSlot equals no slot number, so before the aid hero's first use this is false.
    const bool isAid = m_aidInUse && slot == m_aidSlot;
    m_heroInfo->_setPetInfo(isAid ? pveBattle().GetAidHero() : *pveBattle().GetHero(slot), isAid);
    m_heroInfo->growFrom(slotAt(slot).iconPosition());
}

void CBattleMenu::OnOKBtnClickedLongPressUp() {
    m_heroInfo->shrinkBack();
}

void CBattleMenu::refreshTotalHp() {
    HpGauge::slide(m_partyHp.current, pveBattle().GetHpPercent());
}

void CBattleMenu::refreshTotalRedHp() {
    // Slides to the same percentage as the current bar; the lag between the two comes only from
    // when each method is called.
    HpGauge::slide(m_partyHp.trailing, pveBattle().GetHpPercent());
}

void CBattleMenu::refreshHeroHp(uint8_t slot, int hp, int maxHp) {
    _updateHeroHpPrgAnim(slotAt(slot).hp().current, hp, maxHp);
}

void CBattleMenu::refreshHeroRedHp(uint8_t slot, int hp, int maxHp) {
    _updateHeroHpPrgAnim(slotAt(slot).hp().trailing, hp, maxHp);
    refreshHeroHpValue(slot, hp);
}

void CBattleMenu::_updateHeroHpPrgAnim(ProgressBar* bar, int hp, int maxHp) {
    HpGauge::slide(bar, percentOf(hp, maxHp));
}

void CBattleMenu::refreshHeroHpValue(uint8_t slot, int hp) {
    const Hero* hero = pveBattle().GetHero(slot);
    if (!hero) return;

    HpGauge& gauge = slotAt(slot).hp();
    // Rolling from 0 to 0 would show nothing, and a step of 0 through setHeroHp counts as a death.
    // Writing directly lets a hero who starts with no HP be filled in without falling.
    if (hp == 0 && gauge.shownHp == 0) return gauge.write(0, hero->GetMaxHp());
    // The roll starts from the number on the card, not from the hero's previous HP, so the figure
    // does not jump when a new change arrives.
    overlay().registerNumJumpEft(
        {.kind = NumJumpKind::HeroHealth, .from = gauge.shownHp, .to = hp, .heroSlot = slot});
}

void CBattleMenu::setHeroHp(int slot, int hp) {
    // The slot is a plain int so that kWholeParty, 255, can travel in it. This test has to come
    // before the range check, which would discard it.
    if (slot == kWholeParty) return m_partyHp.write(hp, pveBattle().GetMaxHp());
    // Numbers out of range are ignored here, not wrapped as in slotAt: 4 does nothing instead of
    // changing card 0.
    if (slot < 0 || slot >= std::ssize(m_slots)) return;

    const auto index = static_cast<uint8_t>(slot);
    m_slots[index].hp().write(hp, pveBattle().GetHero(index)->GetMaxHp());
    // Death waits for the displayed number, so the hero does not fall while the card still counts
    // down.
    if (hp == 0) battleLayer().revival().callHeroDead(index);
}

void CBattleMenu::setHeroReviveLbVisible(uint8_t slot) {
    slotAt(slot).showReviveMark(!pveBattle().isTutorial());
}

void CBattleMenu::setBossAttribute(Element element) {
    m_bossPanel->setAttribute(element);
}

void CBattleMenu::callBossHpAction() {
    m_bossPanel->enter();
}

void CBattleMenu::callBossDieHpAction(BossDeath death) {
    m_bossPanel->leave(death);
}

// The panel is created in init, so neither bar can be asked for earlier.
ProgressBar* CBattleMenu::getBossFrontBar() const {
    return m_bossPanel->frontBar();
}

ProgressBar* CBattleMenu::getBossTrailingBar() const {
    return m_bossPanel->trailingBar();
}
