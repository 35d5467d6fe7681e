/*
 * Dresses a hero's view and plays what befalls it between poses: hits, HP sweeps, ghosts, recoil
 * and buffs. init builds the pictures once and empty; initData sets the slot, by which later calls
 * find the entity, the shade and the menu's entry, and fills the pictures. Endless actions started
 * here end with stopAction, which settle calls when setState brings the view back to Stand or
 * Ready.
 */
#include "battle/view/actors/BTHeroUI.h"

#include "battle/sim/PveBattle.h"
#include "battle/view/CBattleMenu.h"
#include "battle/view/CBattleUI.h"
#include "battle/view/actors/LaunchEffect.h"
#include "battle/view/actors/Moves.h"
#include "battle/view/input/HeroRevival.h"
#include "data/tables/CStaticDB.h"
#include "ui/Kit.h"

namespace {

constexpr uint8_t kBubbleOpacity = 64;
constexpr std::array<uint8_t, 2> kGhostOpacities{127, 63};
constexpr float kLongestGhostStep = 35;
constexpr float kWordGrowth = 28;
constexpr int kBuffDisplayTag = 1;

}  // namespace

bool BTHeroUI::init() {
    BTCreatureUI::init();
    m_hpBar.addTo(this, "MonsterHp_Prg.png");
    m_hpBar.setOpacity(0);
    // Runs from the far ghost to the near one, so that the near pair is added last among pictures
    // of the same z.
    for (size_t i = m_ghosts.size(); i-- > 0;) {
        const PictureOptions look{.hidden = true, .opacity = kGhostOpacities[i], .z = -1};
        m_ghosts[i] = {addPicture(this, "", {}, look), addPicture(this, "", {}, look)};
    }
    m_bubble = addPicture(this, "", {48, 48}, {.opacity = kBubbleOpacity, .scale = 0.96});
    createBuffIcon();
    for (Sprite*& icon : m_friendSkillIcons) icon = addPicture(this, "", {}, {.hidden = true});
    m_launch = addChildAt(LaunchEffect::create(battleLayer()), {50, 50});
    return true;
}

Creature& BTHeroUI::creature() const {
    return hero();
}

Hero& BTHeroUI::hero() const {
    return *pveBattle().GetHero(m_slot);
}

void BTHeroUI::initData(uint8_t slot) {
    // Comes first, since hero() and shade() look things up by it. The icon follows, because the
    // shade, the revive button and the HP bar take their scale or place from the size it sets.
    m_slot = slot;
    setHeroIcon(hero().GetBaseID(), hero().GetOjRadius());
    setPosition(entityPosition() - kDropInOffset);
    shade()->setScale(getViewScale());
    shade()->setPosition(shadePosition(getPosition()));
    battleLayer().revival().setHeroReviveBtnIcon(slot, hero().GetBaseID(), getViewScale());

    m_hpBar.setPosition({getContentCenter().x, -20});
    m_hpBar.setOpacity(0);
    refreshHeroBattleHp();
    _callHeroHpPrgAct(m_hpBar.red);

    dressFriendSkillIcons();
    m_uniqueGlow.addTo(this, hero(), -1);
    startBuffCycle();
}

void BTHeroUI::setHeroIcon(uint16_t baseId, uint16_t radius) {
    SetHeroCircleIcon(m_body, baseId);
    SetBubbleIcon(m_bubble, baseId);
    for (const Ghost& ghost : m_ghosts) {
        SetHeroCircleIcon(ghost.portrait, baseId);
        SetBubbleIcon(ghost.bubble, baseId);
    }
    fitToBody();
    // The radius scales the whole view, bubble and ghosts included: 60 gives 60 / 48 = 1.25.
    setViewScale(radius / kUsualRadius);
}

void BTHeroUI::dressFriendSkillIcons() {
    const int diameter = 2 * hero().GetOjRadius();
    const std::array<Vec2, 2> places{{{diameter, 0}, {0, diameter}}};
    for (uint8_t i = 0; i < m_friendSkillIcons.size(); ++i) {
        const T_SkillInfo* skill = CStaticDB::Instance()->getSkillInfo(hero().GetFreSklID(i));
        if (!skill || skill->kind == SkillKind::None) continue;
        SetFreSkillIcon(m_friendSkillIcons[i], hero().GetBaseID());
        m_friendSkillIcons[i]->setPosition(places[i]);
    }
}

Sprite* BTHeroUI::shade() const {
    return battleLayer().getHeroShade(m_slot);
}

Vec2 BTHeroUI::shadePosition(Vec2 position) const {
    return position - Vec2{0, hero().GetOjRadius() + 2};
}

void BTHeroUI::setFreSklVisible(bool visible) {
    // An icon that dressFriendSkillIcons passed over has no frame and stays hidden.
    for (Sprite* icon : m_friendSkillIcons) icon->setVisible(visible && icon->getFrame());
}

void BTHeroUI::setAtkLaunchAngle() {
    m_launch->setHeading(toVec(hero().GetDirection()).heading());
}

void BTHeroUI::stopLaunghEffect() {
    m_launch->stopTrail();
}

void BTHeroUI::setHeroGhostVisible(bool visible) {
    for (const Ghost& ghost : m_ghosts) {
        ghost.portrait->setVisible(visible);
        ghost.bubble->setVisible(visible);
    }
    // Placed at once, or they would show where the last flight left them.
    if (visible) _callHeroGhost();
}

void BTHeroUI::_callHeroGhost() {
    // The step points backwards and grows with speed: at 160 it is 20, which puts the ghosts 20
    // and 40 behind the centre for a direction of length 1. From 280 on it stays at 35.
    const Vec2 step =
        toVec(hero().GetDirection()) * -std::min(kLongestGhostStep, toFloat(hero().GetInstantSpeed()) / 8);
    Vec2 place = getContentCenter();
    for (const Ghost& ghost : m_ghosts) {
        place += step;
        ghost.portrait->setPosition(place);
        ghost.bubble->setPosition(place);
    }
}

void BTHeroUI::multipleAttacksAction() {
    const Vec2 recoil = toVec(hero().GetDirection()) * -40;
    run(act::sequence(act::moveTo(0.07f, entityPosition() + recoil), act::moveTo(0.07f, entityPosition())));
}

void BTHeroUI::callHeroConveyAct(Vec2 from, Vec2 to) {
    run(act::sequence(act::delay(0.1f), act::place(from),
                      act::spawn(act::moveTo(1, to), act::rotateBy(1, 720))));
}

void BTHeroUI::callHeroUniqueAct() {
    run(act::forever(swing(0.05f, {4, 0})));
}

void BTHeroUI::stopHeroUniqueAct() {
    // setState ignores Ready while the view is Ready already. Clearing the state first makes it
    // run settle, which ends the tremble and puts the hero back in place.
    m_state = HeroViewState::None;
    setState(HeroViewState::Ready);
}

void BTHeroUI::callJoggleAct() {
    run(act::forever(swing(0.08f, {2, 0})));
}

void BTHeroUI::_byHit(const T_UnitByHit& hit) {
    if (m_state == HeroViewState::Failure) return;

    // This pose starts nothing of its own, but it leaves Stand, so that the request for Stand at
    // the end is not taken for a repeat.
    setState(HeroViewState::Hit);
    callFloatWord(hit.value, hit.wordScale);

    CBattleMenu& menu = *battleLayer().getBattleMenu();
    menu.refreshTotalHp();
    menu.refreshHeroHp(m_slot, hero().GetHp(), hero().GetMaxHp());
    menu.refreshHeroRedHp(m_slot, hero().GetHp(), hero().GetMaxHp());
    menu.callHitHeroHeadAction(m_slot);
    refreshHeroBattleHp();

    stopAction();
    // The knock of 10 points is not undone here: settle puts the view back on the entity when
    // Stand begins.
    run(act::sequence(act::moveBy(0.2f, awayFrom(hit.position) * 10),
                      act::call([this] { _callByHitEnd(); })));
    playHitEffect(hit);
}

void BTHeroUI::callFloatWord(int value, float scale) {
    floatWord(value, kWordGrowth, scale);
}

void BTHeroUI::refreshHeroBattleHp() {
    m_hpBar.flash([this](ProgressBar* bar) { _callHeroHpPrgAct(bar); });
}

void BTHeroUI::_callHeroHpPrgAct(ProgressBar* bar) const {
    const float percent = hero().GetHpPercent();
    bar->run(act::progressTo(HpBar::sweepSeconds(bar, percent), percent));
}

void BTHeroUI::createBuffDisplay(BuffDisplay kind) {
    const std::string file = formatString("BattleSkill/BuffDisplayPu_%d.plist", codeOf(kind));
    playParticles(this, file, getContentCenter(), {.tag = kBuffDisplayTag, .z = -1});
}

// Bursts share one tag, so several may be found.
void BTHeroUI::removeBuffDisplay() {
    while (Node* display = getChildByTag(kBuffDisplayTag)) display->removeFromParent();
}
