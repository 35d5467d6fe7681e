#pragma once

#include <string>
#include <string_view>
#include <vector>

// A marquee notice is plain text in which "{2:Dragon}" stands for the word in colour 2.

struct MSG_RESP_SEND_NOTICE;

enum class NoticeColor : int {
    White = 0,
    Green = 1,
    Red = 2,
    Blue = 3,
    Yellow = 4,
    Pink = 5,
    Purple = 6,
    Grey = 7,
    Gold = 8,
};

/// A stretch of a notice in one colour.
struct T_RunNotice_Content {
    NoticeColor color = NoticeColor::White;  ///< as written, so it may be no colour at all
    std::string text;

    bool operator==(const T_RunNotice_Content&) const = default;
};

/// The marked-up text of a server's notice; empty when there is nothing to show.
std::string noticeTextOf(const MSG_RESP_SEND_NOTICE& notice);

/// Braces without a colour give an empty stretch, and what follows a second ':' in them is dropped.
std::vector<T_RunNotice_Content> _parse_Notice(std::string_view text);
