#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>

#include "home/MenuScreen.h"
#include "net/protocol/FarmRecords.h"
#include "ui/KitFwd.h"

class FarmField;
class FarmFriendPanel;
class FarmWarehouse;
struct MSG_PLAYER_BASE_DB;

/// The farm: a meadow of fields on which the player sows, speeds up and harvests crops, or steals those of a
/// friend. The menu has no way to it; its answers reach it once it is given to CMainMenu::setFarmMain.
class FarmMain : public Creatable<FarmMain, MenuScreen> {
public:
    bool init() override;
    void setUpdate(bool show, unsigned arg) override;
    void update(float seconds) override;

    void RefreshWareHouse(bool rebuild);
    /// Visits a friend's farm.
    void _onFriendCellBtnClicked(int64_t userId);

    // The answers, which CFarmManager has already stored.
    void InitOwnFarmInterFace(const MSG_RESP_FARM_INFO& answer);
    void RefreshFiledCrop(const MSG_RESP_FARM_FIELD_SOW& answer);
    void RefreshFiledHarvest(const MSG_RESP_FARM_FIELD_HARVEST& answer);
    void RefreshPlantingCrop(uint16_t cropId);
    void RefreshCropSpeedUp(uint16_t fieldId);
    void RefreshFarmInterFace(const MSG_RESP_FARM_VISIT_INFO& answer);
    void RefreshFiledSteal(const MSG_RESP_FARM_VISIT_STEAL& answer);
    void RefreshAddFiled(uint16_t index);

    // A field's level does not show, and the friend list has no cells.
    void RefreshFiledUpGrade(uint16_t /*fieldId*/) {}
    void AddFriendCell(const MSG_PLAYER_BASE_DB& /*record*/) {}
    void RefreshFarmFriendInfo(const MSG_PLAYER_BASE_DB& /*record*/) {}

private:
    void _createFarmInfo();
    void buildMeadow();
    void buildTopLayer();

    bool isOwnFarm() const { return !m_visitedUser; }
    const std::map<uint16_t, MSG_FARM_DB>& shownFields() const;
    /// Null for an id that the meadow has no room for.
    FarmField* fieldView(uint16_t fieldId) const;

    /// Returns to the player's own farm, as far as it has grown meanwhile.
    void _refreshFarm();
    void layOutFields(size_t visibleCount);
    void layOutOwnFields(float extraWidth);
    void refreshField(uint16_t fieldId);
    void refreshCropsTime();
    uint16_t cropPicture(uint16_t cropId);
    void leaveOwnFarm();
    void showPlantingGloves(bool show);

    void _onFarmFiledBtnClicked(uint16_t fieldId);
    void _onSeedsBtnClicked(uint16_t seedId);
    void _onPlatingGloveBtnClicked(uint16_t fieldId);
    void _onHarvestGlovesBtnClicked(uint16_t fieldId, Vec2 touchAt);
    void _onWareHouseBtnClicked();
    void _onFriendBtnClicked();

    bool m_firstShowPending = true;
    std::optional<int64_t> m_visitedUser;
    std::optional<int64_t> m_ownFarmLeftAt;  ///< since when its crops have not been counted down
    uint16_t m_selectedSeed = 0;
    std::map<uint16_t, Vec2> m_harvestTouches;  ///< by field: where its yield rises when its answer comes

    std::array<Sprite*, 3> m_clouds{};
    ScrollView* m_meadow = nullptr;
    std::array<FarmField*, kMaxFarmFields> m_fields{};
    CJXButton* m_chargedTree = nullptr;
    CJXButton* m_warehouseButton = nullptr;
    CJXButton* m_backToOwnFarm = nullptr;
    FarmWarehouse* m_warehouse = nullptr;
    FarmFriendPanel* m_friends = nullptr;
};
