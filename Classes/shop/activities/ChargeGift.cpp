/*
 * Lists the recharge tiers, each row with its gift and either a claim button or the sum still
 * missing. init copies the offers into m_tiers and builds one row for each; RefreshReciveBtn then
 * sets the rows' state from the player's cash and the claim bits, at each showing and after each
 * grant.
 */
#include "shop/activities/ChargeGift.h"

#include "data/player/CPlayer.h"
#include "framework/util/NumberUtil.h"
#include "net/Requests.h"
#include "net/protocol/ActivityClaims.h"
#include "shop/activities/ActivityParts.h"

namespace {

constexpr TextId kStillMissing{40950};  // %d

// A row's other parts carry the tier's index plus these (its claim button the index itself).
constexpr int kMissingTag = 1000;
constexpr int kTopUpTag = 10000;

}  // namespace

bool ChargeGift::init() {
    if (!MenuScreen::init()) return false;
    // The vector must be complete before the rows are built: they keep references to its elements,
    // which a later push_back could move.
    for (const ChargeGiftTier& offer : MarketActManager::Instance()->GetChargeGiftAward()) {
        m_tiers.push_back({offer});
    }
    addTitleLayer(this, "TextIcon_34.png", 331);
    fillList(addGiftList(this, "ChargeGiftBG.png", 200), m_tiers.size(),
             [this](Node* row, int index) { _creatInfo(row, index); });
    return true;
}

void ChargeGift::_creatInfo(Node* row, int index) {
    Tier& tier = m_tiers[index];
    addPicture(row, "ChargeGiftCellBG.png", {280, 90});
    addPicture(row, "ChargeCost.png", {170, 155});
    // The server may name a threshold that has no picture.
    const std::string amount = formatString("%d.png", wholePartOf(tier.offer.threshold));
    if (SpriteFrameCache::find(amount)) addPicture(row, amount, {159, 155});
    constexpr uint8_t kDimmedGlow = 200;
    // A row given up here keeps null widgets, which RefreshReciveBtn skips.
    if (!addGiftSlots(row, tier.offer.rewards, kDimmedGlow)) return;

    tier.claim = addRowClaimButton(
        row, {445, 90}, {435, 90}, [this, &tier] { OnReciveBtnClicked(tier); }, index);
    // The row at index 2 thus carries the tags 2, 1002 and 10002.
    tier.missing =
        addLabel(row, FontStyle::Text20, "", {435, 155}, {.maxWidth = 160, .tag = index + kMissingTag});
    tier.topUp = addTopUpButton(row, {445, 90});
    tier.topUp->setTag(index + kTopUpTag);
}

void ChargeGift::setUpdate(bool show, unsigned arg) {
    MenuScreen::setUpdate(show, arg);
    if (show) RefreshReciveBtn();
}

void ChargeGift::RefreshReciveBtn() {
    const uint32_t claims = MarketActManager::Instance()->getChargeGiftClaims();
    for (size_t index = 0; index < m_tiers.size(); ++index) {
        const Tier& tier = m_tiers[index];
        if (!tier.claim) continue;
        // With a threshold of 100 and 30 in cash, 70 is missing and the top-up button shows. At
        // 100 nothing is missing and the tier counts as reached.
        const int64_t missing = int64_t{wholePartOf(tier.offer.threshold)} - player().getCash();
        const bool reached = missing < 1;
        // The bits follow the position in the list, whereas the claim request names the tier by
        // its id.
        const bool claimed = isBitSet(claims, index);
        tier.claim->setState(claimStateOf(reached, reached && claimed));
        tier.missing->setString(formatText(kStillMissing, missing));
        tier.missing->setVisible(!reached);
        tier.topUp->setVisible(!reached);
    }
}

void ChargeGift::OnReciveBtnClicked(const Tier& tier) {
    if (requireHeroSlots(tier.offer.rewards))
        sendAlone(MSG_REQUEST_OBTAIN_SUM_CHARGE_GIFT{{}, tier.offer.id});
}

void ChargeGift::RespReciveAward(uint8_t tierId) {
    const auto tier = std::ranges::find(m_tiers, tierId, [](const Tier& each) { return each.offer.id; });
    // An id not in the list shows no rewards, but the rows are refreshed all the same.
    if (tier != m_tiers.end()) showReceived(tier->offer.rewards);
    RefreshReciveBtn();
}
