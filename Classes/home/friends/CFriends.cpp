/*
 * Runs the friends screen, whose four tabs are all built in init and later only shown or hidden.
 * m_tab decides nearly everything: which view is visible, which list a refresh reaches and who
 * receives an arriving player card. The lists pull counts and ids from the friends manager, and
 * the cards are handed in through refreshCellLayer. Taps on the buttons turn into requests to the
 * managers, and the public refresh methods bring the views up to date afterwards.
 */
#include "home/friends/CFriends.h"

#include "data/managers/CFriendsManager.h"
#include "data/managers/PlayerBaseInfoManager.h"
#include "data/player/CPlayer.h"
#include "framework/overlay/WaitId.h"
#include "home/friends/CFriendFunction.h"
#include "home/friends/CGiving.h"
#include "home/friends/FriendTexts.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"
#include "ui/widgets/JXEditBox.h"

namespace {

constexpr TextId kFriendsTab{40383};
constexpr TextId kAddFriend{40384};
constexpr TextId kApplicationsTab{40385};
constexpr TextId kGiftsTab{40633};
constexpr TextId kFriendCount{40694};
constexpr TextId kAccept{40399};
constexpr TextId kReject{40400};
constexpr TextId kSearch{40395};
constexpr TextId kNameHint{40187};
constexpr TextId kThatIsYou{40563};
constexpr TextId kNameIsEmpty{40131};

constexpr Vec2 kLayersAt{320, 449};
constexpr uint32_t kLongestName = 32;
/// A row's own buttons, after the tags of the player's parts: giving, asking, or rejecting and then
/// accepting.
constexpr int kFirstButtonTag = 100;

}  // namespace

// The order matters: the badges filled at the end are made by createTabs. No tab is chosen yet;
// the first showing does that in setUpdate.
bool CFriends::init() {
    if (!MenuScreen::init()) return false;

    // Tabs and search hang from the top edge and the lists from the bottom edge, though both
    // layers are given the same position.
    Layer* top = addCenterLayer(this, kPinTop, kLayersAt);
    Layer* lists = addCenterLayer(this, kPinBottom, kLayersAt);
    createTabs(top);
    _createFriendsView(lists);
    _createFriendsWaitView(lists);
    _createSearchInfo(top);
    m_gifts = lists->addChild(CGiving::create());

    refreshFriendWaitTipInfo();
    refreshFriendGivingTipInfo();
    return true;
}

void CFriends::createTabs(Node* layer) {
    // Captions must follow the order of the Tab values. Tab codes start at 1 and button indexes at
    // 0: a tap on the third button gives index 2, hence Tab 3, Applications. Going back,
    // codeOf(tab) - 1 finds the button.
    m_tabs = addTabBar(layer, {100, 807},
                       {.captions = {kFriendsTab, kAddFriend, kApplicationsTab, kGiftsTab},
                        .chosenColor = colors::kOrange,
                        .firstTag = 1,
                        .font = FontStyle::Text26,
                        .onTap = [this](int index) { _setCurShow(Tab{index + 1}); },
                        .otherColor = colors::kWhite});
    const auto addBadgeTo = [this](Tab tab) {
        Badge* badge = addBadge(m_tabs->button(codeOf(tab) - 1), {55, 25}, {}, FontStyle::Text18);
        badge->scalePicture(0.8f, {1, 0});
        return badge;
    };
    m_applicationsBadge = addBadgeTo(Tab::Applications);
    m_giftsBadge = addBadgeTo(Tab::Gifts);
}

void CFriends::_createFriendsView(Node* layer) {
    // Runs each time a row is shown, because the same cell serves different friends over time and
    // the button may have been hidden for the previous one.
    const auto offerGift = [this](int index) {
        const FriendRow& row = m_friendRows[index];
        row.giveButton->setVisible(!friendsManager().IsGivingUserID(row.cell->userId()));
    };
    // A row is a cell's place on the page and indexes m_friendRows, so it must stay below
    // kPageSize; an entry is a place in the whole list of friends.
    m_friends = layer->addChild(PlayerList::create(PlayerList::Options{
        .createCell = [this](int row) { return _createFriendsCellLayer(m_friendRows[row]); },
        .entryCount = [] { return friendsManager().getFriendCount(); },
        .assignRow = [](int, size_t entry) { return friendsManager().getUserIDByIdx(entry); },
        .onRowShown = offerGift,
    }));
    addLabel(m_friends, FontStyle::Text25, kFriendCount, {85, 230});
    m_friendCount = addLabel(m_friends, FontStyle::Number30, "", {315, 230}, {.box = {350, 50}});
    // Needs the label made just above.
    setFriendNum(friendsManager().getFriendCount());
}

PlayerCell* CFriends::_createFriendsCellLayer(FriendRow& row) {
    row.cell = PlayerCell::create(PlayerCell::Options{.onTap = OnFunctionBtnClick});
    row.giveButton = addButton(row.cell, "new_ui/btn_6.png", {518, 40},
                               {.caption = texts::kGiveGift,
                                .font = FontStyle::Text25,
                                .onClick = [cell = row.cell] { OnManualClick(cell->userId()); },
                                .scale = 0.9,
                                .tag = kFirstButtonTag,
                                .z = 1});
    return row.cell;
}

void CFriends::_createFriendsWaitView(Node* layer) {
    // No onRowShown here: the two buttons of an applicant look the same whoever is in the row.
    m_applicants = layer->addChild(PlayerList::create(PlayerList::Options{
        .createCell = [](int) { return createApplicantCell(); },
        .entryCount = [] { return friendsManager().getApplicationCount(); },
        .assignRow = [](int, size_t entry) { return friendsManager().getWaitUserIDByIdx(entry); },
    }));
}

PlayerCell* CFriends::createApplicantCell() {
    PlayerCell* cell =
        PlayerCell::create(PlayerCell::Options{.switchedOffButton = true, .heroScrollsList = true});
    // Reject gets tag 100 and accept gets tag 101. The click handler copies the cell pointer and
    // the verdict, since both locals are gone by the time of the tap.
    const auto addVerdict = [cell](std::string_view picture, float x, TextId caption, bool accepted) {
        addButton(cell, picture, {x, 41},
                  {.caption = caption,
                   .font = FontStyle::Text30,
                   .onClick = [=] { OnAgreeClick(cell->userId(), accepted); },
                   .scale = 0.8,
                   .tag = kFirstButtonTag + (accepted ? 1 : 0)});
    };
    addVerdict("new_ui/btn_5.png", 433, kReject, false);
    addVerdict("new_ui/btn_6.png", 543, kAccept, true);
    return cell;
}

void CFriends::_createSearchInfo(Node* layer) {
    m_search = addGroup(layer);
    Sprite* field = addPicture(m_search, "new_ui/FriendSearch_bg.png", {260, 745});
    addButton(field, "new_ui/btn_5.png", {480, 20},
              {.caption = kSearch,
               .font = FontStyle::Text30,
               .onClick = [this] { OnSearchBtnClicked(); },
               .scale = 0.75});

    m_nameBox = addNode(field, JXEditBox::create(415, 38, 5, 0, 0), {0, 0}, {.scale = {1, 0.77}});
    m_nameBox->SetDefaultTextColor(colors::kGray);
    m_nameBox->SetInputTextColor(colors::kGreen);
    m_nameBox->SetCursorColor(colors::kWhite);
    m_nameBox->setDefaultText(textOf(kNameHint));
    m_nameBox->setInputMaxLength(kLongestName);
    // Typing stays off until the search tab is open on a visible screen.
    m_nameBox->SetEditEnable(false);

    m_foundCell = addNode(m_search, PlayerCell::create(PlayerCell::Options{.switchedOffButton = true}),
                          {10, 590}, {.hidden = true});
    // A child of the found cell, so it disappears together with it.
    m_applyButton = addButton(m_foundCell, "new_ui/btn_6.png", {518, 41},
                              {.caption = kAddFriend,
                               .font = FontStyle::Text25,
                               .onClick = [this] { OnApplyClick(); },
                               .scale = 0.9,
                               .tag = kFirstButtonTag,
                               .z = 1});
}

void CFriends::setUpdate(bool show, unsigned arg) {
    // Hiding the screen switches typing off even if the search tab is current.
    m_nameBox->SetEditEnable(show && m_tab == Tab::Search);
    // On the first showing _setCurShow refreshes the list itself, so the other branch is for later
    // showings, when the tab is kept.
    if (show && m_tab == Tab::None) {
        _setCurShow(Tab::Friends);
    } else if (show) {
        // Both lists may have changed while the screen was away.
        refreshCurPageInfo(true);
        refreshCurWaitPageInfo(true);
    }
    MenuScreen::setUpdate(show, arg);
}

void CFriends::_setCurShow(Tab tab) {
    // Stores the new tab and compares it with the old one in one step, so a tap on the current tab
    // changes nothing. m_tab must be set before the refreshes below, which read it.
    if (std::exchange(m_tab, tab) == tab) return;

    m_tabs->select(codeOf(tab) - 1);
    m_friends->setVisible(tab == Tab::Friends);
    m_applicants->setVisible(tab == Tab::Applications);
    m_search->setVisible(tab == Tab::Search);
    // A found player does not survive a change of tab; coming back to the search starts without a
    // result.
    m_foundCell->setVisible(false);
    m_nameBox->SetEditEnable(tab == Tab::Search);
    m_gifts->setShow(tab == Tab::Gifts, 0);
    // At most one of these two calls does anything, as each checks for its own tab.
    refreshCurPageInfo(true);
    refreshCurWaitPageInfo(true);
}

void CFriends::refreshAfterReconnect() {
    setFriendNum(friendsManager().getFriendCount());
    refreshFriendWaitTipInfo();
    refreshGifts();
    // Passes false for showWait, unlike the refreshes after a change of tab or a new showing.
    refreshCurPageInfo(false);
    refreshCurWaitPageInfo(false);
}

// Only the current tab is offered the card. The views behind it are not told, and before the first
// tab is chosen the card is dropped.
void CFriends::refreshCellLayer(const MSG_PLAYER_BASE_DB& card) {
    switch (m_tab) {
        case Tab::Friends: return m_friends->showCard(card);
        case Tab::Search: return _refreshFriendsSearchCellLayer(card);
        case Tab::Applications: return m_applicants->showCard(card);
        case Tab::Gifts: return m_gifts->refreshCellInfoLy(card);
        case Tab::None: return;
    }
}

void CFriends::refreshCurPageInfo(bool showWait) {
    if (m_tab == Tab::Friends) m_friends->refresh(showWait);
}

void CFriends::refreshCurWaitPageInfo(bool showWait) {
    if (m_tab == Tab::Applications) m_applicants->refresh(showWait);
}

void CFriends::refreshFriendWaitTipInfo() {
    m_applicationsBadge->setCount(static_cast<int64_t>(friendsManager().getApplicationCount()));
}

void CFriends::refreshFriendGivingTipInfo() {
    m_giftsBadge->setCount(static_cast<int64_t>(friendsManager().getGiftCount()));
}

// Works whichever tab is current, since the badge shows on the tab bar all the time.
void CFriends::refreshGifts() {
    m_gifts->refreshCurPageInfo(false);
    m_gifts->refreshResidualInfo();
    refreshFriendGivingTipInfo();
}

void CFriends::setFriendNum(size_t count) {
    m_friendCount->setString(formatString("%d/%d", count, CFriendsManager::friendCap()));
}

void CFriends::closeGivingBtn(int64_t userId) {
    // A friend who is not on the page in view matches no row; the check in onRowShown deals with
    // that friend when the page is turned.
    for (const FriendRow& row : m_friendRows) {
        if (row.cell->userId() == userId) row.giveButton->setVisible(false);
    }
}

void CFriends::setApplyBtnShow(bool show) {
    m_applyButton->setVisible(show);
}

void CFriends::OnFunctionBtnClick(int64_t userId) {
    // The id goes in before the pop-up is shown, because the showing works out the state of the
    // gift button from it.
    if (auto* actions = popup<CFriendFunction>()) actions->setFriend(userId);
    popups().show(PopupKind::FriendActions);
}

void CFriends::OnManualClick(int64_t userId) {
    // The answer greys the give button of the action pop-up of the friend it holds.
    if (auto* actions = popup<CFriendFunction>()) actions->setFriend(userId);
    friendsManager().RequestGiving(userId);
}

void CFriends::OnAgreeClick(int64_t userId, bool accepted) {
    // Only accepting needs room in the list of friends; a rejection is sent without that check.
    if (!accepted) return friendsManager().RequestFriendsReject(userId);
    if (friendsManager().requireRoomForFriend()) friendsManager().RequestFriendsAgree(userId);
}

// Rejects the hint text, the player's own name and an empty name, each with its own message,
// before anything is looked up.
void CFriends::OnSearchBtnClicked() {
    m_searchedName = m_nameBox->GetText();
    if (m_searchedName == textOf(kNameHint)) return showMessage(kNameHint);
    if (m_searchedName == player().getName()) return showMessage(kThatIsYou);
    if (m_searchedName.empty()) return showMessage(kNameIsEmpty);

    PlayerBaseInfoManager& cards = *PlayerBaseInfoManager::Instance();
    // A card already on hand is shown at once, with no request and no wait.
    if (const auto* card = cards.GetPlayerBaseInfoByName(m_searchedName))
        return _refreshFriendsSearchCellLayer(*card);
    // The wait ends in _refreshFriendsSearchCellLayer, when a card with exactly this name comes
    // in.
    beginWait(WaitId::FriendSearch);
    cards.RequestPlayerBaseInfoByName(m_searchedName);
}

void CFriends::_refreshFriendsSearchCellLayer(const MSG_PLAYER_BASE_DB& card) {
    // Cards of other players can arrive while the search tab is open; they must neither end the
    // wait nor replace the result.
    if (card.name.view() != m_searchedName) return;
    endWait(WaitId::FriendSearch);
    // Kept apart from m_searchedName, which the next search overwrites at once. If player A is on
    // show and a search for B brings no card, the name and the id sent by OnApplyClick both still
    // belong to A.
    m_foundName = m_searchedName;
    m_foundCell->show(card);
    // The button may have been hidden through setApplyBtnShow for an earlier result.
    setApplyBtnShow(true);
}

// To the player on show, even if a later search has found nobody.
void CFriends::OnApplyClick() {
    friendsManager().RequestFriendsApply(m_foundName, m_foundCell->userId());
}
