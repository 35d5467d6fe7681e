#include "shop/tasks/CTask.h"

bool CTask::init() {
    return false;  // TODO
}

void CTask::refreshDailyTaskInfo() {
    // TODO
}

void CTask::refreshDailyTaskPrg(uint16_t, uint32_t) {
    // TODO
}

void CTask::refreshDailyTaskGetInfo(uint16_t) {
    // TODO
}

void CTask::refreshThreadTaskVal(uint16_t, uint32_t) {
    // TODO
}

void CTask::refreshCurThreadTaskInfo(uint16_t) {
    // TODO
}

void CTask::finishedTaskSoon() {
    // TODO
}
