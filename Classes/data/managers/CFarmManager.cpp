/*
 * Sends the farm's requests and applies the answers to the fields and crops kept here. A Request
 * method starts a wait and the answer's Rest method ends it, updates the stored records and only
 * then tells the farm screen, so that the screen finds the new state when it reads it back. Own
 * and friend's fields live in separate maps: sowing, harvest and speed-up change the first,
 * stealing the second. Between answers the stored ripening times move only through the two ageing
 * methods.
 */
#include "data/managers/CFarmManager.h"

#include "adventure/farming/FarmMain.h"
#include "data/Lookup.h"
#include "data/tables/CommonTexts.h"
#include "home/CMainMenu.h"
#include "net/Requests.h"
#include "ui/kit/Feedback.h"

namespace {

constexpr TextId kFriendHasNoFarm{40770};
constexpr TextId kSpeedUpFailed{40773};
constexpr TextId kSpeedUpDone{40774};

// Null while there is no main menu or it has no farm screen. Callers test it each time, and the
// stored records are updated either way.
FarmMain* farmScreen() {
    return mainMenu() ? mainMenu()->getFarmMain() : nullptr;
}

CFarmManager::Fields byFieldId(std::span<const MSG_FARM_DB> records) {
    CFarmManager::Fields fields;
    // If two records carry the same field id, the later one wins.
    for (const MSG_FARM_DB& field : records) fields[uint16_t{field.fieldId}] = field;
    return fields;
}

void age(CFarmManager::Fields& fields, int64_t seconds) {
    for (auto& [id, field] : fields) {
        // The step is held between 0 and the time left. With 30 seconds left and 45 passed, 30 are
        // taken off and the crop stands at 0; a negative time changes nothing.
        field.secondsToRipe -= static_cast<uint32_t>(std::clamp<int64_t>(seconds, 0, field.secondsToRipe));
    }
}

}  // namespace

void CFarmManager::ageOwnCrops(int64_t seconds) {
    age(m_ownFields, seconds);
}

void CFarmManager::ageFriendCrops(int64_t seconds) {
    age(m_friendFields, seconds);
}

// ---- Requests

void CFarmManager::RequestFarmInfo() {
    sendAndWait(MSG_REQUEST_FARM_INFO{});
}

void CFarmManager::RequestAddFarmFiled() {
    sendAndWait(MSG_REQUEST_FARM_FIELD_ADD{});
}

void CFarmManager::RequestFarmFiledUpGrade(uint16_t fieldId) {
    // The empty braces fill the message's leading part with its defaults; the values after them
    // follow the order of its fields.
    sendAndWait(MSG_REQUEST_FARM_FIELD_UPGRADE{{}, fieldId});
}

void CFarmManager::RequestFarmSow(uint16_t fieldId, uint16_t cropId) {
    sendAndWait(MSG_REQUEST_FARM_FIELD_SOW{{}, fieldId, cropId});
}

void CFarmManager::RequestFarmFiledHarvest(uint16_t fieldId) {
    sendAndWait(MSG_REQUEST_FARM_FIELD_HARVEST{{}, fieldId});
}

void CFarmManager::RequestFarmLVLInfo() {
    sendAndWait(MSG_REQUEST_FARM_FIELD_LVL_INFO{});
}

void CFarmManager::RequestFarmCropsInfo(uint16_t cropId) {
    sendAndWait(MSG_REQUEST_FARM_CROP_INFO{{}, cropId});
}

void CFarmManager::RequestCropSpeedUp(uint16_t fieldId) {
    sendAndWait(MSG_REQUEST_FARM_CROP_SPEEDUP{{}, fieldId});
}

void CFarmManager::RequestFarmVisitInfo(int64_t ownerId) {
    sendAndWait(MSG_REQUEST_FARM_VISIT_INFO{{}, ownerId});
}

void CFarmManager::RequestFarmVisitSteal(uint16_t fieldId, int64_t ownerId) {
    sendAndWait(MSG_REQUEST_FARM_VISIT_STEAL{{}, fieldId, ownerId});
}

// ---- Answers. One that names no known field is a refusal. The wait ends first, since the screen may go on
// to ask for a crop.

void CFarmManager::RestFarmInfo(const MSG_RESP_FARM_INFO& answer) {
    endWait();
    // The whole map is replaced, so a field that the answer does not list is gone afterwards.
    m_ownFields = byFieldId(answer.fields());
    if (FarmMain* screen = farmScreen()) screen->InitOwnFarmInterFace(answer);
}

void CFarmManager::RestFarmLVLInfo(const MSG_RESP_FARM_FIELD_LVL_INFO& answer) {
    endWait();
    m_fieldLevels.clear();
    const auto& first = answer.firstValues;
    // The answer holds its table by columns, and row walks them in step with the levels. Row 2
    // takes firstValues[0][2], [1][2] and [2][2], then lastValues[2]. The map is keyed by the
    // level itself, which need not equal the row.
    for (std::size_t row = 0; const uint8_t level : answer.counted(answer.levels, answer.count)) {
        m_fieldLevels[level] = {level,
                                {first[0][row], first[1][row], first[2][row], answer.lastValues[row]},
                                answer.smallValues[row]};
        ++row;
    }
}

void CFarmManager::RestFarmSow(const MSG_RESP_FARM_FIELD_SOW& answer) {
    endWait();
    MSG_FARM_DB* field = findIn(m_ownFields, uint16_t{answer.fieldId});
    // A crop id of 0 also counts as a refusal, and the field keeps what it had.
    if (!field || answer.cropId == 0) return;

    // An entry already known for this crop stays as it is; only a new crop is added.
    m_crops.try_emplace(uint16_t{answer.cropId}, T_FiledCropInfo{answer.pictureId, answer.secondsToRipe});
    field->cropId = answer.cropId;
    field->secondsToRipe = answer.secondsToRipe;
    if (FarmMain* screen = farmScreen()) screen->RefreshFiledCrop(answer);
}

void CFarmManager::RestFarmCropInfo(const MSG_RESP_FARM_CROP_INFO& answer) {
    endWait();
    m_crops.try_emplace(uint16_t{answer.cropId}, T_FiledCropInfo{answer.pictureId, answer.secondsToRipe});
    // The crop is stored before this call, so the screen can look it up by its id.
    if (FarmMain* screen = farmScreen()) screen->RefreshPlantingCrop(answer.cropId);
}

void CFarmManager::RestFarmFiledHarvest(const MSG_RESP_FARM_FIELD_HARVEST& answer) {
    endWait();
    MSG_FARM_DB* field = findIn(m_ownFields, uint16_t{answer.fieldId});
    if (!field) return;

    // Crop id 0 marks the field as empty.
    field->cropId = 0;
    field->secondsToRipe = 0;
    if (FarmMain* screen = farmScreen()) screen->RefreshFiledHarvest(answer);
}

void CFarmManager::RestCropSpeedUp(const MSG_RESP_FARM_CROP_SPEEDUP& answer) {
    endWait();
    if (!answer.isRipe()) return showScreenTip(kSpeedUpFailed, colors::kRed);

    // Unlike the other answers, an unknown field does not stop this one: the screen and the tip
    // still follow.
    if (MSG_FARM_DB* field = findIn(m_ownFields, uint16_t{answer.fieldId})) {
        field->secondsToRipe = 0;
        field->stealable = 0;
    }
    if (FarmMain* screen = farmScreen()) screen->RefreshCropSpeedUp(answer.fieldId);
    showScreenTip(kSpeedUpDone);
}

void CFarmManager::RestFarmVisitInfo(const MSG_RESP_FARM_VISIT_INFO& answer) {
    endWait();
    m_friendFields = byFieldId(answer.fields());
    // The map has been replaced by now, so a friend without a farm also clears the fields of the
    // friend visited before.
    if (m_friendFields.empty()) return showMessage(kFriendHasNoFarm);

    if (FarmMain* screen = farmScreen()) screen->RefreshFarmInterFace(answer);
}

void CFarmManager::RestFarmVisitSteal(const MSG_RESP_FARM_VISIT_STEAL& answer) {
    endWait();
    MSG_FARM_DB* field = findIn(m_friendFields, uint16_t{answer.fieldId});
    if (!field) return;

    // The field is changed in place, and the friend's farm is not asked for again.
    field->stealable = 0;
    showRisingText(formatString("%s%d", textOf(texts::kObtainedTitle), int32_t{answer.amount}),
                   colors::kGreen);
    if (FarmMain* screen = farmScreen()) screen->RefreshFiledSteal(answer);
}

void CFarmManager::RestAddFarmFiled() {
    RequestFarmInfo();
}

void CFarmManager::RestFarmFiledUpGrade(uint16_t fieldId) {
    MSG_FARM_DB* field = findIn(m_ownFields, fieldId);
    if (!field) return;

    // The new level is counted up here, not read from an answer; an unknown field is ignored.
    ++field->level;
    if (FarmMain* screen = farmScreen()) screen->RefreshFiledUpGrade(fieldId);
}
