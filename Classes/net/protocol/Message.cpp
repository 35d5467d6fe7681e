#include "net/protocol/Message.h"

#include <cstring>

MSG_HEAD headOf(MessageView message) {
    if (message.size() < sizeof(MSG_HEAD)) return {};
    return decode<MessageRecord<MsgId::None>>(message).head;
}

void writeHead(std::span<uint8_t> message, MSG_HEAD head) {
    if (message.size() < sizeof head) return;
    std::memcpy(message.data(), &head, sizeof head);
}

MessageBytes framed(MsgId id, MessageBytes body) {
    body.insert(body.begin(), sizeof(MSG_HEAD), 0);
    writeHead(body, {static_cast<uint16_t>(body.size()), id});
    return body;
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
