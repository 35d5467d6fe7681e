/*
 * Pages through entries that the owner describes by callbacks, and fills each row with a player's
 * card. refresh puts the cells of the current page into the table, notes in m_rowPlayers which
 * player each row stands for, shows the cards at hand and requests the rest. showCard matches a
 * card to its rows by that list, whether it was at hand or arrives later.
 */
#include "home/friends/PlayerList.h"

#include "data/managers/PlayerBaseInfoManager.h"
#include "framework/overlay/WaitId.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kPage{40907};
constexpr float kTop = 778;

}  // namespace

bool PlayerList::init(Options options) {
    m_options = std::move(options);
    // The view reaches from bottom up to kTop: a bottom of 255 gives 523, plus the height added
    // for taller screens.
    const Size view{PlayerCell::kSize.width, kTop - m_options.bottom + GetAdaptiveAddHeight()};
    m_table = addList(this, {7, m_options.bottom}, {.cell = PlayerCell::kSize, .snaps = false, .view = view});
    // The cells are built once and held here, as each refresh puts the same ones into the table
    // again.
    for (int row = 0; row < kPageSize; ++row) m_cells.emplace_back(m_options.createCell(row));

    addPicture(this, "new_ui/HeroListBaseNum_BG.png", {320, 230});
    addLabel(this, FontStyle::Text25, kPage, {500, 230});
    m_pages = addPageBar(this, {.labelAt = {585, 230},
                                .labelFont = FontStyle::Text28,
                                .nextAt = {510, 175},
                                .onTurn = [this] { refresh(true); },
                                .pageSize = kPageSize,
                                .previousAt = {130, 175}});
    return true;
}

void PlayerList::refresh(bool showWait) {
    // The count must be set before the paging is read, as the rows below are taken from it.
    m_pages->setEntryCount(m_options.entryCount());
    const Paging& paging = m_pages->paging();
    m_rowPlayers.clear();
    fillList(m_table, paging.entriesOnPage(), [&](Node* cell, int row) {
        // Hidden until its card is here: it would show one player and act on another. Tagged by its row.
        constexpr int kPlayerCellZ = 1;
        cell->addChild(m_cells[row].get(), kPlayerCellZ, row)->setVisible(false);
        // The position in m_rowPlayers is the row number, which showCard relies on.
        m_rowPlayers.push_back(m_options.assignRow(row, paging.firstEntry() + row));
    });

    PlayerBaseInfoManager& cards = *PlayerBaseInfoManager::Instance();
    std::vector<int64_t> missing;
    for (const int64_t userId : m_rowPlayers) {
        if (const MSG_PLAYER_BASE_DB* card = cards.GetPlayerBaseInfo(userId)) {
            showCard(*card);
        } else {
            missing.push_back(userId);
        }
    }
    if (missing.empty()) return;
    // Begun after the loop, because showCard ends this wait: a card already at hand would
    // otherwise end it before the missing ones came.
    if (showWait) beginWait(WaitId::FriendPage);
    cards.RequestPlayerBaseInfoByUserID(missing);
}

void PlayerList::showCard(const MSG_PLAYER_BASE_DB& card) {
    // The search goes on after a match, since one player can fill several rows, for example as the
    // sender of two gifts. A card for nobody on the page changes nothing.
    for (int row = 0; row < std::ssize(m_rowPlayers); ++row) {
        if (m_rowPlayers[row] != card.userId) continue;
        endWait(WaitId::FriendPage);
        m_cells[row]->show(card);
        if (m_options.onRowShown) m_options.onRowShown(row);
    }
}
