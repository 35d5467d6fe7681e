#pragma once

#include <set>

#include "data/tables/rows/Reward.h"
#include "ui/KitFwd.h"
#include "ui/frames/CBigCenterFrame.h"
#include "ui/popups/PopupKind.h"

class RewardSlot;
struct MSG_MAIL_DB;
struct MSG_RESP_MAIL_RECEIVE;

/// One mail with its attachments. Receiving them deletes the mail; one without any can be deleted directly.
class CReadMail : public Creatable<CReadMail, CBigCenterFrame> {
public:
    static constexpr PopupKind kKind = PopupKind::ReadMail;

    bool init() override;

    /// Before the pop-up is shown.
    void setMailInfo(const MSG_MAIL_DB& mail);
    /// Whether there is anything to receive.
    bool IsReceive() const { return !m_attachments.empty(); }
    void respMailReceive(const MSG_RESP_MAIL_RECEIVE& answer);

private:
    static constexpr size_t kSlots = 7;

    void _RewardVisible(bool show, size_t slot);
    void takeAttachments();
    void OnReceiveBtnClick();
    void OnDelBtnClick();

    int64_t m_mailId = 0;
    std::vector<T_Reward> m_attachments;  ///< still to be received
    std::set<int64_t> m_receivedMails;    ///< the list's copy of a mail does not learn of it

    OutlineLabel* m_body = nullptr;
    CJXLabelFont* m_attachmentsCaption = nullptr;
    std::array<RewardSlot*, kSlots> m_slots{};
    CJXButton* m_receiveButton = nullptr;
    CJXButton* m_deleteButton = nullptr;
};
