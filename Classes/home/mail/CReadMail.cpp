#include "home/mail/CReadMail.h"

#include "data/player/CPlayer.h"
#include "data/tables/rows/Attachments.h"
#include "home/CMainMenu.h"
#include "home/mail/CMailMain.h"
#include "net/Requests.h"
#include "net/protocol/MailRecords.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kAttachments{40372};
constexpr TextId kDelete{40370};
constexpr float kBodyFontSize = 22;

// A backslash is a line break, and takes a following 'n' with it.
std::string withLineBreaks(std::string_view body) {
    std::string text;
    char previous = '\0';
    for (const char character : body) {
        if (character != 'n' || previous != '\\') text += character == '\\' ? '\n' : character;
        previous = character;
    }
    return text;
}

// Five slots fill a row 120 apart. The sixth and seventh stand in a second row under the first and the
// last, either side of the buttons, as the screen is no wider.
Vec2 slotPlace(size_t slot) {
    constexpr size_t kRow = 5;
    if (slot < kRow) return {90 + 120 * static_cast<float>(slot), 340};
    return {90 + 480 * static_cast<float>(slot - kRow), 215};
}

}  // namespace

bool CReadMail::init() {
    if (!CBigCenterFrame::init(/*withCloseButton=*/true)) return false;

    // The paper of the notice, its two halves meeting in the middle.
    addPicture(m_centerLayer, "new_ui/NoticeShading.png", {320, 750});
    addPicture(m_centerLayer, "new_ui/NoticeShading.png", {320, 450}, {.rotation = 180});
    // Plain black text, without the shadow of the outline styles. It begins 25 points below the paper's top
    // edge at 750.
    m_body =
        addNode(m_centerLayer,
                OutlineLabel::create("", kOutlineTypeface, kBodyFontSize, Size{484, 280}, HAlign::Center),
                {330, 585});
    m_body->setColor(colors::kBlack);
    m_attachmentsCaption = addLabel(m_centerLayer, FontStyle::Text22, kAttachments, {100, 410});
    for (size_t slot = 0; slot < kSlots; ++slot) {
        // The amount ends 15 right of the slot's centre and 30 below it; in the frame, which is drawn smaller
        // here, a five-digit amount shrinks a little to stay clear of its left edge.
        m_slots[slot] = addRewardSlot(m_centerLayer, slotPlace(slot),
                                      {.amountAt = {15, -30},
                                       .amountWidth = 60,
                                       .frame = {.scale = 0.9, .heroQuality = true},
                                       .nameAt = {0, -52}});
    }
    // Deleting makes no click; receiving does.
    m_deleteButton = addButton(
        m_centerLayer, "new_ui/btn_5.png", {320, 230},
        {.caption = kDelete, .captionAt = {2, 0}, .onClick = [this] { OnDelBtnClick(); }, .silent = true});
    m_receiveButton = addButton(m_centerLayer, "new_ui/btn_19.png", {320, 230},
                                {.caption = texts::kClaim, .onClick = [this] { OnReceiveBtnClick(); }});
    return true;
}

void CReadMail::setMailInfo(const MSG_MAIL_DB& mail) {
    m_mailId = mail.id;
    setTitle(mail.title.str());
    m_body->setString(withLineBreaks(mail.text.view()));

    const bool received = mail.state == MailState::Collected;
    m_attachments = parseAttachments(received ? "" : mail.attachments.view());
    for (size_t slot = 0; slot < kSlots; ++slot) {
        if (slot < m_attachments.size()) m_slots[slot]->show(m_attachments[slot]);
        _RewardVisible(slot < m_attachments.size(), slot);
    }
    m_receiveButton->setVisible(IsReceive());
    m_deleteButton->setVisible(!IsReceive());
}

void CReadMail::_RewardVisible(bool show, size_t slot) {
    m_slots[slot]->setVisible(show);
    if (slot == 0) m_attachmentsCaption->setVisible(show);
}

void CReadMail::OnReceiveBtnClick() {
    if (!IsReceive() || !player().isHeroGridsEnough(heroSlotsFor(m_attachments))) return;
    sendAlone(MSG_REQUEST_MAIL_RECEIVE{{}, m_mailId});
}

void CReadMail::mailGone(int64_t mailId) {
    if (mailId == m_mailId) setShow(false, 0);
}

void CReadMail::OnDelBtnClick() {
    CMailMain::deleteMail(m_mailId);
    setShow(false, 0);
}
