#include "net/NetWorker.h"

void NetWorker::_msg_Function_RespCashShopInfo(MessageView) {
    // TODO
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

void NetWorker::_msg_Function_VipInfo(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_VipInfoAll(MessageView) {
    // TODO
}
