/*
 * Lists the gifts waiting for the player, a page at a time, with the number still allowed today
 * and a button that claims them all. PlayerList drives the rows: it asks for the gift count, has
 * _createBaseInfoLy build a cell per row, and calls assign to put a gift into it. The id that
 * assign returns tells PlayerList whose card belongs in the cell. A card that has to be fetched
 * first comes in through refreshCellInfoLy.
 */
#include "home/friends/CGiving.h"

#include "data/managers/CFriendsManager.h"
#include "data/player/CPlayer.h"
#include "home/DescribeAge.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kGiftAmount{40420};
constexpr TextId kReceiveAll{40421};
constexpr TextId kGiftsLeftToday{40422};

constexpr Rgb kAgeColor{255, 134, 1};

/// The tags of a gift's own parts, after those of the sender's.
constexpr int kAgeTag = 7;
constexpr int kAmountTag = 8;
constexpr int kReceiveTag = 10;

}  // namespace

bool CGiving::init() {
    if (!CJXUpdateLayer::init()) return false;

    m_list = addChild(PlayerList::create(PlayerList::Options{
        .bottom = 255,
        .createCell = [this](int row) { return _createBaseInfoLy(m_rows[row]); },
        .entryCount = [] { return friendsManager().getGiftCount(); },
        .assignRow = [this](int row, size_t place) { return assign(m_rows[row], place); },
    }));
    m_giftsLeft = addLabel(this, FontStyle::Text22, "", {180, 230}, {.box = {320, 60}});
    m_receiveAll = addButton(this, "FriendsAll_Btn.png", {320, 239},
                             {.caption = kReceiveAll,
                              .captionAt = {0, -2},
                              .disabledPicture = "unFriendsAll_Btn.png",
                              .font = FontStyle::Text22,
                              .onClick = OnReceiveSentBtnClick,
                              .pressedPicture = "unFriendsAll_Btn.png"});
    return true;
}

PlayerCell* CGiving::_createBaseInfoLy(Row& row) {
    // Leaving out the level keeps tag 7 free in the cell, and kAgeTag takes it.
    PlayerCell* cell = PlayerCell::create(PlayerCell::Options{.showsLevel = false});
    row.age = addLabel(cell, FontStyle::Text18, "", {380, 38}, {.color = kAgeColor, .tag = kAgeTag});
    row.amount = addLabel(cell, FontStyle::Text18, "", {335, 30},
                          {.align = HAlign::Right, .box = {500, 50}, .tag = kAmountTag});
    // The click handler refers to the Row, not to a gift, so it claims whichever gift assign put
    // there last. The reference holds because m_rows is an array member whose elements stay in
    // place as long as the layer.
    addButton(cell, "new_ui/btn_6.png", {535, 75},
              {.caption = texts::kClaim,
               .captionAt = {0, 2},
               .font = FontStyle::Text22,
               .onClick = [&row] { OnReceiveBtnClick(row); },
               .tag = kReceiveTag});
    return cell;
}

void CGiving::setUpdate(bool show, unsigned /*arg*/) {
    if (!show) return;
    refreshResidualInfo();
    refreshCurPageInfo(true);
}

void CGiving::refreshResidualInfo() {
    m_giftsLeft->setString(formatText(kGiftsLeftToday, friendsManager().giftsLeftToday()));
    m_receiveAll->setStateEnabled(friendsManager().getGiftCount() > 0);
}

void CGiving::refreshCurPageInfo(bool showWait) {
    if (isVisible()) m_list->refresh(showWait);
}

// place counts through all gifts, not just this page, and must be below the gift count. It shifts
// as gifts go, so the row stores the gift's own index for the claim button.
int64_t CGiving::assign(Row& row, size_t place) {
    const T_FriendGift& gift = *friendsManager().getGiftInfoByIdx(place);
    row.giftIndex = gift.index;
    row.age->setString(describeAge(player().getServerTime() - gift.sendTime));
    row.amount->setString(formatText(kGiftAmount, int32_t{gift.amount}));
    return gift.senderId;
}

void CGiving::OnReceiveBtnClick(const Row& row) {
    // The gift may have gone since the row was filled; then nothing is sent.
    if (friendsManager().getGiftInfoByIndex(row.giftIndex))
        friendsManager().RequestReceiveGift(row.giftIndex);
}

void CGiving::OnReceiveSentBtnClick() {
    friendsManager().RequestAllReceiveGift();
}
