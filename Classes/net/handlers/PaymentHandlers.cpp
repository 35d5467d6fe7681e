#include "data/managers/CVipManager.h"
#include "data/managers/StoreManager.h"
#include "net/NetWorker.h"

void NetWorker::_msg_Function_RespCashShopInfo(MessageView message) {
    StoreManager::Instance()->AddGoodsInfo(decode<MSG_RESP_CASHSHOP_INFO>(message));
}

void NetWorker::_msg_Function_RespPay(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_Order_Id(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_Csa_Token(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_DelClientOrder(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_VipInfo(MessageView message) {
    CVipManager::Instance()->RespVipInfo(decode<MSG_RESP_VIP_INFO>(message));
}

void NetWorker::_msg_Function_VipInfoAll(MessageView message) {
    CVipManager::Instance()->RespVipInfoAll(decode<MSG_RESP_VIP_INFO_ALL>(message));
}
