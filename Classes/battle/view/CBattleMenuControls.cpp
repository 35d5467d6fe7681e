// The buttons over the arena: settings, auto battle and speed.
#include "battle/sim/PveBattle.h"
#include "battle/view/CBattleMenu.h"
#include "battle/view/CBattleUI.h"
#include "battle/view/input/AutoBattle.h"
#include "data/managers/CVipManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "framework/CGameManager.h"
#include "home/settings/CSetting_Sound.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kSwitchOffAutoFirst{40760};
constexpr TextId kAutoNeedsThreeStars{40758};
constexpr TextId kAutoNeedsAClear{40768};
constexpr TextId kDoubleSpeedNeedsVip{40674};

constexpr uint8_t kAllStars = 3;
constexpr float kUsualSpeed = 1.5f;
constexpr float kDoubleSpeed = 2;
constexpr float kStoredSpeedTolerance = 0.005f;

/// 0 for a dungeon that is no floor.
uint16_t towerFloorOf(uint16_t dungeonId) {
    // Walks the whole table, since it is keyed by floor and the search is by dungeon.
    for (const auto& [floor, dungeon] : CStaticDB::Instance()->towerFloors()) {
        if (dungeon->id == dungeonId) return floor;
    }
    return 0;
}

/// Why this battle must be played by hand; none if it need not.
TextId autoBattleRefusal() {
    // A test battle is exempt before the player's record is looked at.
    if (gameManager().isBattleTest()) return TextId::None;

    const uint16_t dungeonId = pveBattle().GetBaseID();
    const uint8_t stars = player().getDungeonScore(dungeonId);
    switch (player().battle().kind) {
        // Story dungeons ask for all three stars: 2 stars still refuse, while an elite dungeon is
        // open from 1.
        case BattleKind::Story: return stars >= kAllStars ? TextId::None : kAutoNeedsThreeStars;
        case BattleKind::Active:
        case BattleKind::Elite: return stars > 0 ? TextId::None : kAutoNeedsAClear;
        case BattleKind::Tower:
            // The comparison is strict: with a bestFloor of 7, floors up to 6 may be played
            // automatically and floor 7 may not.
            return towerFloorOf(dungeonId) < player().tower().bestFloor ? TextId::None : kAutoNeedsAClear;
        default: return TextId::None;
    }
}

bool mayDoubleSpeed() {
    // No VIP row counts as no right to double speed.
    const T_VipInfo* vip = playerVip();
    return vip && vip->hasDoubleSpeed;
}

CJXButton* addRoundButton(Node* menu, std::string_view icon, Vec2 at, int z, std::function<void()> onClick) {
    return addButton(
        menu, "new_ui/battleBtn_BG.png", at,
        {.icon = icon, .onClick = std::move(onClick), .silent = true, .touchRange = 1.5f, .z = z});
}

}  // namespace

void CBattleMenu::addControls() {
    addRoundButton(this, "new_ui/battleBtn_Set.png", {590, 230}, 1, [this] { OnSettingBtnClicked(); });
    m_speedButton =
        addRoundButton(this, "new_ui/battleBtn_speed1.png", {50, 230}, 0, [this] { _callChangeSpeed(); });
    m_autoButton = addButton(this, "new_ui/AutoBattle_0.png", {600, 900},
                             {.onClick = [this] { OnAutoBattleBtnClicked(); }, .silent = true, .z = 1});
}

void CBattleMenu::fillControls() {
    m_autoButton->setVisible(!pveBattle().IsGuideStage());
    showAutoBattle();
    // Restores the speed kept by the game manager. A player who may no longer use double speed
    // drops to the usual one without a tip.
    _setBattleSpeed(Speed::Stored);
}

void CBattleMenu::OnSettingBtnClicked() {
    if (pveBattle().IsAutoBattle()) return showScreenTip(kSwitchOffAutoFirst);
    const E_PveState state = pveBattle().GetState();
    if (state == kPveStateFailure || state == kPveStateVictory) return;

    // The button is created silent, so the click is heard only once the tap has been accepted.
    playClick();
    if (gameManager().isBattleTest()) {
        // In a test battle this button restarts the fight. The old layer goes before the new one
        // is set up, and no member of this menu is used afterwards.
        gameManager().removeBattleUI();
        gameManager().initBattleTest();
    } else if (CSetting_Sound* settings = popup<CSetting_Sound>()) {
        settings->setEnterBattle(true);
        settings->setShow(true);
    }
}

void CBattleMenu::OnAutoBattleBtnClicked() {
    if (const TextId refusal = autoBattleRefusal(); refusal != TextId::None) return showScreenTip(refusal);
    // Taps are ignored while an automatic launch is under way, so the mode cannot flip in the
    // middle of one.
    if (battleLayer().autoBattle().isLaunching()) return;
    if (pveBattle().IsAutoBattle()) return CloseAutoBattle();

    pveBattle().SetAutoBattle(true);
    showAutoBattle();
    // Launches at once only if the battle is waiting for the hero's shot; in other states just the
    // flag and the picture change here.
    if (pveBattle().GetState() == kPveStateHeroAtkReady) battleLayer().StartAutoBattle();
}

void CBattleMenu::CloseAutoBattle() {
    pveBattle().SetAutoBattle(false);
    showAutoBattle();
}

void CBattleMenu::showAutoBattle() {
    setPicture(m_autoButton,
               pveBattle().IsAutoBattle() ? "new_ui/AutoBattle_1.png" : "new_ui/AutoBattle_0.png");
}

void CBattleMenu::_callChangeSpeed() {
    // _setBattleSpeed only records the speed with the game manager; the scheduler receives it
    // here, and not at all when the change was refused.
    if (_setBattleSpeed(m_speed == Speed::Usual ? Speed::Double : Speed::Usual)) {
        Scheduler::setTimeScale(gameManager().getBattleSpeed());
    }
}

bool CBattleMenu::_setBattleSpeed(Speed speed) {
    if (speed == Speed::Stored) {
        // The tolerance puts the limit at 1.995, so a stored 2 that lost a little precision still
        // counts as double, while 1.5 stays well below.
        const bool wasDouble = gameManager().getBattleSpeed() >= kDoubleSpeed - kStoredSpeedTolerance;
        speed = wasDouble && mayDoubleSpeed() ? Speed::Double : Speed::Usual;
    }
    // A stored speed has already been resolved to one the player may use, so this tip answers only
    // a direct request for double speed.
    if (speed == Speed::Double && !mayDoubleSpeed()) {
        showScreenTip(kDoubleSpeedNeedsVip);
        return false;
    }
    m_speed = speed;
    gameManager().setBattleSpeed(speed == Speed::Double ? kDoubleSpeed : kUsualSpeed);
    // The enum's values are part of the picture names, Usual giving 1 and Double 2, so renumbering
    // them would ask for the wrong picture.
    setPicture(iconOf(m_speedButton), formatString("new_ui/battleBtn_speed%d.png", codeOf(speed)));
    setSpeedBtnVisible(true);
    return true;
}

void CBattleMenu::setSpeedBtnVisible(bool visible) {
    m_speedButton->setVisible(visible);
}
