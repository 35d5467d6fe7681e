#pragma once

#include "net/protocol/Message.h"

namespace net {

/// One received message.
class CMsg {
public:
    /// Copies a whole message; false when its header gives another length, or id 0.
    bool Create(MessageView message) {
        const MSG_HEAD head = headOf(message);
        if (head.length != message.size() || head.id == MsgId::None) return false;
        m_bytes.assign(message.begin(), message.end());
        return true;
    }

    /// Whether the message has an id and a body.
    bool IsValid() const { return m_bytes.size() > sizeof(MSG_HEAD); }

    MsgId id() const { return headOf(m_bytes).id; }
    MessageView bytes() const { return m_bytes; }

private:
    MessageBytes m_bytes;
};

}  // namespace net
