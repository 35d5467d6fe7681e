// The farm.

#include "data/managers/CFarmManager.h"
#include "framework/overlay/WaitId.h"
#include "net/NetWorker.h"
#include "net/Requests.h"
#include "net/protocol/FarmRecords.h"

// No screen adds or upgrades a field. Their answers only end the wait that the requests began.
void NetWorker::_msg_Function_Resp_FarmAddFiled(MessageView) {
    endWait();
}

void NetWorker::_msg_Function_Resp_FarmFiledUpGrade(MessageView) {
    endWait();
}

// Decodes the record and leaves the rest to CFarmManager. Unlike the two handlers above, it does
// not end a wait itself, and the same holds for the handlers below.
void NetWorker::_msg_Function_Resp_FarmInfo(MessageView message) {
    CFarmManager::Instance()->RestFarmInfo(decode<MSG_RESP_FARM_INFO>(message));
}

void NetWorker::_msg_Function_Resp_FarmSow(MessageView message) {
    CFarmManager::Instance()->RestFarmSow(decode<MSG_RESP_FARM_FIELD_SOW>(message));
}

void NetWorker::_msg_Function_Resp_FarmFiledHarvest(MessageView message) {
    CFarmManager::Instance()->RestFarmFiledHarvest(decode<MSG_RESP_FARM_FIELD_HARVEST>(message));
}

void NetWorker::_msg_Function_Resp_FarmFiledLVLInfo(MessageView message) {
    CFarmManager::Instance()->RestFarmLVLInfo(decode<MSG_RESP_FARM_FIELD_LVL_INFO>(message));
}

// Settles the request for the same crop rather than simply the oldest. If crops 3 and 5 were asked
// for in that order and the answer for 5 comes first, the request for 3 stays open.
void NetWorker::_msg_Function_Resp_FarmCropsInfo(MessageView message) {
    const auto answer = decode<MSG_RESP_FARM_CROP_INFO>(message);
    // Called for its effect on the pending requests; the request it returns is not needed, since
    // the answer names its crop.
    answered<MSG_REQUEST_FARM_CROP_INFO>([&](const auto& asked) { return asked.cropId == answer.cropId; });
    CFarmManager::Instance()->RestFarmCropInfo(answer);
}

void NetWorker::_msg_Function_Resp_FarmCropSpeedUp(MessageView message) {
    CFarmManager::Instance()->RestCropSpeedUp(decode<MSG_RESP_FARM_CROP_SPEEDUP>(message));
}

void NetWorker::_msg_Function_Resp_FarmVisitInfo(MessageView message) {
    CFarmManager::Instance()->RestFarmVisitInfo(decode<MSG_RESP_FARM_VISIT_INFO>(message));
}

void NetWorker::_msg_Function_Resp_FarmVisitSteal(MessageView message) {
    CFarmManager::Instance()->RestFarmVisitSteal(decode<MSG_RESP_FARM_VISIT_STEAL>(message));
}
