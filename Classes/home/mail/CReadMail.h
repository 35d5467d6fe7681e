#pragma once

#include "data/tables/rows/Reward.h"
#include "ui/KitFwd.h"
#include "ui/frames/CBigCenterFrame.h"
#include "ui/popups/PopupKind.h"

class RewardSlot;
struct MSG_MAIL_DB;

/// One mail with its attachments. Receiving them deletes the mail; one without any can be deleted directly.
class CReadMail : public Creatable<CReadMail, CBigCenterFrame> {
public:
    static constexpr PopupKind kKind = PopupKind::ReadMail;

    bool init() override;

    /// Before the pop-up is shown.
    void setMailInfo(const MSG_MAIL_DB& mail);
    /// Whether there is anything to receive.
    bool IsReceive() const { return !m_attachments.empty(); }
    /// The mail has been received or deleted: the pop-up closes if it shows that one.
    void mailGone(int64_t mailId);

private:
    static constexpr size_t kSlots = 7;

    void _RewardVisible(bool show, size_t slot);
    void OnReceiveBtnClick();
    void OnDelBtnClick();

    int64_t m_mailId = 0;
    std::vector<T_Reward> m_attachments;  ///< still to be received

    OutlineLabel* m_body = nullptr;
    CJXLabelFont* m_attachmentsCaption = nullptr;
    std::array<RewardSlot*, kSlots> m_slots{};
    CJXButton* m_receiveButton = nullptr;
    CJXButton* m_deleteButton = nullptr;
};
