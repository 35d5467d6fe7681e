/*
 * Fills a full-screen list with one page of names and damage, with buttons that step the page
 * index. A page comes in three steps: setHarmRankData takes the page numbers, the caller puts its
 * rows into harmRanks(), and refreshBossHarmLeaderBoard draws them and empties the map.
 * setRowCount keeps the list and m_rows at the same length, so a row's index is its cell's index
 * too.
 */
#include "adventure/boss/CBossHarmRank.h"

#include "data/Lookup.h"
#include "home/CMainMenu.h"
#include "ui/Kit.h"
#include "ui/kit/Availability.h"

namespace {

constexpr size_t kPageSize = 10;
constexpr int kRankTag = 0;
constexpr int kNameTag = 11;
constexpr int kDamageTag = 13;

}  // namespace

bool CBossHarmRank::init() {
    logInfo("CBossHarmRank::init");
    if (!MenuScreen::init()) return false;

    Layer* head = addCenterLayer(this, kPinTop, {320, 474});
    addBackButton(
        head, [this] { OnBackBtnClicked(); }, TouchEvent::Click);
    Sprite* columns = addPicture(head, "CommonBg_20.png", {320, 740});
    // Built-in heads, kept as they stand in every language: the text table has none for this screen.
    addLabel(columns, FontStyle::Text24, "排名", {70, 35}, {.z = 2});
    addLabel(columns, FontStyle::Text24, "角色名", {200, 35}, {.z = 2});
    addLabel(columns, FontStyle::Text24, "伤害值", {350, 35}, {.z = 2});

    Layer* body = addCenterLayer(this, kPinBottom, {320, 474});
    m_list = addList(body, {35, 260}, {.cell = {586, 130}, .view = {586, 440 + GetAdaptiveAddHeight()}});
    // Ten rows stand ready from the start, so a first refresh with ten entries or fewer builds no
    // new cell.
    setRowCount(kPageSize);

    m_pageLabel = addLabel(body, FontStyle::Text25, "01/10", {320, 225});
    // Tagged 0 for the previous page and 1 for the next.
    const auto addPageButton = [&](TextId caption, float x, int tag) {
        // The tag is captured by value, since the click comes after this lambda's parameters are
        // gone.
        return addButton(body, "new_ui/btn_5.png", {x, 225},
                         {.caption = caption,
                          .captionAt = {0, 2},
                          .font = FontStyle::Text25,
                          .onClick = [this, tag] { _onChangePageClick(tag == 0 ? -1 : 1); },
                          .tag = tag});
    };
    m_previous = addPageButton(texts::kPreviousPage, 120, 0);
    m_next = addPageButton(texts::kNextPage, 520, 1);
    return true;
}

void CBossHarmRank::setUpdate(bool show, unsigned arg) {
    if (!show) m_btCurPage = 0;
    MenuScreen::setUpdate(show, arg);
}

void CBossHarmRank::OnBackBtnClicked() {
    playClick();
    mainMenu()->setLayerState(MenuState::WorldBoss);
}

void CBossHarmRank::setHarmRankData(uint32_t value, uint8_t page, uint8_t lastPage) {
    m_RankValue = value;
    m_btCurPage = page;
    m_btPageCount = lastPage;
}

void CBossHarmRank::refreshBossHarmLeaderBoard() {
    _onRefreshPageBtnState();
    // The map's keys have to run from 0 without a gap: with keys 0, 1 and 5 the size is 3, so rows
    // 0 to 2 are read, row 2 falls back to an empty Rank and key 5 is not shown.
    setRowCount(m_HarmRanks.size());
    for (int index = 0; index < std::ssize(m_rows); ++index) {
        const Rank rank = valueIn(m_HarmRanks, index, Rank{});
        m_rows[index].name->setString(rank.name);
        m_rows[index].damage->setString(rank.damage);
    }
    // Both numbers are indices from 0, so page 0 with last page 9 reads 1/10.
    m_pageLabel->setString(formatString("%d/%d", m_btCurPage + 1, m_btPageCount + 1));
    m_HarmRanks.clear();
}

void CBossHarmRank::setRowCount(size_t count) {
    setListLength(m_list, count);
    // The resize may just shorten, because growing would add rows with null labels. The loop
    // builds the missing ones: going from 3 rows to 5 fills cells 3 and 4.
    m_rows.resize(std::min(count, m_rows.size()));
    while (m_rows.size() < count) {
        m_rows.push_back(_createLeaderBoardCell(m_list->getCellContent(std::ssize(m_rows))));
    }
}

CBossHarmRank::Row CBossHarmRank::_createLeaderBoardCell(Node* cell) {
    addPicture(cell, "CommonBg_1.png", {285, 60});
    addLabel(cell, FontStyle::Number42, "", {60, 60},
             {.fontSize = 60, .tag = kRankTag});  // nothing numbers the rows yet
    return {addLabel(cell, FontStyle::Outline24, "sdjfsjf", {320, 65},
                     {.box = {300, 50}, .color = colors::kGreen, .tag = kNameTag}),
            addLabel(cell, FontStyle::Number23, "9999", {460, 65},
                     {.box = {300, 50}, .color = colors::kRed, .tag = kDamageTag})};
}

// There is no request for these pages, so only the index moves.
void CBossHarmRank::_onChangePageClick(int step) {
    m_btCurPage = static_cast<uint8_t>(m_btCurPage + step);
}

void CBossHarmRank::_onRefreshPageBtnState() {
    // When page and last page are both 0 there is a single page, and both buttons go off.
    setAvailable(m_previous, m_btCurPage != 0);
    setAvailable(m_next, m_btCurPage != m_btPageCount);
}
