#pragma once

#include <map>

#include "framework/Singleton.h"
#include "net/protocol/FarmRecords.h"

/// A row of the field-level table, which nothing reads yet.
struct T_FiledUpGradeInfo {
    uint8_t level = 0;
    std::array<int32_t, 4> values{};
    uint8_t smallValue = 0;
};

struct T_FiledCropInfo {
    uint16_t pictureId = 0;
    uint32_t secondsToRipe = 0;
};

/// Keeps the player's fields, those of the friend being visited and what is known of the crops. It sends the
/// farm's requests, and passes their answers on to the farm screen if the main menu has one.
class CFarmManager : public Singleton<CFarmManager, Lifetime::Login> {
public:
    using Fields = std::map<uint16_t, MSG_FARM_DB>;  ///< by field id

    const Fields& GetFarmInfo() const { return m_ownFields; }
    const Fields& GetFriendFarmInfo() const { return m_friendFields; }
    const std::map<uint16_t, T_FiledCropInfo>& GetFiledCropInfo() const { return m_crops; }
    bool isHaveInfo(uint16_t cropId) const { return m_crops.contains(cropId); }
    const std::map<uint8_t, T_FiledUpGradeInfo>& getFieldLevels() const { return m_fieldLevels; }

    // The server does not tell of growth: the screen lets the time pass.
    void ageOwnCrops(int64_t seconds);
    void ageFriendCrops(int64_t seconds);

    void RequestFarmInfo();
    void RequestAddFarmFiled();
    void RequestFarmFiledUpGrade(uint16_t fieldId);
    void RequestFarmSow(uint16_t fieldId, uint16_t cropId);
    void RequestFarmFiledHarvest(uint16_t fieldId);
    void RequestFarmLVLInfo();
    void RequestFarmCropsInfo(uint16_t cropId);
    void RequestCropSpeedUp(uint16_t fieldId);
    void RequestFarmVisitInfo(int64_t ownerId);
    void RequestFarmVisitSteal(uint16_t fieldId, int64_t ownerId);

    void RestFarmInfo(const MSG_RESP_FARM_INFO& answer);
    void RestFarmLVLInfo(const MSG_RESP_FARM_FIELD_LVL_INFO& answer);
    void RestFarmSow(const MSG_RESP_FARM_FIELD_SOW& answer);
    void RestFarmCropInfo(const MSG_RESP_FARM_CROP_INFO& answer);
    void RestFarmFiledHarvest(const MSG_RESP_FARM_FIELD_HARVEST& answer);
    void RestCropSpeedUp(const MSG_RESP_FARM_CROP_SPEEDUP& answer);
    void RestFarmVisitInfo(const MSG_RESP_FARM_VISIT_INFO& answer);
    void RestFarmVisitSteal(const MSG_RESP_FARM_VISIT_STEAL& answer);
    /// Raises the level of the field. No answer leads here.
    void RestFarmFiledUpGrade(uint16_t fieldId);
    /// Asks for the fields again, which brings the new one to the farm screen. No answer leads here either.
    void RestAddFarmFiled();

private:
    Fields m_ownFields;
    Fields m_friendFields;
    std::map<uint8_t, T_FiledUpGradeInfo> m_fieldLevels;
    std::map<uint16_t, T_FiledCropInfo> m_crops;  ///< by crop id
};
