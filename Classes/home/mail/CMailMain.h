#pragma once

#include "home/MenuScreen.h"

struct MSG_RESP_MAIL_MAXINDEX;

/// The mail list.
class CMailMain : public Creatable<CMailMain, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::Mail;

    bool init() override;

    void JudgeRefresh(const MSG_RESP_MAIL_MAXINDEX& answer);
};
