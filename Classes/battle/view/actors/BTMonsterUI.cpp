/*
 * Dresses a view for the monster that holds a slot in the present wave, and shows its hits, HP,
 * countdowns and marks. init makes the lasting child nodes once; initData runs again for another
 * monster, so it first clears what the last one left. dressBody goes first among the dressing
 * steps, since it sets the size and scale from which the others work out places. Children are
 * scaled with the view, so marks that should keep one size are divided by the view's scale.
 */
#include "battle/view/actors/BTMonsterUI.h"

#include "battle/sim/PveBattle.h"
#include "battle/view/CBattleMenu.h"
#include "battle/view/CBattleUI.h"
#include "battle/view/actors/Moves.h"
#include "battle/view/actors/WeakPointMark.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/GameText.h"
#include "ui/Kit.h"

namespace {

constexpr uint16_t kFirstElementHint = 40950;  // plus the element

constexpr float kWordGrowth = 32;
constexpr float kSmallMarkScale = 0.6f;
constexpr float kUndressedBarScale = 1.5f;  // until a monster's size sets it
constexpr uint8_t kFewestCalmRounds = 2;
constexpr std::array<float, Monster::kSkillSlots> kRoundsLabelAngles{315, 135, 225, 45, 0};

Element dungeonElement() {
    const T_DungeonInfo* dungeon = CStaticDB::Instance()->getDungeonInfo(pveBattle().GetBaseID());
    return dungeon ? knownElement(dungeon->element) : Element::None;
}

}  // namespace

bool BTMonsterUI::init() {
    BTCreatureUI::init();
    m_eliteFrame = addPicture(this, "EliteMonHpFrame.png", {}, {.hidden = true, .scale = kUndressedBarScale});
    m_hpBar.addTo(this, "MonstersHp_Prg.png");
    m_hpBar.setScale(kUndressedBarScale);
    m_hpBar.setVisible(false);
    m_weakPoint = addChild(WeakPointMark::create());

    const Element favoured = dungeonElement();
    // Made once, since the dungeon's element does not depend on the monster. An element with code
    // 3 takes text 40953.
    m_attributeLabel =
        addLabel(this, FontStyle::Text42, static_cast<TextId>(kFirstElementHint + codeOf(favoured)), {},
                 {.color = GetColorByAttribute(favoured), .hidden = true});
    m_aimGlows = {
        addPicture(this, "AngleGas.png", {}, {.anchor = anchors::kBottomRight, .scale = 0}),
        addPicture(this, "AngleGas.png", {}, {.anchor = anchors::kBottomLeft, .flipX = true, .scale = 0})};
    m_aimIcon = addPicture(this, "AngleIcon.png", {}, {.scale = 0});
    createBuffIcon();
    return true;
}

Creature& BTMonsterUI::creature() const {
    return monster();
}

Monster& BTMonsterUI::monster() const {
    return *pveBattle().GetMonster(m_slot);
}

const T_MonsterInfo* BTMonsterUI::row() const {
    return CStaticDB::Instance()->getMonsterInfo(monster().GetBaseID());
}

Sprite* BTMonsterUI::shade() const {
    return battleLayer().getMonsterShade(m_slot);
}

void BTMonsterUI::initData(uint8_t slot) {
    m_slot = slot;
    stopAction();
    // Hits still queued for the last monster must not land on the new one.
    m_delayedHits.clear();
    if (m_bossAura) m_bossAura->removeFromParent();
    if (!row()) return;

    setVisible(true);
    dressBody(*row());
    dressHpBar();
    if (monster().isBoss()) dressAsBoss();
    placeMarks();
    createRoundsLabels();
    startBuffCycle();
}

void BTMonsterUI::dressBody(const T_MonsterInfo& row) {
    SetHeroDisplay(m_body, row.figureId, true);
    fitToBody();
    const Size size = getContentSize();
    // A body of radius 60 with a picture of 200 by 150 gives 120 / 200 = 0.6, times the row's own
    // scale.
    setViewScale(divideOrZero(2.0f * monster().GetOjRadius(), std::max(size.width, size.height)) * row.scale);

    shade()->stopAllActions();
    SetMonsterShader(shade(), row.figureId, getViewScale());
    shade()->setVisible(true);
    shade()->setOpacity(0);
    // Under the feet: at scale 0.6, height 150 and a foot offset of 10, the shade lies 39 below
    // the entity's place.
    shade()->setPosition(entityPosition() - Vec2{0, getViewScale() * (size.height / 2 - row.footOffset)});
}

// A boss has its bar on the menu.
void BTMonsterUI::dressHpBar() {
    const bool elite = !monster().isBoss() && !monster().isCommon();
    const Vec2 place{getContentCenter().x, 0};
    // Cancels the view's scale: at 0.5 a common monster's bar gets 0.6 / 0.5 = 1.2 and shows at
    // 0.6.
    const float scale = divideOrZero(elite ? 1 : kSmallMarkScale, getViewScale());

    m_hpBar.stop();
    m_hpBar.setVisible(!monster().isBoss());
    m_hpBar.setPosition(place);
    m_hpBar.setScale(scale);
    m_hpBar.setPercentage(monster().GetHpPercent());
    m_eliteFrame->setVisible(elite);
    m_eliteFrame->setPosition(place);
    m_eliteFrame->setScale(scale);
}

void BTMonsterUI::dressAsBoss() {
    const Element element = monster().GetAttribute();
    battleLayer().getBattleMenu()->setBossAttribute(element);
    m_bossAura = addParticles(this, formatString("Particle/BossBGPu_%d.plist", codeOf(element)),
                              {getContentCenter().x, 70}, {.z = -1});
}

void BTMonsterUI::placeMarks() {
    const int radius = monster().GetOjRadius();
    const Vec2 shoulder = getContentCenter() + Vec2{radius, radius};
    m_aimGlows[0]->setPosition(getContentCenter() + Vec2{-radius, radius});
    m_aimGlows[1]->setPosition(shoulder + Vec2{50, 0});
    m_aimIcon->setPosition(shoulder);
    m_buffIcon->setPosition(shoulder);
}

void BTMonsterUI::createRoundsLabels() {
    removeRoundsLabels();
    const auto font = static_cast<FontStyle>(GetFontTypeByAttType(monster().GetAttribute()));
    for (uint8_t i = 0; i < Monster::kSkillSlots; ++i) {
        if (monster().GetSkillID(i) == 0) continue;
        const Vec2 offset = toVec(directionOf(kRoundsLabelAngles[i])) * (0.9f * getContentCenter().x);
        m_roundsLabels[i] = addLabel(this, font, "", getContentCenter() + offset, {.fontSize = 54});
        m_roundsLabels[i]->setScale(divideOrZero(kSmallMarkScale, getViewScale()));
        // Keeps the font's colour for refreshRounds to bring back after red.
        m_roundsLabels[i]->saveColor();
    }
    refreshRounds();
}

void BTMonsterUI::removeRoundsLabels() {
    for (CJXLabelFont*& label : m_roundsLabels) {
        if (label) std::exchange(label, nullptr)->removeFromParent();
    }
}

void BTMonsterUI::refreshRounds() {
    for (uint8_t i = 0; i < Monster::kSkillSlots; ++i) {
        CJXLabelFont* label = m_roundsLabels[i];
        if (!label) continue;
        const uint8_t rounds = monster().GetRound(i);
        label->setString(std::to_string(rounds));
        rounds < kFewestCalmRounds ? label->setColor(colors::kRed) : label->restoreColor();
    }
}

void BTMonsterUI::update(float dt) {
    // While the view is hidden, delayed hits neither age nor play.
    if (isVisible()) BTCreatureUI::update(dt);
}

void BTMonsterUI::_byHit(const T_UnitByHit& hit) {
    if (m_state == MonsterViewState::Dead || monster().IsDead()) return;

    setState(MonsterViewState::Hit);
    callFloatWord(hit.value, hit.wordScale);
    stopAction();
    // A hit may cut the last reel short. Starting from the entity's place keeps such hits from
    // pushing the view further off each time.
    setPosition(entityPosition());

    // Rests on the order of the enumerators from Pierce to MagicRebound. These throw the monster
    // 32 points back and then shake it; other kinds shake it on the spot.
    const bool rammed = hit.attackType >= HitKind::Pierce && hit.attackType <= HitKind::MagicRebound;
    const Action reel =
        rammed ? act::sequence(act::moveBy(0.08f, awayFrom(hit.position) * 32),
                               act::moveTo(0.08f, entityPosition()), act::repeat(swing(0.04f, {5, 0}), 3))
               : act::sequence(act::repeat(swing(0.02f, {7, 0}), 3), act::moveTo(0.2f, entityPosition()));
    run(act::sequence(reel, act::call([this] { setState(MonsterViewState::Stand); })));
    playHitEffect(hit);
}

void BTMonsterUI::callFloatWord(int value, float scale) {
    floatWord(value, kWordGrowth, scale);
    // Showing a number also sweeps the bar to the entity's present HP, so that HP must be changed
    // before the call.
    _updateHpPrgAnim(monster().isBoss() ? battleLayer().getBattleMenu()->getBossFrontBar() : m_hpBar.front);
}

void BTMonsterUI::_updateHpPrgAnim(ProgressBar* bar) const {
    if (!bar) return;
    const float percent = monster().GetHpPercent();
    bar->stopAllActions();
    bar->run(act::progressTo(std::max(0.2f, HpBar::sweepSeconds(bar, percent)), percent));
}

void BTMonsterUI::setWeakEnabled(bool on, Vec2 offset) {
    // An offset of 30 in the arena is 60 in the view's own points at scale 0.5.
    on ? m_weakPoint->showAt(getContentCenter() + offset * divideOrZero(1, getViewScale()))
       : m_weakPoint->hide();
}

void BTMonsterUI::setAttributeAtkUpEnabled(bool on) {
    m_attributeLabel->stopChildAction();
    m_attributeLabel->setVisible(on);
    if (!on) return;

    m_attributeLabel->setPosition(getContentCenter());
    m_attributeLabel->setOpacity(kOpaque);
    // The scheduler's time scale speeds up actions, so the longer period cancels it: at double
    // speed, 1 s of action time passes in 0.5 s. The scale is read once, when the blinking starts.
    m_attributeLabel->runChildAction(blinking(0.5f * Scheduler::getTimeScale()));
}

void BTMonsterUI::startAngleAction() {
    // The glow shrinks to 0 while it is faded out and only then regains its opacity, so the reset
    // is not seen. Two puffs of 0.3 s and the pause make 1.1 s, the same as the icon's round,
    // which keeps them in step.
    const Action puff =
        act::sequence(act::scaleTo(0.2f, 1), act::spawn(act::fadeOut(0.1f), act::scaleTo(0.1f, 1.1f)),
                      act::scaleTo(0, 0), act::fadeIn(0));
    for (Sprite* glow : m_aimGlows)
        glow->run(act::forever(act::sequence(act::repeat(puff, 2), act::delay(0.5f))));
    m_aimIcon->run(
        act::forever(act::sequence(act::scaleTo(0.15f, 1.5f), act::scaleTo(0.15f, 1), act::delay(0.8f))));
}

void BTMonsterUI::closeAngleAction() {
    for (Sprite* mark : {m_aimGlows[0], m_aimGlows[1], m_aimIcon}) {
        mark->stopAllActions();
        mark->setScale(0);
    }
}

Vec2 BTMonsterUI::getMonsterBotMidInWorld() const {
    // The bounding box includes the view's scale, which the content size would not.
    return getPosition() - Vec2{0, getBoundingBox().size.height / 2};
}
