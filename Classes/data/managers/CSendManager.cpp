/*
 * Reports a combo to the server as an achievement update when it beats the player's recorded best.
 */
#include "data/managers/CSendManager.h"

#include "data/player/CPlayer.h"
#include "data/tables/rows/Codes.h"
#include "engine/services/Log.h"
#include "net/Requests.h"

bool CSendManager::init() {
    engine::logInfo("CSendManager::init");
    return true;
}

bool CSendManager::SendToServer(E_Send_Type type, int32_t value) {
    // The comparison is strict: with a best of 50, a combo of 50 sends nothing and 51 is sent.
    if (type == E_Send_Type::Combo && player().getAchieveValue(AchievementValue::BestCombo) < value) {
        send(MSG_REQUEST_ACHIEVEMENT_UPDATE{{}, {.id = codeOf(AchievementValue::BestCombo), .value = value}});
    }
    return true;
}
