/*
 * Lists the elite dungeons up to the first locked one and handles entering them, viewing their
 * drops and buying attempts. Each time the tab is shown, the attempts label is renewed, but the
 * rows are rebuilt only if the reached dungeons differ from those in m_listed. Play counts,
 * purchases and scores are read from the player model whenever they are needed, so this class
 * keeps no copy of them.
 */
#include "adventure/dungeons/CopyMap_Elite.h"

#include "adventure/dungeons/CDropInfo.h"
#include "adventure/dungeons/DailyLists.h"
#include "adventure/entry/EntryCheck.h"
#include "data/managers/CVipManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "framework/config/CGameXML.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kDrops{40493};
constexpr TextId kAttemptsLeft{40663};
constexpr TextId kClearWorldFirst{40784};  // %s: the world

constexpr int kPriceStep = 50;  // diamonds; each purchase of the day costs that much more

// The configured number is narrowed to eight bits, so only values from 0 to 255 come through
// unchanged.
int dailyAllowance() {
    return static_cast<uint8_t>(gameConfig().other().eliteDungeonPlayTimes);
}

bool isOpen(const T_DungeonInfo& dungeon) {
    return player().getDungeonScore(dungeon.openedBy) != 0;
}

// Follows openedBy to its dungeon and from there to the world. If either row is missing, the name
// is empty and the lock text is still built.
std::string openingWorldName(const T_DungeonInfo& dungeon) {
    const CStaticDB& tables = *CStaticDB::Instance();
    const T_DungeonInfo* opener = tables.getDungeonInfo(dungeon.openedBy);
    const T_WorldInfo* world = opener ? tables.getWorldInfo(opener->worldId) : nullptr;
    return world ? textOf(world->name) : std::string();
}

}  // namespace

bool CopyMap_Elite::init() {
    if (!MenuScreen::init()) return false;

    Layer* footer = addCenterLayer(this, {Pin::Near, Pin::Near});
    footer->setZOrder(1);
    addPicture(footer, "EliteNumFrame.png", {490, 120});
    m_attempts = addLabel(footer, FontStyle::Text22, "", {480, 120},
                          {.align = HAlign::Center, .box = {300, 60}, .z = 1});
    addButton(footer, "new_ui/AddBtn.png", {592, 120},
              {.event = TouchEvent::Click, .onClick = OnBuyTimesBtnClicked});
    m_list = addDailyList(this, {14, 160});
    RefreshEliteNums();
    return true;
}

void CopyMap_Elite::setUpdate(bool show, unsigned /*arg*/) {
    if (!show) return;
    RefreshEliteNums();
    std::vector<Entry> reached = reachedDungeons();
    // Entries compare by row address and open state, so a newly opened dungeon is enough to cause
    // a rebuild.
    if (reached == m_listed) return;

    // Stored before the list is filled, because the callback reads the entries from m_listed by
    // index.
    m_listed = std::move(reached);
    fillList(m_list, m_listed.size(),
             [this](Node* cell, int index) { _createEliteViewContent(cell, m_listed[index]); });
    setListLength(m_list, m_listed.size() + 1);  // an empty cell lets the last one scroll well into view
    setShowAction(true);
}

// Stops after the first locked dungeon, so with A and B open and C and D locked the result is A,
// B, C. This relies on the table giving the elite dungeons in the order in which they open. If
// none is locked, all are listed.
std::vector<CopyMap_Elite::Entry> CopyMap_Elite::reachedDungeons() {
    std::vector<Entry> reached;
    for (const auto& [id, dungeon] : CStaticDB::Instance()->dungeons()) {
        if (dungeon.kind != DungeonKind::Elite) continue;
        reached.push_back({&dungeon, isOpen(dungeon)});
        if (!reached.back().isOpen) break;
    }
    return reached;
}

void CopyMap_Elite::_createEliteViewContent(Node* cell, const Entry& entry) {
    const T_DungeonInfo& dungeon = *entry.dungeon;
    // The handlers hold the table row and not the entry, so they stay valid when m_listed is
    // replaced. A closed row only gets another picture here and still reports taps.
    CJXButton* row =
        addDailyRow(cell, entry.isOpen, {305, 57}, [this, &dungeon] { _onEliteIconBtnClicked(dungeon); });
    row->setTag(dungeon.id);
    if (entry.isOpen) {
        addPicture(row, "TextIcon_33.png", {-48, -29});
        addPicture(row, formatString("AttributeIconBall_%d.png", codeOf(dungeon.element)), {34, -25});
    } else {
        addLabel(row, FontStyle::Text21, formatText(kClearWorldFirst, openingWorldName(dungeon)), {80, -29},
                 {.box = {500, 50}, .color = colors::kRed});
    }
    addPicture(row, CreateHeroFrame(dungeon.bossFigureId), {-224, 1});
    addPicture(row, formatString("Pet/HeroIcon_%d.png", dungeon.bossFigureId), {-224, 1});
    addPicture(row, "CommonName_BG.png", {-21, 15});
    addLabel(row, FontStyle::Text28, dungeon.name, {-134, 16}, {.anchor = anchors::kLeft, .maxWidth = 226});
    addRowButton(row, kDrops, {200, 0}, [&dungeon] { _onDropBtnClicked(dungeon.id); });
}

// The label counts the attempts that purchases brought, but the entry check counts the purchases.
void CopyMap_Elite::RefreshEliteNums() {
    const int used = player().getEliteDungeonPlayTimes();
    const int bought = player().getBuyEliteTimes();
    logInfo("iMax ==-====== %d,m_EliteNums =========== %d, SP_CPlayer->getBuyEliteTimes() = ===========%d",
            dailyAllowance(), used, bought);
    // With an allowance of 3, 2 attempts used and 1 bought, the label shows 3 - 2 + 1 = 2.
    m_attempts->setString(formatString("%s%d", textOf(kAttemptsLeft), dailyAllowance() - used + bought));
}

void CopyMap_Elite::_onEliteIconBtnClicked(const T_DungeonInfo& dungeon) {
    // Needed because locked rows can be tapped too.
    if (!isOpen(dungeon)) return;
    // With an allowance of 3 and 3 attempts played, entry is refused without a purchase, while one
    // purchase raises the limit to 4 and lets the player in.
    if (player().getEliteDungeonPlayTimes() >= dailyAllowance() + player().getElitePurchases()) {
        return showMessage(texts::kNoAttemptsLeft);
    }
    enterStage(dungeon.id, BattleKind::Elite, MapTab::Elite);
}

void CopyMap_Elite::_onDropBtnClicked(uint16_t dungeonId) {
    if (auto* drops = popup<CDropInfo>()) {
        drops->setDungeonId(dungeonId);
        drops->setShow(true, 0);
    }
}

void CopyMap_Elite::OnBuyTimesBtnClicked() {
    const T_VipInfo* vip = playerVip();
    if (!vip) return;
    const int purchases = player().getElitePurchases();
    // The price counts the purchase about to be made: 50 for the first of the day, 100 for the
    // second, 150 for the third. The second argument is what the VIP row still allows, so a limit
    // of 2 with 1 purchase made leaves 1.
    offerAttempt((purchases + 1) * kPriceStep, vip->elitePurchases - purchases, TipType::BuyEliteAttempts);
}
