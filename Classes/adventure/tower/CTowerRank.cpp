/*
 * Fills the ranking in two stages. An answer to requestPage reaches refreshRankPage, which sets up
 * one row for each player, and then refreshPlayerInfo fills a row for each card that arrives and
 * shows the pop-up once no row is waiting. The lists of users, of filled flags and of rows run in
 * parallel, with one index meaning the same player in all three, so they have to be resized
 * together. Rows are kept from page to page, and only the difference in number is built or
 * removed.
 */
#include "adventure/tower/CTowerRank.h"

#include "adventure/RankRows.h"
#include "data/player/CPlayer.h"
#include "net/Requests.h"
#include "net/protocol/TowerRecords.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kFloorReached{40590};  // %d: the floor
constexpr TextId kTitle{40946};

constexpr std::string_view kOwnRankCaption = "TextIcon_7.png";
constexpr std::string_view kBestFloorCaption = "TextIcon_8.png";

}  // namespace

void CTowerRank::requestPage(int page) {
    sendAndWait(MSG_REQUEST_TOWER_RANK{{}, static_cast<uint32_t>(page)});
}

bool CTowerRank::init() {
    if (!CBigCenterFrame::init(/*withCloseButton=*/true)) return false;
    setTitle(kTitle);
    addRankBoard(m_frame);
    addPicture(m_frame, kOwnRankCaption, {145, 684});
    m_ownRank = addLabel(m_frame, FontStyle::Text24, "", {400, 683}, {.box = {300, 50}});
    addPicture(m_frame, kBestFloorCaption, {430, 684});
    m_bestFloor = addLabel(m_frame, FontStyle::Text24, "", {540, 683});

    m_list = addRankList(m_frame);
    // The page bar counts from 0 and the server's pages from 1. The request adds the one, and
    // refreshRankPage takes it off again.
    m_pageBar = addPageBar(m_frame, {.labelAt = {322, 60},
                                     .labelFont = FontStyle::Text30,
                                     .nextAt = {534, 62},
                                     .onRequest = [](int index) { requestPage(index + 1); },
                                     .previousAt = {111, 62}});
    return true;
}

// Builds a row without any player's data, which fillRow supplies later. The medal and the rank
// number are both made here, though fillRow shows only one of them.
CTowerRank::Row CTowerRank::buildRow(Node* cell) {
    addRankPlates(cell);
    addPicture(cell, "MonthCardNameBG.png", {265, 95});
    addPicture(cell, "StripBg_2.png", {339, 42});
    addPicture(cell, kBestFloorCaption, {192, 42});
    addPicture(cell, "icon_Lv.png", {42, 26}, {.z = 1});
    // Each part carries its tag, from the captain's icon at 100 to the floor at 106.
    return {
        .heroFrame = addPicture(cell, "", {70, 63}, {.tag = 101}),
        .hero = addPicture(cell, "", {70, 63}, {.tag = 100}),
        .level = addLabel(cell, FontStyle::Text24, "", {113, 29}, {.anchor = anchors::kRight, .tag = 102}),
        .name = addLabel(cell, FontStyle::Outline22, "", {165, 95}, {.anchor = anchors::kLeft, .tag = 103}),
        .medal = addPicture(cell, kMedals.front(), {484, 100}, {.hidden = true, .tag = 104}),
        .rank = addLabel(cell, FontStyle::Text28, "", {450, 100}, {.anchor = anchors::kLeft, .tag = 105}),
        .floor = addLabel(cell, FontStyle::Text22, "", {535, 42}, {.anchor = anchors::kRight, .tag = 106})};
}

// The player's best floor is read anew each time the pop-up is shown.
void CTowerRank::setUpdate(bool show, unsigned /*arg*/) {
    if (show) refreshPlayerHighest();
}

void CTowerRank::refreshPlayerHighest() {
    m_bestFloor->setString(formatText(kFloorReached, player().tower().bestFloor));
}

void CTowerRank::refreshRankPage(uint8_t pages, uint8_t page, std::span<const int64_t> userIds,
                                 uint16_t ownRank) {
    m_page = page;
    m_rowUsers.assign(userIds.begin(), userIds.end());
    // Every row waits for its card again, even if the same player was on the page before.
    m_rowFilled.assign(userIds.size(), false);
    m_pageBar->showPage(page - 1, pages);
    // A player outside the list sees the number of listed ranks with a > before it in place of a
    // rank.
    m_ownRank->setString(ownRank != 0 ? Caption(ownRank)
                                      : formatString(">%d", MSG_RESP_TOWER_RANK::kListedRanks));
    setRowCount(userIds.size());
}

/// The keys are the rows' numbers, from 1.
void CTowerRank::setRowCount(size_t count) {
    // Rows go from the end, so the remaining keys stay 1 to count without a gap. Going from 5 rows
    // to 3 deletes key 5, then key 4.
    for (; m_rows.size() > count; m_rows.pop_back()) m_list->deleteContent(std::ssize(m_rows));
    while (m_rows.size() < count) {
        const CJXTableView::Key key = std::ssize(m_rows) + 1;
        // The key has to be in the list before its cell can be fetched and filled with the row's
        // parts.
        m_list->push_back(key);
        m_rows.push_back(buildRow(m_list->getCellContent(key)));
    }
}

void CTowerRank::refreshPlayerInfo(const MSG_PLAYER_BASE_DB& record) {
    // Filled rows are skipped, so a second card of the same player goes to a second row with that
    // id, if there is one. When no row matches, the index ends at the number of rows and the card
    // is dropped.
    std::size_t index = 0;
    while (index < m_rowUsers.size() && (m_rowFilled[index] || m_rowUsers[index] != record.userId)) ++index;
    if (index >= m_rows.size()) return;

    // The row counts as filled even if the first hero slot is empty, since otherwise such a player
    // would keep the pop-up from ever showing.
    m_rowFilled[index] = true;
    // Turns the place on the page into a rank: if a page held 10 players, the first row of page 2
    // would have 10 ranks before it and be rank 11.
    const int ranksBefore = (m_page - 1) * static_cast<int>(MSG_RESP_TOWER_RANK::kPageSize);
    if (record.heroes[0].baseId != 0)
        fillRow(m_rows[index], ranksBefore + static_cast<int>(index) + 1, record);
    if (std::ranges::find(m_rowFilled, false) == m_rowFilled.end()) setShow(true);
}

void CTowerRank::fillRow(const Row& row, int rank, const MSG_PLAYER_BASE_DB& record) {
    const MSG_HERO_DB& captain = record.heroes[0];
    SetHeroFrame(row.heroFrame, captain.baseId);
    SetHeroIcon(row.hero, captain.baseId);
    row.level->setString(captain.level);
    row.name->setString(record.name.str());
    row.floor->setString(formatText(kFloorReached, record.towerFloor));

    // Ranks from 1 up to the number of medal pictures get a medal, and rank 1 takes the picture at
    // index 0. The lower bound keeps that index from going negative.
    const bool hasMedal = rank >= 1 && rank <= std::ssize(kMedals);
    row.medal->setVisible(hasMedal);
    if (hasMedal) setPicture(row.medal, kMedals[rank - 1]);
    row.rank->setVisible(!hasMedal);
    row.rank->setString(formatText(kRankNumber, rank));
}
