/*
 * Shows the month card's remaining days and daily diamonds, with a button that claims them. init
 * lays out the widgets with empty labels, and each showing of the page fills them from the shared
 * player data through _initInfo. The page keeps no copy of the card's state, so a change in that
 * data appears at the next fill.
 */
#include "shop/activities/CMonthCard.h"

#include "data/player/CPlayer.h"
#include "framework/config/CGameXML.h"
#include "net/Requests.h"
#include "net/protocol/PaymentRecords.h"
#include "shop/activities/ActivityParts.h"
#include "shop/activities/ActivityStatus.h"

namespace {

/// The card whose amount is shown to a player without one.
constexpr uint8_t kAdvertisedCard = 1;

}  // namespace

bool CMonthCard::init() {
    logInfo("CMonthCard::init");
    if (!MenuScreen::init()) return false;
    addRechargeButton(this);
    Layer* title = addTitleBackdrop(this);
    addPicture(title, "new_ui/MonthGirl.png", {70, 703});
    addPicture(title, "Skin/GodWiner.png", {500, 700});
    addPicture(title, "TextIcon_26.png", {331, 700});  // over the two figures

    Sprite* panel = addDailyRewardPanel(this, "TextIcon_25.png", 108);
    addPicture(panel, "TextIcon_12.png", {447, 336});
    m_daysLeft = addLabel(panel, FontStyle::Text24, "", {540, 338});
    addPicture(panel, "ActiveAwardItemBG.png", {97, 268});
    addPicture(panel, "Icon_Diamonds.png", {97, 268});
    // The amount ends at 113, at the diamond's lower right, a longer one reaching further left.
    m_amount = addLabel(panel, FontStyle::Text20, "", {113, 236}, {.anchor = anchors::kRight});
    addLabel(panel, FontStyle::Text20, texts::kDiamonds, {97, 206});
    m_claim = addButton(
        panel, "new_ui/btn_6.png", {535, 147},
        {.caption = texts::kClaimReward, .onClick = [] { sendAndWait(MSG_REQUEST_MONTHCARD_RECV{}); }});
    return true;
}

void CMonthCard::setUpdate(bool show, unsigned arg) {
    // Filled before the base class acts on the showing, as the labels hold nothing or the values
    // of the last visit until then.
    if (show) _initInfo();
    MenuScreen::setUpdate(show, arg);
}

void CMonthCard::_initInfo() {
    const int64_t daysLeft = monthCardDaysLeft();
    m_daysLeft->setString(daysLeft);
    // Without a running card there is nothing to claim, so the button is hidden and the advertised
    // amount is shown. With 12 days left and today's share taken, the button stays, gray and
    // disabled, captioned as claimed.
    m_claim->setVisible(daysLeft > 0);
    showDailyAmount(daysLeft > 0 ? player().activities().monthCard.type : kAdvertisedCard);

    const bool claimed = isMonthCardClaimedToday();
    captionOf(m_claim)->setString(claimed ? texts::kClaimed : texts::kClaimReward);
    m_claim->setStateEnabled(!claimed);
    m_claim->setColor(claimed ? colors::kGray : colors::kWhite);
}

void CMonthCard::showDailyAmount(uint8_t cardType) {
    // A card type that the configuration lacks leaves the amount shown before.
    if (const St_MonthCard* card = gameConfig().getMonthCardInfo(cardType)) m_amount->setString(card->credit);
}
