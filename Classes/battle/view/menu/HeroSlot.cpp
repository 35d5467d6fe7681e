/*
 * Draws one hero's slot on the menu bar and switches its marks as the caller asks. addTo builds
 * the slot with a placeholder hero's pictures; fill must follow before any count-down call,
 * because it creates the charge bar and the rounds label those calls use. showRounds sets up the
 * marks for the rounds left, showArmed those for an armed skill, and the hide and restore calls
 * switch their visibility. That visibility is also state: isReadyShown, showArmed and
 * showReviveMark read it back from the ready button.
 */
#include "battle/view/menu/HeroSlot.h"

#include "battle/sim/Hero.h"
#include "battle/view/menu/MenuBarLook.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/GameText.h"
#include "ui/Kit.h"

namespace {

constexpr float kIconScale = 1.1f;
constexpr uint8_t kIdleBubbleOpacity = 30;
constexpr int kFirstQuietRound = 21;  // a longer wait counts down without a pulse
constexpr std::string_view kReadyPicture = "UniqueReady.png";

std::string bubblePicture(int number) {
    return formatString("PetBulleFrame_%d.png", number);
}

void bind(CJXButton* button, const HeroSlot::Handlers& handlers) {
    button->on(TouchEvent::UpInside, handlers.onTap);
    button->on(TouchEvent::LongPress, handlers.onHold);
    button->on(TouchEvent::UpAfterLongPress, handlers.onRelease);
}

// Stopping an action leaves a node at whatever scale it had reached, so the scale is put back too.
void settle(Node* node, bool visible) {
    node->stopAllActions();
    node->setScale(1);
    node->setVisible(visible);
}

}  // namespace

Sprite* _CreateBubbleSquareIcon(uint16_t baseId) {
    const T_HeroInfo* row = CStaticDB::Instance()->getHeroInfo(baseId);
    return row ? Sprite::createWithFrameName(bubblePicture(codeOf(row->Attribute))) : nullptr;
}

void HeroSlot::addTo(Node* menu, uint8_t index, const Handlers& handlers) {
    m_menu = menu;
    // Set before anything is placed, since iconPosition and the parts below are laid out from it.
    // Slots are 127 points apart, so index 2 lies at x 319.
    m_x = 65 + 127.0f * index;
    addPicture(menu, "new_ui/battle_heroFrame.png", {m_x, 124});
    m_qualityFrame =
        addPicture(menu, CreateHeroFrame(kPlaceholderHero), {m_x, 120}, {.scale = kIconScale, .z = 1});
    addIcon(index, handlers);
    m_reviveIcon = addPicture(menu, "HeroReviveIcon.png", iconPosition(), {.hidden = true, .z = 1});
    addHpGauge();
    m_attribute = addPicture(menu, "AttributeIconBall_1.png", {m_x - 33, 78}, {.z = 4});
}

// Both buttons are tagged with the slot.
void HeroSlot::addIcon(uint8_t index, const Handlers& handlers) {
    m_icon = addButton(m_menu, CreateHeroIconBtn(kPlaceholderHero), iconPosition(),
                       {.scale = kIconScale, .tag = index, .z = 1});
    addPicture(m_icon, "HeroFrame_lucency.png", {});
    m_bubble = addPicture(m_icon, "", {}, {.opacity = kIdleBubbleOpacity});
    m_chargeTrough = addPicture(m_bubble, "BattleRoundPrgBg.png", {63, 16}, {.hidden = true, .opacity = 0});
    m_fullMark = addPicture(m_bubble, "BattleRoundMax.png", {98, 15}, {.hidden = true, .z = 1});
    m_readyButton = addButton(m_bubble, kReadyPicture, {60, 60}, {.hidden = true, .tag = index, .z = 1});
    // Both buttons get the same handlers, so a tap on the ready mark acts like one on the icon.
    bind(m_icon, handlers);
    bind(m_readyButton, handlers);
}

void HeroSlot::addHpGauge() {
    const Vec2 place{m_x, 179};
    addPicture(m_menu, "MonsterHp_Bg.png", place, {.opacity = 0, .z = 2});
    // Added before the current bar, so at equal z it is drawn beneath and shows only where it lags
    // behind.
    m_hp.trailing = addProgressBar(m_menu, "new_ui/HP_GreenPro.png", place, {.hidden = !g_bHpSingle, .z = 2});
    m_hp.current = addProgressBar(m_menu, "new_ui/HP_RedPro.png", place, {.hidden = !g_bHpSingle, .z = 2});
    m_hp.label = addLabel(m_menu, FontStyle::Number18, "", place,
                          {.align = HAlign::Center, .box = {300, 50}, .hidden = !g_bHpSingle, .z = 2});
}

void HeroSlot::fill(const Hero& hero) {
    showHero(hero.GetBaseID());
    // Made here and not in addTo, because the bar's picture and the label's font depend on the
    // hero's attribute. A second fill would add another set on top of the first.
    m_charge = addProgressBar(m_bubble, formatString("BattleRoundPrg_%d.png", codeOf(hero.GetAttribute())),
                              {63, 15}, {.hidden = true, .opacity = 0});
    m_rounds = addGroup(m_bubble, {100, 10});
    const auto font = static_cast<FontStyle>(GetFontTypeByAttType(hero.GetAttribute()));
    m_roundsLabel = addLabel(m_rounds, font, "", {}, {.fontSize = 24});

    // A team of fewer than four leaves an empty frame.
    for (Node* part : std::initializer_list<Node*>{m_qualityFrame, m_icon, m_attribute, m_hp.label}) {
        if (hero.isVacant()) part->setVisible(false);
    }
}

void HeroSlot::showHero(uint16_t baseId) {
    const T_HeroInfo* row = CStaticDB::Instance()->getHeroInfo(baseId);
    // An unknown id keeps the pictures already shown.
    if (!row) return;
    SetHeroIconBtn(m_icon, baseId);
    SetHeroFrame(m_qualityFrame, baseId);
    SetAttributeIcon(m_attribute, baseId);
    setPicture(m_bubble, bubblePicture(row->Star));
}

void HeroSlot::markAsRecommended(const Hero& hero) {
    // At z 3 the particles lie over the icon, at 1, and under the attribute ball, at 4.
    addParticles(m_menu,
                 formatString("BattleSkill/Pu_DamageUp/Pu_DamageUp_%d.plist", codeOf(hero.GetAttribute())),
                 m_attribute->getPosition(), {.z = 3});
}

void HeroSlot::resetIcon() {
    m_icon->stopAllActions();
    // A sway or shake stopped midway leaves the icon off its place.
    m_icon->setPosition(iconPosition());
}

void HeroSlot::shakeIcon() {
    resetIcon();
    CallShakeAction(E_ShakeAction_Type::Tremble, m_icon, 0.02f, 3, 1);
}

void HeroSlot::pulseIcon() {
    m_icon->run(act::sequence(act::scaleTo(0.5f, 1.5f), act::scaleTo(0.5f, 1)));
}

void HeroSlot::setHighlighted(bool highlighted) {
    m_bubble->stopAllActions();
    // A blink can stop at any opacity, so the idle value is restored before a new one starts.
    m_bubble->setOpacity(kIdleBubbleOpacity);
    if (highlighted) m_bubble->run(blinking(1));
}

void HeroSlot::showRounds(int left, int total, bool animate) {
    const bool ready = left == 0;
    m_roundsLabel->setString(left);
    // The charge grows as the wait shrinks: with 3 of 5 rounds left it stands at two fifths.
    m_charge->setPercentage(percentOf(total - left, total));
    setChargeShown(true);

    settle(m_fullMark, ready);
    // settle does not touch the colour, and announceReady may have been stopped while the mark was
    // dark.
    m_fullMark->setColor(colors::kWhite);
    settle(m_rounds, !ready);
    settle(m_readyButton, ready);
    resetReadyButton(kReadyPicture, ready);

    if (!ready && animate && left < kFirstQuietRound) {
        // The pulse grows as the wait runs out: scale 1.1 with 20 rounds left, 3 with one left.
        const float urgency = 1 + static_cast<float>(kFirstQuietRound - left) * 0.1f;
        m_rounds->run(act::sequence(act::scaleTo(0.3f, urgency), act::scaleTo(0.3f, 1)));
    }
}

void HeroSlot::announceReady() {
    m_fullMark->stopAllActions();
    // The mark darkens and shrinks to half over a second, then snaps back in steps of no length
    // and starts again.
    m_fullMark->run(
        act::forever(act::sequence(act::spawn(act::tintTo(1, colors::kBlack), act::scaleTo(1, 0.5f)),
                                   act::tintTo(0, colors::kWhite), act::scaleTo(0, 1))));
    m_readyButton->setScale(2);
    m_readyButton->run(act::scaleTo(0.5f, 1));
}

bool HeroSlot::isReadyShown() const {
    return m_readyButton->isVisible();
}

void HeroSlot::showReadyButton(bool blink) {
    resetReadyButton(kReadyPicture, blink);
}

void HeroSlot::resetReadyButton(std::string_view picture, bool blink) {
    setPicture(m_readyButton, picture);
    // Stops only the inner sprite's actions, so a scaling on the button itself, such as
    // announceReady's, goes on. The opacity is then made full, since a blink may have stopped
    // halfway.
    m_readyButton->getSprite()->stopAllActions();
    m_readyButton->setOpacity(kOpaque);
    if (blink)
        m_readyButton->runChildAction(act::forever(act::sequence(act::fadeTo(0.6f, 127), act::fadeIn(0.6f))));
}

void HeroSlot::showArmed() {
    m_armed = true;
    // Passes the current visibility back in, so only the scale and the running actions are reset.
    settle(m_readyButton, m_readyButton->isVisible());
    resetReadyButton("UniqueStart.png", true);
    setChargeShown(false);
    m_fullMark->setVisible(false);
    // The sway is made of relative moves, so it must start from the icon's own place or the icon
    // would drift. Each round goes 4 points right, 8 left and 4 right in 0.2 seconds.
    resetIcon();
    m_icon->run(act::forever(swayAside(0.05f, 4)));
}

// Leaves the icon swaying and the start picture in place; resetIcon ends the first,
// showReadyButton or showRounds the second.
void HeroSlot::showDisarmed() {
    m_armed = false;
    setChargeShown(true);
    m_fullMark->setVisible(true);
}

void HeroSlot::hideSkillMarks() {
    setChargeShown(false);
    for (Node* mark : std::initializer_list<Node*>{m_readyButton, m_rounds, m_fullMark})
        mark->setVisible(false);
}

// The caller has to say whether the skill is ready, because hideSkillMarks has wiped the
// visibility that isReadyShown reads.
void HeroSlot::restoreSkillMarks(bool ready) {
    setChargeShown(true);
    m_readyButton->setVisible(ready);
    m_fullMark->setVisible(ready);
    m_rounds->setVisible(!ready);
}

void HeroSlot::setChargeShown(bool shown) {
    m_chargeTrough->setVisible(shown);
    m_charge->setVisible(shown);
}

void HeroSlot::setDead(bool dead) {
    m_icon->setColor(dead ? colors::kGray : colors::kWhite);
    m_icon->setHighlightEnabled(!dead);
    // The skill's marks are children of the bubble, so they vanish with it and keep their own
    // visibility for a revival.
    m_bubble->setVisible(!dead);
}

bool HeroSlot::isDimmed() const {
    // Reads the colour set by setDead, so tinting the icon elsewhere would change this answer.
    return m_icon->getColor() == colors::kGray;
}

void HeroSlot::showReviveMark(bool withIcon) {
    if (withIcon) {
        settle(m_reviveIcon, true);
        m_reviveIcon->run(act::forever(act::blink(0.5f, 1)));
    }
    // Recorded before the button is hidden. A second call before hideReviveMark would record
    // false, and the button would then stay hidden.
    m_readyHiddenByDeath = m_readyButton->isVisible();
    m_readyButton->setVisible(false);
}

void HeroSlot::hideReviveMark() {
    // settle also ends the endless blink, which would otherwise turn the mark visible again.
    settle(m_reviveIcon, false);
    if (m_readyHiddenByDeath) m_readyButton->setVisible(true);
}
