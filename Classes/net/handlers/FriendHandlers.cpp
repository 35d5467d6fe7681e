/*
 * Turns each friend message into a typed record and hands it to CFriendsManager, which does the
 * rest. The two update pushes are passed on as a change and a user id, the other answers as whole
 * records. No handler here settles a request or ends a wait itself.
 */
#include "data/managers/CFriendsManager.h"
#include "net/NetWorker.h"

void NetWorker::_msg_Function_RespUpdateWait(MessageView message) {
    const auto push = decode<MSG_RESP_FRIEND_UPDATE_WAIT>(message);
    friendsManager().RespFriendsWaitUserID(push.change, push.userId);
}

void NetWorker::_msg_Function_RespUpdate(MessageView message) {
    const auto push = decode<MSG_RESP_FRIEND_UPDATE>(message);
    friendsManager().RespFriendsUserID(push.change, push.userId);
}

// Goes through the class itself, not through the friendsManager() instance that the other handlers
// use.
void NetWorker::_msg_Function_RespFriendAdd(MessageView message) {
    CFriendsManager::RespFriendsApply(decode<MSG_RESP_FRIEND_ADD>(message));
}

void NetWorker::_msg_Function_RespFriendGift(MessageView message) {
    friendsManager().RespGiving(decode<MSG_RESP_FRIEND_GIFT>(message));
}

void NetWorker::_msg_Function_RespPlayerFriendReceiveGift(MessageView message) {
    friendsManager().RespReceiveGift(decode<MSG_RESP_FRIEND_RECEIVE_GIFT>(message));
}

void NetWorker::_msg_Function_RespPlayerFriendReceiveAllGift(MessageView message) {
    friendsManager().RespReceiveAllGift(decode<MSG_RESP_FRIEND_RECEIVE_ALL_GIFT>(message));
}
