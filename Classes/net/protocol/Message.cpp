#include "net/protocol/Message.h"

MSG_HEAD headOf(MessageView message) {
    if (message.size() < sizeof(MSG_HEAD)) return {};
    return decode<MessageRecord<MsgId::None>>(message).head;
}

bool isEnciphered(MsgId request) {
    switch (request) {
        case MsgId::RequestDeviceLogin:
        case MsgId::RequestLoginQz:
        case MsgId::RequestMidLoginQz:
        case MsgId::RequestEnterGame:
        case MsgId::RequestFirstInstall:
        case MsgId::RequestDailyRunInfo: return false;
        default: return true;
    }
}
