/*
 * Builds the tower screen and keeps its floor, picture and hearts in step with the tower state in
 * the player's model. setUpdate() first settles which floor to show, then whether the picture
 * climbs to it or is laid out at it, and then refreshes the buttons and counters. m_shownFloor is
 * the floor named in the top bar and m_placedFloor the one in the picture; the two may differ
 * while a climb waits.
 */
#include "adventure/tower/CClimbTower.h"

#include "adventure/tower/CTowerRank.h"
#include "adventure/tower/TowerFloors.h"
#include "adventure/tower/TowerPicture.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/rows/DungeonRows.h"
#include "framework/config/CGameXML.h"
#include "ui/Kit.h"
#include "ui/dialogs/CCommonReward.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kAttempts{40576};
constexpr unsigned kTowerRules = 1;  // a row of the explanation table

void showFloorRewards(int floor, TextId title) {
    // A floor without a row in the reward table shows nothing.
    if (const auto* row = CStaticDB::Instance()->getTowerRewardInfo(static_cast<uint16_t>(floor))) {
        showRewards(RewardSource::ClimbTower, title, row->rewards);
    }
}

}  // namespace

bool CClimbTower::init() {
    if (!MenuScreen::init()) return false;
    Node* bottomLayer = addCenterLayer(this, kPinBottom);
    m_picture = bottomLayer->addChild(TowerPicture::create([this] { OnStageIconBtnClicked(); }));
    buildTopBar(addCenterLayer(this, kPinTop));
    buildReset(bottomLayer);
    addPicture(bottomLayer, "ItemIcon_BG.png", {530, 362}, {.hidden = true});
    buildSweep(bottomLayer, addCenterLayer(this));
    // setUpdate() leaves this timer scheduled when the screen is hidden.
    schedule("sweep", 1, [this] { _scheTime(); });
    return true;
}

void CClimbTower::buildTopBar(Node* layer) {
    addButton(layer, "btn_return.png", {53, 792},
              {.onClick = [this] { OnBackBtnClicked(); }, .silent = true});
    addButton(layer, "Explain.png", {53, 682},
              {.onClick = [] { popups().show(PopupKind::Explanation, kTowerRules); }});

    addPicture(layer, "BgIcon.png", {240, 792});
    addPicture(layer, "CurPosIcon.png", {181, 792});
    m_floorName = addLabel(layer, FontStyle::Text24, "", {295, 792}, {.color = colors::kCyan});

    addLabel(layer, FontStyle::Text22, kAttempts, {70, 740}, {.maxWidth = 100});
    for (int heart = 0; heart < gameConfig().other().climbTowerPlayTimes; ++heart) {
        m_hearts.push_back(
            addPicture(layer, "heart.png", {143 + 45 * static_cast<float>(heart), 735}, {.scale = 0.65}));
    }

    // The floor's goal and reward, which the floor pop-up shows in their place.
    Node* goal = addGroup(layer, {}, {.hidden = true});
    addLabel(goal, FontStyle::Text22, kTowerFloorGoal, {70, 695}, {.color = colors::kYellow});
    m_floorGoal = addLabel(goal, FontStyle::Text22, "", {110, 695}, {.anchor = anchors::kLeft});
    addPicture(goal, "FinishRewardTextIcon.png", {90, 655});
    addPicture(goal, "MonsterSoulStone.png", {180, 655}, {.scale = 0.5});

    addButton(layer, "battleIcon_3.png", {472, 792},
              {.icon = "TextIcon_1.png", .iconAt = {0, -35}, .onClick = [] {
                   popups().show(PopupKind::TowerRewards);
               }});
    addButton(layer, "RankIcon.png", {570, 790},
              {.icon = "TextIcon_2.png", .iconAt = {0, -35}, .onClick = [] { CTowerRank::requestPage(1); }});
}

void CClimbTower::setUpdate(bool show, unsigned arg) {
    if (!show) return;
    setShowAction(true);

    const TowerState& tower = player().tower();
    // The flag is cleared as it is read, so the reward shows once. The model has already moved on,
    // hence the floor before the current one: with 7 cleared, the current floor is 8.
    if (std::exchange(m_floorRewardPending, false))
        showFloorRewards(tower.currentFloor - 1, texts::kReceivedTitle);

    if (isSweeping()) showSweepProgress(static_cast<int>(tower.sweep.remaining()));

    // During a sweep the screen follows the floor that the sweep has reached, not the model's
    // current one.
    refreshStageInfo(isSweeping() ? m_sweepFloor : tower.currentFloor);
    // With floor 7 placed and 8 pushed, the picture is left alone and m_placedFloor stays 7, so
    // the next refresh without kFloorPushed still finds one step and plays the climb. An empty
    // m_placedFloor equals no number, so the first drawing takes the other branch.
    if (!isSweeping() && m_placedFloor == m_shownFloor - 1) {
        if (arg != kFloorPushed) placePicture(/*mayClimb=*/true);
    } else {
        placePicture(/*mayClimb=*/false);
    }

    setResetBtn();
    setFinishSoonBtn();
    setSweepBtn();
    refreshPlayTime();
    refreshResetNum();
    _scheTime();
}

void CClimbTower::refreshStageInfo(int floor) {
    // Past the top the last floor stays: with 50 floors, a current floor of 51 shows 50.
    const int shown = std::min(floor, towerFloorCount());
    if (shown == m_shownFloor) return;
    m_shownFloor = shown;
    m_floorName->setString(formatText(kTowerFloorName, m_shownFloor));
    if (const T_DungeonInfo* dungeon = towerFloorInfo(m_shownFloor))
        m_floorGoal->setString(towerFloorGoal(*dungeon));
}

void CClimbTower::placePicture(bool mayClimb) {
    if (mayClimb && m_placedFloor == m_shownFloor - 1) {
        m_picture->climbTo(m_shownFloor);
    } else {
        // Other distances, such as after a reset or on the first drawing, are laid out without a
        // climb.
        m_picture->layOut(m_shownFloor);
    }
    m_placedFloor = m_shownFloor;
}

void CClimbTower::refreshPlayTime() {
    // With 3 hearts and 1 play today, left is 2: hearts 0 and 1 are full and heart 2 is empty.
    const int left = gameConfig().other().climbTowerPlayTimes - player().tower().playsToday;
    // With bought attempts used there are more plays than hearts: all of them stay empty, even on the first
    // drawing after a login.
    for (int index = 0; Sprite * heart : m_hearts)
        setPicture(heart, index++ < left ? "heart.png" : "Heart_Empty.png");
}

uint16_t CClimbTower::getDungeonID() const {
    const T_DungeonInfo* dungeon = towerFloorInfo(m_shownFloor);
    return dungeon ? dungeon->id : 0;
}

void CClimbTower::sentDungeonMsg() {
    // The model's floor counts here, not the one in the top bar, which may lag behind until the
    // next refresh.
    if (!isSweeping()) enterTowerFloor(std::min<int>(player().tower().currentFloor, towerFloorCount()));
}

void CClimbTower::OnStageIconBtnClicked() {
    if (!isSweeping()) popups().show(PopupKind::TowerEntry, static_cast<unsigned>(m_shownFloor));
}

void CClimbTower::OnStageRewardBgBtnClicked() {
    playClick();
    showFloorRewards(m_shownFloor, texts::kRewardsTitle);
}
