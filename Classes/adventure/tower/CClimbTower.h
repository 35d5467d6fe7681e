#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "home/MenuScreen.h"
#include "ui/KitFwd.h"

class TowerPicture;
struct MSG_RESP_RUSH_CLIMBTOWER_DUNGEON;

/// The climbing tower: floors fought one after another, the day's attempts as hearts, the reset to the first
/// floor, and the sweep, which climbs by itself up to the best floor. The server pushes every counter.
class CClimbTower : public Creatable<CClimbTower, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::Tower;
    /// For setUpdate: a new floor was pushed, perhaps behind the victory screen, so a climb is not played
    /// yet.
    static constexpr unsigned kFloorPushed = 1;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    /// Of the floor shown; 0 when there is none.
    uint16_t getDungeonID() const;
    /// Enters the battle of the floor that the tower has reached, unless a sweep climbs it.
    void sentDungeonMsg();
    /// The next refresh shows the reward of the floor just cleared.
    void setFloorRewardPending(bool pending) { m_floorRewardPending = pending; }
    /// Shows what the floor shown will give.
    void OnStageRewardBgBtnClicked();
    /// Redraws the hearts.
    void refreshPlayTime();

    /// The player has confirmed the reset.
    void sendResetMsg();

    /// As the player's model has it: from the sweep's start until the push of the floor that it reached.
    static bool isSweeping();
    /// The floor that the running sweep has reached.
    int getSweepFloor() const { return m_sweepFloor; }
    /// The server has started a sweep, which the model holds already.
    void setSweepInfo(const MSG_RESP_RUSH_CLIMBTOWER_DUNGEON& answer);
    /// The model's sweep has begun or ended. Its end also ends the sweep's wait and asks for the mail that
    /// brings its rewards.
    void setSweep(bool sweeping);

private:
    // The floors (CClimbTower.cpp)
    void buildTopBar(Node* layer);
    void refreshStageInfo(int floor);
    void placePicture(bool mayClimb);
    void OnStageIconBtnClicked();

    // The reset (CClimbTowerReset.cpp)
    void buildReset(Node* layer);
    void setResetBtn();
    void refreshResetNum();
    void OnResetBtnClicked();

    // The sweep (CClimbTowerSweep.cpp)
    void buildSweep(Node* buttonLayer, Node* panelLayer);
    void setSweepBtn();
    void setFinishSoonBtn();
    void showSweepProgress(int secondsLeft);
    void _scheTime();
    void OnSweepBtnClicked();
    void OnFinishSoonBtnClicked();

    int m_shownFloor = 0;
    std::optional<int> m_placedFloor;  ///< what the picture shows, once it is laid out
    bool m_floorRewardPending = false;
    bool m_freeReset = false;

    int m_sweepFloor = 0;
    int m_sweepSecondsLeft = 0;
    size_t m_sweepCaptionStep = 0;

    TowerPicture* m_picture = nullptr;
    CJXLabelFont* m_floorName = nullptr;
    CJXLabelFont* m_floorGoal = nullptr;
    std::vector<Sprite*> m_hearts;

    CJXButton* m_resetButton = nullptr;
    CJXLabelFont* m_resetsLeft = nullptr;
    Sprite* m_resetDiamond = nullptr;
    CJXLabelFont* m_resetPrice = nullptr;

    CJXButton* m_sweepButton = nullptr;
    CJXButton* m_finishButton = nullptr;
    Node* m_sweepPanel = nullptr;
    CJXLabelFont* m_sweepCaption = nullptr;
    CJXLabelFont* m_sweepFloors = nullptr;
    CJXLabelFont* m_sweepClock = nullptr;
};
