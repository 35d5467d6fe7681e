/*
 * Keeps the game's pop-ups in an array indexed by kind and routes requests to open, close or query
 * them. A catalogue row says how to make a pop-up, where to draw it and how it answers the back
 * key; make() turns the row into a hidden child, and show() and hide() then pass setShow on to it.
 * A kind that was not made is an empty slot, so requests for it fall through.
 */
#include "ui/popups/CTipLayerCenter.h"

#include "data/player/CPlayer.h"
#include "data/tables/rows/Codes.h"
#include "framework/CGameManager.h"
#include "framework/firstrun/CCartoon.h"
#include "home/CMainMenu.h"
#include "home/CTeamDisplay.h"
#include "shop/gifts/CMonthSignIn.h"
#include "ui/dialogs/CCommonTip.h"
#include "ui/dialogs/CGameNotice.h"
#include "ui/dialogs/ItemResume.h"
#include "ui/guide/CGuide.h"
#include "ui/guide/GuideIds.h"
#include "ui/popups/PopupCatalogue.h"

namespace {

constexpr int kItemResumeZ = 2;

// Null in the battle test or when no guide was made; the tutorial methods go through here, so both
// cases end quietly.
CGuide* activeGuide() {
    return gameManager().isBattleTest() ? nullptr : popup<CGuide>();
}

}  // namespace

// The pointer is dereferenced at once, so the game manager must already hold the host; popup<T>()
// relies on this too.
CTipLayerCenter& popups() {
    return *gameManager().getTipLayerCenter();
}

bool CTipLayerCenter::init() {
    logInfo("CTipLayerCenter::init");
    if (!CJXUpdateLayer::init()) return false;
    // These are kinds 40 to 42, above kLastLoadedPopup (39), so createContent would refuse them.
    for (PopupKind kind : {PopupKind::Notice, PopupKind::MessageBox, PopupKind::ConnectionFailure})
        make(kind);
    return true;
}

void CTipLayerCenter::createContent(PopupKind kind) {
    if (kind > kLastLoadedPopup) return;
    make(kind);
    // The summary bubble comes with kind 30, even when make() added nothing. Its z of 2 puts it
    // above the catalogue's highest, 1.
    if (kind == PopupKind::EvolutionResult && !m_itemResume) {
        m_itemResume = addChild(ItemResume::create(), kItemResumeZ);
        closeItemResum();
    }
}

void CTipLayerCenter::make(PopupKind kind) {
    const PopupEntry* entry = findPopupEntry(kind);
    // None has no row and ends here, as does a kind already made, so a repeated call adds no
    // second layer.
    if (!entry || find(kind)) return;
    if (entry->traits.isNeeded && !entry->traits.isNeeded()) return;

    CJXUpdateLayer* made = entry->create();
    if (!made) return;
    m_popups[codeOf(kind)] = made;
    made->setShow(false, 0);
    addChild(made, entry->traits.z, codeOf(kind));
}

void CTipLayerCenter::removeContent(PopupKind kind) {
    // The slot is emptied before the layer leaves its parent, so find() cannot return a removed
    // pop-up.
    if (find(kind)) std::exchange(m_popups[codeOf(kind)], nullptr)->removeFromParent();
}

CJXUpdateLayer* CTipLayerCenter::find(PopupKind kind) const {
    return codeOf(kind) < m_popups.size() ? m_popups[codeOf(kind)] : nullptr;
}

void CTipLayerCenter::show(PopupKind kind, unsigned arg) {
    if (CJXUpdateLayer* found = find(kind)) found->setShow(true, arg);
}

void CTipLayerCenter::hide(PopupKind kind) {
    if (CJXUpdateLayer* found = find(kind)) found->setShow(false, 0);
}

bool CTipLayerCenter::isShown(PopupKind kind) const {
    const CJXUpdateLayer* found = find(kind);
    return found && found->isVisible();
}

PopupKind CTipLayerCenter::isSecShow() const {
    // The rows rise by kind, so the first open one is the lowest: with Recharge (11) and
    // MessageBox (41) open, this gives Recharge.
    for (const PopupEntry& entry : popupCatalogue()) {
        if (isShown(entry.kind)) return entry.kind;
    }
    return PopupKind::None;
}

void CTipLayerCenter::closeAllTip() {
    for (PopupKind kind : popupsClosedTogether()) hide(kind);
}

// Recharge in front has no onBack, so closeAllTip hides it and an open MessageBox together.
// ConnectionFailure has none either, but closeAllTip leaves it out: it stays open and the key
// still counts as used.
bool CTipLayerCenter::onBackKey() {
    const PopupEntry* front = findPopupEntry(isSecShow());
    if (!front) return false;
    if (front->traits.onBack) {
        front->traits.onBack(*find(front->kind));
    } else {
        closeAllTip();
    }
    return true;
}

void CTipLayerCenter::openCommonTip(const std::string& text, const std::string& title, TipType type) {
    // The notice is dropped, not kept for later; other types open even during the tutorial.
    if (type == TipType::Notice && isShown(PopupKind::Guide)) return;
    if (auto* box = popup<CCommonTip>()) box->setCommonTip(text, title, type);
    show(PopupKind::MessageBox);
}

void CTipLayerCenter::openNotice(const std::string& text, NoticeKind kind) {
    if (auto* notice = popup<CGameNotice>()) notice->openNotice(text, kind);
}

void CTipLayerCenter::openConnectFail(ConnectFailReason reason) {
    show(PopupKind::ConnectionFailure, codeOf(reason));
}

void CTipLayerCenter::openCartoon(CartoonKind kind) {
    if (auto* cartoon = popup<CCartoon>()) cartoon->showCartoon(kind);
}

void CTipLayerCenter::openShare(ShareKind kind) {
    show(PopupKind::Share, codeOf(kind));
}

void CTipLayerCenter::checkPlayerName() {
    if (!player().getName().empty()) return;
    show(PopupKind::NameEntry);
    openGuide(kNameEntryGuide);
}

void CTipLayerCenter::checkMonthSign() {
    if (auto* signIn = popup<CMonthSignIn>()) {
        signIn->checkMonthSign();
    } else if (auto* home = existingScreen<CTeamDisplay>()) {
        home->checkSign();
    }
}

void CTipLayerCenter::openItemResume(SummaryKind kind, uint16_t id, Vec2 position) {
    if (!m_itemResume) return;
    m_itemResume->setResumeFrame(kind, id, position);
    m_itemResume->setShow(true, 0);
}

void CTipLayerCenter::closeItemResum() {
    if (m_itemResume) m_itemResume->setShow(false, 0);
}

void CTipLayerCenter::openGuide(int guideId) {
    CGuide* guide = activeGuide();
    if (guide && !guide->isGuideFinished(guideId)) guide->startGuide(guideId);
}

void CTipLayerCenter::noticeGuideContinue() {
    CGuide* guide = activeGuide();
    // Either state will do: a guide that is hidden but still running turns its page too.
    if (guide && (guide->isVisible() || guide->isRunning())) guide->nextPage();
}

void CTipLayerCenter::pauseGuide() {
    if (CGuide* guide = activeGuide()) guide->setShow(false, 0);
}

void CTipLayerCenter::finishGuide(int guideId, bool report) {
    if (CGuide* guide = activeGuide()) guide->requGuideFinished(guideId, report);
}
