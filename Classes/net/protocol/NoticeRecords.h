#pragma once

#include "net/protocol/Message.h"

/// What a notice's template is filled with, after the player's name. Other kinds show nothing.
enum class NoticeTemplate : uint8_t { NameOnly = 0, Numbers = 1, Hero = 3, Dungeon = 5 };

/// A notice for the marquee.
struct [[gnu::packed]] MSG_RESP_SEND_NOTICE : Response<MsgId::RespSendNotice> {
    FixedText<256> text;  // shown when there is no template
    uint8_t repeats = 0;  // 0 counts as 1
    uint16_t templateTextId = 0;
    NoticeTemplate templateKind{};
    uint16_t firstValue = 0;  // a number, a hero's base id or a dungeon id
    int32_t secondValue = 0;
    FixedText<64> playerName;
};
static_assert(sizeof(MSG_RESP_SEND_NOTICE) == 334);

/// Replaces the login notice.
struct [[gnu::packed]] MSG_RESP_ANNOUNCEMENT : Response<MsgId::RespAnnouncement> {
    FixedText<kMaxMessageSize - sizeof(MSG_HEAD)> text;
};
