/*
 * Shows the offered aids as rows and enters the battle as soon as one is picked.
 * refreshReinforementInfo rebuilds the rows, together with a map from user id to list key, which
 * delReinInfo uses to take out a single row. Picking an aid, or going alone, first sets the aid
 * state in CReadyInfo and then calls OnFighterBtnClicked; the order matters because the send reads
 * that state.
 */
#include "adventure/entry/CReinSel.h"

#include "adventure/entry/AidRow.h"
#include "adventure/entry/CReadyInfo.h"
#include "adventure/entry/EntryCheck.h"
#include "data/player/CPlayer.h"
#include "home/CMainMenu.h"
#include "ui/Kit.h"
#include "ui/guide/GuideIds.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kNobodyOnOffer{40582};
constexpr TextId kFightAlone{40434};
constexpr TextId kRefreshTitle{40664};
constexpr TextId kOfferRefresh{40665};  // %d: the price

/// What the offer quotes, whatever the configuration says.
constexpr int kQuotedRefreshPrice = 5000;
constexpr size_t kMostRows = 10;

}  // namespace

bool CReinSel::init() {
    logInfo("CReinSel::init");
    if (!MenuScreen::init()) return false;

    Layer* head = addCenterLayer(this, kPinTop);
    addPicture(head, "btn_21.png", {320, 783}, {.scale = {1.5f, 1}});
    addPicture(head, "new_ui/Reinsel_title_1.png", {320, 783});
    addBackButton(head, [this] { OnBackBtnClicked(); });
    // Unlike the other buttons here, the refresh plays no click: it only opens its offer.
    addButton(head, "btn_Refresh.png", {583, 800},
              {.onClick = [this] { OnRefreshClicked(); }, .silent = true});

    Layer* body = addCenterLayer(this, kPinBottom);
    m_list = addList(body, {15, 165},
                     {.baseLine = true, .cell = {640, 120}, .view = {640, 570 + GetAdaptiveAddHeight()}});
    m_nobodyOnOffer = addGroup(body);
    addLabel(m_nobodyOnOffer, FontStyle::Text25, kNobodyOnOffer, {320, 500});
    addButton(m_nobodyOnOffer, "new_ui/btn_5.png", {320, 400},
              {.caption = kFightAlone,
               .captionAt = {0, 2},
               .font = FontStyle::Text22,
               .onClick = [this] { onNoReinBtnClick(); },
               .silent = true});

    // Comes last, as it needs both the list and the group for an empty offer.
    refreshReinforementInfo();
    return true;
}

void CReinSel::setUpdate(bool show, unsigned) {
    if (!show) return;
    setShowAction(true);
    // delReinInfo can empty the map without touching this group, so its visibility is worked out
    // again on each show.
    m_nobodyOnOffer->setVisible(m_ReinInfos.empty());
    popups().openGuide(kAidChoiceGuide);
    // Asked after openGuide, so that a guide opened just now already blocks the list.
    m_list->setTouchEnabled(!popups().isShown(PopupKind::Guide));
}

void CReinSel::refreshReinforementInfo() {
    const std::map<int64_t, MSG_AID_DB>& offers = player().getAidInfos();
    auto offer = offers.begin();
    m_ReinInfos.clear();
    // Each call takes the next offer, so the callback must run once per row, in order, before
    // fillList returns. With 14 offers the first 10 in map order get rows; with 3, all of them do.
    fillList(m_list, std::min(offers.size(), kMostRows),
             [&](Node* cell, int key) { setReinInfo((offer++)->second, cell, key); });
    // The map is filled by setReinInfo during fillList, so this test has to follow it.
    m_nobodyOnOffer->setVisible(m_ReinInfos.empty());
}

void CReinSel::setReinInfo(const MSG_AID_DB& aid, Node* cell, int key) {
    m_ReinInfos[int64_t{aid.userId}] = key;
    // The handler keeps its own copy of the record, independent of the player's offers.
    addAidRow(cell, {305, 60}, aid, [this, aid] { OnPetFrameClicked(aid); })->setTag(key);
}

void CReinSel::delReinInfo(int64_t userId) {
    // extract removes the entry and yields its key in one step. A user who has no row gives an
    // empty handle, and nothing is deleted; the other entries keep their keys.
    if (const auto entry = m_ReinInfos.extract(userId)) m_list->deleteContent(entry.mapped());
}

// By value: the record's row goes as the battle is entered.
void CReinSel::OnPetFrameClicked(MSG_AID_DB aid) {
    popups().noticeGuideContinue();
    if (auto* entry = menuScreen<CReadyInfo>()) {
        entry->refreshReinInfo(aid);
        entry->OnFighterBtnClicked();
    }
}

void CReinSel::onNoReinBtnClick() {
    if (auto* entry = menuScreen<CReadyInfo>()) {
        // Clears the position left by an earlier choice, so that no aid goes into the request.
        entry->declineAid();
        entry->OnFighterBtnClicked();
    }
}

void CReinSel::OnRefreshClicked() {
    showMessage(formatText(kOfferRefresh, kQuotedRefreshPrice), TipType::RefreshAidList, kRefreshTitle);
}

void CReinSel::OnBackBtnClicked() {
    playClick();
    returnToStageChoice();
}
