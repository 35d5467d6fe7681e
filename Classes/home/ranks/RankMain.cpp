/*
 * Shows the rank list as a full screen, one page at a time. Paging, jumping to the player's own
 * page and opening the screen all set m_page and then call _onRequestRankPlayerInfo(), which draws
 * a page that player() already holds or asks the server for it. The answer comes back through the
 * handler registered in init(), which draws the same way. Pages count from 0 inside and from 1 on
 * the label, and the player's own rank and page are set from outside.
 */
#include "home/ranks/RankMain.h"

#include <algorithm>

#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/rows/HeroStats.h"
#include "net/Requests.h"
#include "net/protocol/RankRecords.h"
#include "ui/Kit.h"
#include "ui/kit/Availability.h"

namespace {

constexpr TextId kFindMe{40535};
constexpr TextId kWorship{40536};
constexpr TextId kOwnRank{40537};

constexpr int kMedalRanks = 3;

/// What a row's parts are tagged with; a hero's frame and icon count on from the first by the hero's slot.
enum RowTag : int {
    kRankTag = 0,
    kMedalTag = 1,
    kWorshipTag = 2,
    kFirstHeroFrameTag = 3,
    // Frames take 3 to 6 and icons 7 to 10, for slots 0 to 3. A fifth hero would give its frame
    // tag 7, the first icon's.
    kFirstHeroIconTag = 7,
    kNameTag = 11,
    kLevelTag = 12,
    kFightValueTag = 13,
};
/// The page buttons' tags.
constexpr int kPreviousTag = 0;
constexpr int kNextTag = 1;
constexpr std::string_view kButtonPicture = "new_ui/btn_5.png";

/// An estimate from the heroes' base numbers: a page tells nothing of their growth but the level.
uint32_t teamFightValue(const T_RankPlayer_Info& entry) {
    double sum = 0;
    for (const MSG_HERO_DB& hero : entry.heroes) {
        // A hero without a row in the table adds nothing to the sum.
        if (const T_HeroInfo* info = CStaticDB::Instance()->getHeroInfo(hero.baseId)) {
            sum += HeroStats::leaderboardFightValue(*info, hero.level);
        }
    }
    // Saturates, since the numbers come from patchable tables.
    return static_cast<uint32_t>(std::min<double>(sum, UINT32_MAX));
}

}  // namespace

bool RankMain::init() {
    if (!MenuScreen::init()) return false;
    Node* listLayer = addCenterLayer(this, kPinBottom, {320, 474});
    Node* topLayer = addCenterLayer(this, kPinTop, {320, 474});
    addBackButton(
        this, [this] { OnBackBtnClicked(); }, TouchEvent::Click);
    _createLeaderBoard(listLayer, topLayer);
    player().registerMsgFunction(codeOf(MsgId::RespBattleRank), this, [this](uint32_t page) {
        // An answer can arrive after the player has paged on or left. Only the page now wanted is
        // drawn; one for page 2 is passed over while m_page is 3.
        if (isVisible() && page == static_cast<uint32_t>(m_page)) refreshLeaderBoardInfo();
    });
    return true;
}

void RankMain::_createLeaderBoard(Node* listLayer, Node* topLayer) {
    Node* head = addPicture(topLayer, "CommonBg_20.png", {320, 740});
    addLabel(head, FontStyle::Text25, kOwnRank, {70, 35}, {.maxWidth = 100});
    m_ownRankLabel = addLabel(head, FontStyle::Number25, "", {275, 35}, {.box = {300, 50}});
    addButton(head, kButtonPicture, {500, 35},
              {.caption = kFindMe, .onClick = [this] { _onPlayerRankClick(); }});

    m_list = addList(listLayer, {35, 260},
                     {.cell = {586, 130}, .snaps = false, .view = {586, 440 + GetAdaptiveAddHeight()}});
    m_pageLabel = addLabel(listLayer, FontStyle::Text25, "", {320, 225});
    m_previous = addButton(listLayer, kButtonPicture, {120, 225},
                           {.caption = texts::kPreviousPage,
                            .onClick = [this] { _onChangePageClick(-1); },
                            .tag = kPreviousTag});
    m_next = addButton(
        listLayer, kButtonPicture, {520, 225},
        {.caption = texts::kNextPage, .onClick = [this] { _onChangePageClick(1); }, .tag = kNextTag});
}

// Builds one row from scratch; rank counts from 1 over the whole list, not within the page.
void RankMain::_createLeaderBoardCell(Node* cell, int rank, const T_RankPlayer_Info& entry) {
    addPicture(cell, "CommonBg_1.png", {285, 65});
    // The first three ranks get a medal and a worship button, the others the number in the medal's
    // place.
    if (rank <= kMedalRanks) {
        addPicture(cell, formatString("new_03/RankIcon_%d.png", rank), {52, 65}, {.tag = kMedalTag});
        // Worship has no effect.
        addButton(cell, kButtonPicture, {490, 44},
                  {.caption = kWorship, .inList = true, .scale = 0.9, .tag = kWorshipTag});
    } else {
        addLabel(cell, FontStyle::Number42, rank, {52, 65}, {.maxWidth = 80, .tag = kRankTag});
    }

    Vec2 heroAt{138, 44};
    for (int slot = 0; const MSG_HERO_DB& hero : entry.heroes) {
        if (hero.baseId != 0) {
            addPicture(cell, CreateHeroFrame(hero.baseId), heroAt,
                       {.scale = 0.6, .tag = kFirstHeroFrameTag + slot});
            addPicture(cell, CreateHeroIcon(hero.baseId), heroAt,
                       {.scale = 0.6, .tag = kFirstHeroIconTag + slot});
        }
        // Moves on for an empty slot too, so the heroes keep their places at x 138, 208, 278 and
        // 348, and an empty slot shows as a gap.
        heroAt.x += 70;
        ++slot;
    }
    addPicture(cell, "LvIcon.png", {124, 100});
    addLabel(cell, FontStyle::Number20, entry.level, {146, 100},
             {.anchor = anchors::kLeft, .tag = kLevelTag});
    addLabel(cell, FontStyle::Outline20, entry.name.str(), {190, 100},
             {.anchor = anchors::kLeft, .tag = kNameTag});
    addLabel(cell, FontStyle::Text20, texts::kFightValue, {460, 100}, {.anchor = anchors::kRight});
    addLabel(cell, FontStyle::Number23, teamFightValue(entry), {468, 100},
             {.anchor = anchors::kLeft, .tag = kFightValueTag});
}

void RankMain::setUpdate(bool show, unsigned arg) {
    if (show) {
        // Opens at the current m_page: the first page after a hide, unless setPlayerRankPage() has
        // chosen another since.
        _onRequestRankPlayerInfo();
    } else {
        m_page = 0;
    }
    MenuScreen::setUpdate(show, arg);
}

void RankMain::setPlayerRankPage(int page) {
    // -1 stands for a player without a rank, who has no page to go to or to ask for.
    if (page < 0) {
        // Without an own page the "find me" button does nothing; the page on show is left alone.
        m_ownPage.reset();
        return;
    }
    // Also makes the own page the current one, but draws nothing: that waits for the next refresh
    // or for setUpdate().
    m_ownPage = m_page = page;
}

void RankMain::setPlayerRankInfo(uint32_t rank, uint32_t /*value*/, uint32_t lastPage) {
    m_ownRank = rank;
    // The last page's index, counted from 0 like m_page.
    m_lastPage = static_cast<int>(lastPage);
}

void RankMain::refreshLeaderBoardInfo() {
    // Switches Previous off on the first page and Next off on the last, so a list of one page has
    // both off.
    setAvailable(m_previous, m_page > 0);
    setAvailable(m_next, m_page < m_lastPage);

    const CPlayer::RankPage page = player().getMapRankPlayerInfo(static_cast<uint32_t>(m_page));
    fillList(m_list, page.size(), [&](Node* cell, int row) {
        // The ranks run on across pages: row 0 of page 0 is rank 1, and row 0 of page 1 is
        // kRanksPerPage + 1.
        _createLeaderBoardCell(cell, m_page * int{kRanksPerPage} + row + 1,
                               std::next(page.begin(), row)->second);
    });
    m_ownRankLabel->setString(m_ownRank);
    // Both indexes are raised by one for the reader: page 0 with last page 4 reads "1/5".
    m_pageLabel->setString(formatString("%d/%d", m_page + 1, m_lastPage + 1));
}

void RankMain::_onChangePageClick(int step) {
    // Only the lower end is held here; the upper one rests on Next being unavailable on the last
    // page.
    m_page = std::max(m_page + step, 0);
    _onRequestRankPlayerInfo();
}

void RankMain::_onPlayerRankClick() {
    // Nothing to do without a rank or when the own page is already the current one.
    if (!m_ownPage || m_page == *m_ownPage) return;
    m_page = *m_ownPage;
    _onRequestRankPlayerInfo();
}

// Expects m_page to be set already. When the page has to be fetched, the old rows stay on the list
// until the answer's handler redraws it.
void RankMain::_onRequestRankPlayerInfo() {
    if (player().isRankPlayerInfoPageExist(static_cast<uint32_t>(m_page))) {
        refreshLeaderBoardInfo();
    } else {
        sendAndWait(MSG_REQUEST_BATTLE_RANK{{}, m_page});
    }
}
