#include "data/player/CPlayer.h"
#include "net/NetWorker.h"
#include "net/protocol/LoginDataRecords.h"

void NetWorker::_msg_Function_Myster_Shop_Info(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Myster_Shop_Buy(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespUpdateItem(MessageView message) {
    const MSG_ITEM_DB item = decode<MSG_RESP_UPDATE_ITEM>(message).item;
    player().setItemNums(item.id, item.count, false);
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
