/*
 * Lists the player's mails as table rows keyed by mail id, and opens a tapped one in the CReadMail
 * pop-up. sortedMails gives the order; rebuild makes all rows anew from it, while _updateIdx just
 * rearranges those that exist. The session's mailListChanged flag decides between the two and is
 * cleared as it is read. m_unreadMarks ties a mail id to the mark on its row, and clearUnreadMark
 * keeps that map, the session's unread count and the home page in step.
 */
#include "home/mail/CMailMain.h"

#include "data/player/CPlayer.h"
#include "framework/CGameManager.h"
#include "framework/util/TextUtil.h"
#include "framework/util/TimeUtil.h"
#include "home/CMainMenu.h"
#include "home/CTeamDisplay.h"
#include "home/DescribeAge.h"
#include "home/mail/CReadMail.h"
#include "net/Requests.h"
#include "net/protocol/MailRecords.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kFootnote{40881};
constexpr TextId kMailboxEmpty{40207};
constexpr TextId kNoAttachment{40616};

constexpr Vec2 kLayersAt{320, 500};
constexpr Rgb kAgeColor{255, 198, 0};
constexpr Rgb kNoticeColor{250, 215, 0};
constexpr std::string_view kHeroPicture = "battleIcon_2.png";
constexpr std::string_view kParcelPicture = "battleIcon_3.png";
constexpr int kEffectZ = 9999;
constexpr float kUnreadBadgeSize = 22;

// The pointers lead into the player's mailbox, so use them before any mail is removed from it.
// Mails in a state beyond Collected are left out.
std::vector<const MSG_MAIL_DB*> sortedMails() {
    std::vector<const MSG_MAIL_DB*> mails;
    for (const auto& [id, mail] : player().mailbox().mails) {
        if (mail.state <= MailState::Collected) mails.push_back(&mail);
    }
    // Sorts by state, then by newest. Of two mails in the same state sent at 100 and 200, the keys
    // are -100 and -200, so the later one comes first. Equal keys keep the mailbox's order.
    std::ranges::stable_sort(
        mails, {}, [](const MSG_MAIL_DB* mail) { return std::pair(mail->state, -int64_t{mail->sendTime}); });
    return mails;
}

/// The picture of a kind of reward written as text; empty for one that is not known.
std::string_view pictureOfKind(std::string_view kind) {
    // Just the single characters '1' to '8' are taken; "10" or an empty field gives no picture.
    if (kind.size() != 1 || kind[0] < '1' || kind[0] > '8') return {};
    const auto type = static_cast<RewardType>(kind[0] - '0');
    if (type == RewardType::Hero) return kHeroPicture;
    if (type == RewardType::Item) return kParcelPicture;
    return currencyPicture(type);
}

/// The list reads the attachments for itself, field by field: a slot for each pair of fields of the first
/// entry, which shows its kind while it is the only entry, and a parcel when more follow. A trailing "#"
/// makes such a further entry, an empty one.
void addAttachmentSlots(Node* row, const MSG_MAIL_DB& mail) {
    constexpr Vec2 kFirstSlot{60, 70};
    constexpr float kSlotStep = 62;
    constexpr Vec2 kMiddle{53, 54};
    std::vector<std::string> entries;
    if (GetSubStr(mail.attachments.view(), '#', entries) == 0) {
        addLabel(addPicture(row, "ActiveAwardItemBG.png", kFirstSlot), FontStyle::Text25, kNoAttachment,
                 kMiddle);
        return;
    }
    std::vector<std::string> fields;
    GetSubStr(entries.front(), ',', fields);
    // Fields go in pairs, the first of each being the kind. With "1,5,2,10" there are two slots,
    // at x 60 and 122, which read the fields "1" and "2". An odd field at the end gets no slot.
    for (size_t slot = 0; slot < fields.size() / 2; ++slot) {
        const Vec2 at = kFirstSlot + Vec2{kSlotStep * static_cast<float>(slot), 0};
        Sprite* ground = addPicture(row, "ActiveAwardItemBG.png", at);
        const std::string_view picture =
            entries.size() > 1 ? kParcelPicture : pictureOfKind(fields[2 * slot]);
        // An unknown kind still leaves its empty ground in the row.
        if (picture.empty()) continue;
        addPicture(ground, "HeroFrame_lucency.png", kMiddle, {.scale = 0.9});
        addPicture(row, picture, at, {.scale = 1.3});
    }
}

Sprite* addUnreadMark(Node* row) {
    Sprite* mark = addPicture(row, "icon_new.png", {60, 60}, {.z = 1});
    // Both loops last 1.1 seconds, 0.1 + 1 here and 0.1 + 0.8 + 0.2 below, so the swelling and the
    // fading stay in step.
    mark->run(act::forever(act::sequence(act::scaleTo(0.1f, 1.4f), act::scaleTo(1, 1))));
    mark->run(act::forever(act::sequence(act::fadeTo(0.1f, 255), act::delay(0.8f), act::fadeTo(0.2f, 150))));
    return mark;
}

}  // namespace

bool CMailMain::init() {
    logInfo("CMailMain::init");
    if (!MenuScreen::init()) return false;

    Layer* top = addCenterLayer(this, kPinTop, kLayersAt);
    Layer* list = addCenterLayer(this, kPinBottom, kLayersAt);
    m_table = addList(list, {0, 150},
                      {.cell = {640, 120}, .snaps = false, .view = {640, 576 + GetAdaptiveAddHeight()}});
    addPicture(list, "Figure_Down.png", {320, 140});
    addLabel(addPicture(list, "FriendsBase_BG.png", {320, 137}), FontStyle::Text26, kFootnote, {320, 15});
    addBackButton(this, [this] { OnBackBtnClicked(); });

    // Shown while no mail is listed, which an empty mailbox needs.
    m_emptyNotice =
        addLabel(top, FontStyle::Text26, kMailboxEmpty, {320, 500}, {.color = kNoticeColor, .hidden = true});
    // The count is kept, but never brought into sight: each new mail carries its own mark, and the place lies
    // under the title's ribbon.
    m_unreadBadge = addBadge(addGroup(top, {}, {.hidden = true}), {179, 801}, {}, FontStyle::Text18);
    // 22 points square, and 33 wide for two digits.
    m_unreadBadge->fitPicture(kUnreadBadgeSize, {2, 0});
    // The widening is a factor of the badge's size: 33 / 22 is 1.5.
    m_unreadBadge->widenForLongCounts(33 / kUnreadBadgeSize);
    refreshMailTipInfo(gameManager().session().unreadMails);
    return true;
}

void CMailMain::setUpdate(bool show, unsigned arg) {
    MenuScreen::setUpdate(show, arg);
    if (!show) return;
    // Reading the flag also clears it, so a new list is built once, here or in showNewList,
    // whichever runs first.
    std::exchange(gameManager().session().mailListChanged, false) ? rebuild() : _updateIdx();
}

void CMailMain::showNewList() {
    if (std::exchange(gameManager().session().mailListChanged, false)) rebuild();
}

void CMailMain::rebuild() {
    m_table->updateContent({});
    // These point at sprites inside the rows just dropped, so they must go with them.
    m_unreadMarks.clear();
    for (const MSG_MAIL_DB* mail : sortedMails()) addMail(*mail);
    m_emptyNotice->setVisible(m_table->getCellCount() == 0);
    refreshMailTipInfo(gameManager().session().unreadMails);
}

// Only the order of the rows that exist: the first pages of a new list may be in the mailbox already.
void CMailMain::_updateIdx() {
    CJXTableView::Keys keys;
    for (const MSG_MAIL_DB* mail : sortedMails()) {
        if (m_table->getCellContent(mail->id)) keys.push_back(int64_t{mail->id});
    }
    // If a row's mail has left the mailbox, there are fewer keys than rows, and the old order
    // stays rather than dropping that row.
    if (std::ssize(keys) == m_table->getCellCount()) m_table->updateContent(keys);
}

void CMailMain::addMail(const MSG_MAIL_DB& mail) {
    const int64_t id = mail.id;
    // When the table refuses the id, there is no new row to fill.
    if (!m_table->push_back(id)) return;

    Node* row = addGroup(m_table->getCellContent(id), {25, -5});
    // The handler keeps the id, not the mail, and looks the mail up again at the tap, when it may
    // have been deleted.
    addButton(row, "btn_7.png", {295, 70},
              {.inList = true, .onClick = [this, id] { OnBgBtnClick(id); }, .touchRange = {0.8, 1}});
    if (mail.state == MailState::New) m_unreadMarks[id] = addUnreadMark(row);
    addLabel(row, FontStyle::Text22, describeAge(GetCurTime() - mail.sendTime), {600, 100},
             {.box = {250, 25}, .color = kAgeColor});
    addPicture(row, "new_ui/systemMail_Font.png", {190, 92});
    addPicture(row, "MailTitlePlate.png", {277, 52});
    addLabel(row, FontStyle::Outline18, mail.title.str(), {277, 15},
             {.box = {270, 100}, .color = colors::kBlack, .valign = VAlign::Top});
    // A collected mail shows no slots at all, not even the one that says there is no attachment.
    if (mail.state != MailState::Collected) addAttachmentSlots(row, mail);
}

void CMailMain::OnBgBtnClick(int64_t mailId) {
    MSG_MAIL_DB* mail = player().GetMailDB(mailId);
    if (!mail) return;
    // The pop-up must have its mail before it is shown.
    if (auto* reader = popup<CReadMail>()) reader->setMailInfo(*mail);
    popups().show(PopupKind::ReadMail);

    // The mark tells whether the mail is still unread, so opening it a second time sends no
    // further request.
    if (!clearUnreadMark(mailId)) return;
    send(MSG_REQUEST_MAIL_READ{{}, mailId});
    // The row stays where it is for now; the new state counts the next time the mails are sorted.
    mail->state = MailState::Read;
}

bool CMailMain::clearUnreadMark(int64_t mailId) {
    // Takes the entry out of the map and hands over the sprite in one step, so no pointer to a
    // removed mark is left behind.
    const auto mark = m_unreadMarks.extract(mailId);
    if (!mark) return false;
    mark.mapped()->removeFromParent();

    int32_t& unread = gameManager().session().unreadMails;
    // The count is kept apart from the marks, so it is held at 0 should there be more marks than
    // it counts.
    unread = std::max(0, unread - 1);
    refreshMailTipInfo(unread);
    if (auto* home = existingScreen<CTeamDisplay>()) home->setMailTipShow();
    return true;
}

void CMailMain::refreshMailTipInfo(int32_t unread) {
    m_unreadBadge->setCount(unread);
}

// Static, as the reading pop-up calls it and the list screen need not exist. The row goes last and
// is found by id alone, since the mail has already left the model.
void CMailMain::deleteMail(int64_t mailId) {
    send(MSG_REQUEST_MAIL_DELETE{{}, mailId});
    player().DelMailDBs(mailId);
    if (auto* list = existingScreen<CMailMain>()) list->delMail(mailId);
}

void CMailMain::delMail(int64_t mailId) {
    // Comes before the row is deleted, because the mark is a child of that row. It also lowers the
    // unread count when a mail is deleted unread.
    clearUnreadMark(mailId);
    m_table->deleteContent(mailId);
    m_emptyNotice->setVisible(m_table->getCellCount() == 0);
}

void CMailMain::JudgeRefresh(const MSG_RESP_MAIL_MAXINDEX& answer) {
    // The newest mail counts as seen once a list has come, not when the list is asked for.
    Mailbox& box = player().mailbox();
    // With 40 as the newest seen, an answer of 40 stops here, while 42 requests the list. newestId
    // is not raised here, so the next such answer asks again until a list has come.
    if (answer.newestId <= box.newestId) return;
    // The larger value is kept, so a late answer with a lower id cannot set askedFor back.
    box.askedFor = std::max(box.askedFor, int64_t{answer.newestId});
    send(MSG_REQUEST_MAIL_DATA{});
}

void CMailMain::_ReceiveEffect() {
    // The spark belongs to the main menu, not to this screen, and both ends of its flight are
    // converted with toLocal. It takes one second to reach the gold counter.
    ParticleEmitter* spark =
        addParticles(mainMenu(), "Particle/ReceiveEffect.plist", toLocal({100, 100}), {.z = kEffectZ});
    spark->setAutoRemove(true);
    spark->run(act::moveTo(1, toLocal(mainMenu()->getCurrencyPos(CurrencyKind::Gold))));
}
