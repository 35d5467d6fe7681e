/*
 * Builds the main menu's top bar once and afterwards changes only its labels, bar and effects.
 * init hangs everything under one layer pinned to the top, and the refresh methods copy the
 * player's values into the labels kept as members, which start empty or with a placeholder until
 * then. Taps on the four buttons leave through one handler, which tells them apart by InfoButton.
 * Gold and diamonds are held as pairs of icon and label, and the methods that take a CurrencyKind
 * reach them through counterOf.
 */
#include "home/MenuTopBar.h"

#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/rows/Codes.h"
#include "framework/CGameManager.h"
#include "framework/overlay/CStateCenter.h"
#include "ui/Kit.h"

namespace {

// Shared by the name, stamina, gold and diamond plates, so that the row keeps one height.
constexpr float kPlateY = 928;
// From the level seal to a little short of the name plate's rim, about the name's centre: a long name keeps
// clear of the rim and of the stamina bolt beyond it.
constexpr float kNameRoom = 104;

CJXLabelFont* addAmount(Node* plate, Vec2 at, float maxWidth = 0) {
    return addLabel(plate, FontStyle::Number22, "", at, {.color = colors::kGold, .maxWidth = maxWidth});
}

}  // namespace

// The buttons call the handler when tapped without testing it, so it must not be empty.
bool MenuTopBar::init(ButtonHandler onButton) {
    m_onButton = std::move(onButton);
    m_content = addCenterLayer(this, kPinTop);

    addPicture(m_content, "MainTop_BG1.png", {320, 930});
    Sprite* banner = addPicture(m_content, "MainTop_BG2.png", {320, 865});
    m_title = addLabel(banner, FontStyle::Text30, "", {320, 35});

    // The background, the bar and the text share one centre, so they are added from back to front.
    addPicture(m_content, "hp_background.png", {320, 891});
    m_experienceBar = addProgressBar(m_content, "hp_cyan.png", {320, 891});
    // A placeholder until refreshExperience writes the real numbers.
    m_experience = addLabel(m_content, FontStyle::Text18, "500 / 2500", {320, 891},
                            {.align = HAlign::Center, .box = {300, 50}});

    buildNamePlate();
    buildStaminaPlate();
    buildCurrencyPlates();
    return true;
}

void MenuTopBar::buildNamePlate() {
    Sprite* plate = addPicture(m_content, "MainName_BG.png", {100, kPlateY});
    // The button wears the plate's own picture at the plate's centre, which makes the whole plate
    // the button.
    addButton(plate, "MainName_BG.png", plate->getContentCenter(),
              {.onClick = [this] { m_onButton(InfoButton::Profile); },
               .silent = true,
               .tag = codeOf(InfoButton::Profile)});
    m_name = addLabel(plate, FontStyle::Outline18, "", {130, 19});
    Sprite* seal = addPicture(plate, "lv_BG.png", {32, 20});
    m_level = addLabel(seal, FontStyle::Type2Size26, "", {34, 32});
}

void MenuTopBar::buildStaminaPlate() {
    Sprite* plate = addPlate("MainVitality_BG.png", 263, InfoButton::Stamina, 88);
    addPicture(plate, "Icons_Stamina.png", {13, 19}, {.scale = 0.85});
    m_stamina = addAmount(plate, {45, 19});
}

void MenuTopBar::buildCurrencyPlates() {
    Sprite* gold = addPlate("btn_2.png", 406, InfoButton::Gold, 118);
    // The order follows Counter's fields: first the icon, then the amount.
    m_gold = {addPicture(gold, "Icon_Golds.png", {15, 19}, {.scale = 0.7}), addAmount(gold, {65, 19}, 100)};

    Sprite* diamonds = addPlate("btn_2.png", 549, InfoButton::Diamonds, 118);
    m_diamonds = {addPicture(diamonds, "Icon_Diamonds.png", {15, 20}, {.scale = 0.75}),
                  addAmount(diamonds, {65, 20}, 75)};
}

// x is a place in the bar, but plusX is a place inside the plate. The plate is returned so that
// the caller can hang its icon and number on it. The click handler copies the button's code
// because it outlives this call.
Sprite* MenuTopBar::addPlate(std::string_view picture, float x, InfoButton button, float plusX) {
    Sprite* plate = addPicture(m_content, picture, {x, kPlateY});
    addButton(plate, "icon_plusbtn.png", {plusX, 20},
              {.onClick = [this, button] { m_onButton(button); },
               .silent = true,
               .tag = codeOf(button),
               .touchRange = 2});
    return plate;
}

void MenuTopBar::setTitle(TextId title) {
    m_title->setString(title);
}

void MenuTopBar::refreshName() {
    m_name->setString(player().getName());
    // Names run to 18 letters; a long one shrinks rather than run onto the stamina plate.
    const float width = m_name->getLabelContentSize().width;
    // A name 130 wide is scaled by 104 / 130 = 0.8. The 1 for shorter names matters too: it undoes
    // the shrinking left by an earlier, longer name.
    m_name->setScale(width > kNameRoom ? kNameRoom / width : 1);
}

void MenuTopBar::refreshLevel() {
    m_level->setString(player().getLvl());
}

// The text and the bar are set from the same two numbers, so both have to be refreshed after a
// change of level as well as of experience.
void MenuTopBar::refreshExperience() {
    const int32_t needed = CStaticDB::Instance()->getPlayerLvlTotalExp(player().getLvl());
    m_experience->setString(formatString("%d/%d", player().getExp(), needed));
    m_experienceBar->setPercentage(percentOf(player().getExp(), needed));
}

void MenuTopBar::refreshStamina() {
    m_stamina->setString(player().getManual());
}

// Sets the number at once, without the pulse and the effects of rollCounter.
void MenuTopBar::refreshGold() {
    m_gold.amount->setString(player().getGold());
}

// Null for a kind without a counter, such as Friendship. The methods that call this test for it
// and then do nothing, or return a zero position.
const MenuTopBar::Counter* MenuTopBar::counterOf(CurrencyKind kind) const {
    if (kind == CurrencyKind::Gold) return &m_gold;
    return kind == CurrencyKind::Diamonds ? &m_diamonds : nullptr;
}

// The position is relative to the icon's own plate, not to the bar: {15, 19} for gold.
Vec2 MenuTopBar::getIconPosition(CurrencyKind kind) const {
    const Counter* counter = counterOf(kind);
    return counter ? counter->icon->getPosition() : Vec2{};
}

void MenuTopBar::pulseCounter(CurrencyKind kind) {
    const Counter* counter = counterOf(kind);
    if (!counter) return;
    // A new pulse replaces a running one. As each beat ends at scale 1, a label stopped halfway
    // still returns to its size. Two beats of 0.3 + 0.3 seconds last 1.2 seconds.
    counter->amount->stopAllActions();
    counter->amount->run(act::repeat(act::sequence(act::scaleTo(0.3f, 1.2f), act::scaleTo(0.3f, 1)), 2));
}

void MenuTopBar::rollCounter(CurrencyKind kind, int oldValue, int newValue) {
    const Counter* counter = counterOf(kind);
    if (!counter) return;
    // The pulse comes first because it stops all actions on the label, and would cut short any
    // that the roll had started there.
    pulseCounter(kind);
    overlay().registerNumJumpEft({.from = oldValue, .to = newValue, .label = counter->amount});
    // Going from 100 to 80, or from 100 to 100, still pulses and rolls but is not celebrated.
    if (newValue > oldValue) celebrateGain(kind);
}

void MenuTopBar::celebrateGain(CurrencyKind kind) {
    // Only the sound depends on the bar being visible in the main menu scene; the particles are
    // started either way.
    if (isVisible() && gameManager().getSceneState() == E_Scene_State::MainMenu) playSound(MusicID::Sparkle);
    if (kind == CurrencyKind::Diamonds)
        return playParticles(m_content, "BattleSkill/DropGoldPu_1.plist", {500, 930});
    // What is left here is gold, since rollCounter has already turned away kinds without a
    // counter. Three effects play together at one point, from jinbi_3 to jinbi_5.
    for (int look : {3, 4, 5})
        playParticles(m_content, formatString("Particle/jinbi_%d.plist", look), {355, 930});
}
