#include "net/NetWorker.h"

void NetWorker::_msg_Function_Myster_Shop_Info(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Myster_Shop_Buy(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespUpdateItem(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespObtainMoney(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespObtainMoneyInfo(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespShopBuy(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_UseItem(MessageView) {
    // TODO
}
