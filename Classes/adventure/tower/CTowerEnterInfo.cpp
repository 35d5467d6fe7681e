/*
 * Builds the pop-up's labels once and fills them again whenever setUpdate brings a floor other
 * than the one held. A tap on the confirm button weighs the player's progress and the attempts
 * used today, then enters the floor, offers another attempt or reports the tower as cleared. The
 * floor entered is the one last stored by setUpdate, so a floor has to be set before the button is
 * of use.
 */
#include "adventure/tower/CTowerEnterInfo.h"

#include "adventure/tower/TowerFloors.h"
#include "data/player/CPlayer.h"
#include "data/tables/rows/DungeonRows.h"
#include "framework/config/CGameXML.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kOfferAttempt{40580};  // %d: price, %d: which purchase of the day
constexpr TextId kTowerCleared{40726};
constexpr TextId kGo{40847};

void offerAttempt() {
    const unsigned purchase = player().tower().playsBoughtToday + 1U;
    // The price rises with each purchase of the day: with a configured base of 10 and 2 attempts
    // already bought, the third costs 30.
    const auto price = static_cast<uint16_t>(gameConfig().other().climbTowerBuyPlayTimes * purchase);
    showMessage(formatText(kOfferAttempt, price, purchase), TipType::BuyTowerAttempts);
}

}  // namespace

bool CTowerEnterInfo::init() {
    if (!CJXUpdateLayer::init()) return false;
    addShield(this, 200);
    Node* frame = addGroup(addCenterLayer(this), kDesignCenter);
    frame->setContentSize({411, 278});
    frame->setAnchorPoint(anchors::kCenter);
    addMirroredHalves(frame, "ui_half/NewFuncBg.png", {104, 139}, {308, 139});

    m_floorName = addLabel(frame, FontStyle::Text24, "", {205, 245}, {.color = colors::kCyan});
    addLabel(frame, FontStyle::Text30, kTowerFloorGoal, {110, 190}, {.color = colors::kYellow});
    m_condition =
        addLabel(frame, FontStyle::Text30, "", {173, 190}, {.anchor = anchors::kLeft, .maxWidth = 190});
    addPicture(frame, "FinishRewardTextIcon.png", {97, 140});
    addPicture(frame, "MonsterSoulStone.png", {190, 140}, {.scale = 0.6});
    m_reward = addLabel(frame, FontStyle::Text30, "", {215, 140}, {.anchor = anchors::kLeft});

    addButton(frame, "new_ui/btn_19.png", {205, 75},
              {.caption = kGo, .captionAt = {2, 0}, .font = FontStyle::Text26, .onClick = [this] {
                   OnSureBtnClick();
               }});
    addButton(frame, "Public/btn_close.png", {370, 245},
              {.onClick = [this] { setShow(false); }, .scale = 0.7, .touchRange = 10.0 / 7});
    return true;
}

void CTowerEnterInfo::setUpdate(bool show, unsigned floor) {
    // m_floor starts at 0 and floors count from 1, so the first floor shown always fills the
    // labels. A call that hides the pop-up changes nothing here.
    if (!show || static_cast<int>(floor) == m_floor) return;  // the same floor keeps its labels
    m_floor = static_cast<int>(floor);
    _setInfo();
}

void CTowerEnterInfo::_setInfo() {
    m_floorName->setString(formatText(kTowerFloorName, m_floor));
    // The name needs only the number, while the goal and the reward need the floor's table row and
    // are left alone without one.
    if (const T_DungeonInfo* dungeon = towerFloorInfo(m_floor)) {
        m_condition->setString(towerFloorGoal(*dungeon));
        m_reward->setString(dungeon->towerRewardAmount);
    }
}

void CTowerEnterInfo::OnSureBtnClick() {
    const TowerState& tower = player().tower();
    // Bought attempts count, as the server counts them: one bought but not played yet, say because the answer
    // to its purchase was lost with the link, is played and not sold again.
    const int attempts = gameConfig().other().climbTowerPlayTimes + tower.playsBoughtToday;
    // The cleared tower is tested first, or a player past the last floor could be offered an
    // attempt with nothing left to fight. After that, 3 configured attempts and 2 bought make 5:
    // the tap enters the floor at 4 plays and leads to the offer at 5.
    if (tower.currentFloor > towerFloorCount()) {
        showMessage(kTowerCleared);
    } else if (tower.playsToday >= attempts) {
        offerAttempt();
    } else {
        enterTowerFloor(m_floor);
    }
    // Each branch ends here, so the pop-up closes whether a battle, an offer or a message follows.
    setShow(false);
}
