/*
 * Shows the money tree's price, gold, remaining uses and hearts, and sends the request for a use.
 * The figures come from the player's model, while the hearts and their seconds come from the
 * server's answer through RefreshData(). showInfo() opens the pop-up only after RefreshData() has
 * run in this login, so an answer must be passed there before showInfo() is called again. A
 * one-second timer then counts the hearts down and empties them at zero.
 */
#include "shop/recharge/CGetGold.h"

#include "data/managers/CVipManager.h"
#include "data/player/CPlayer.h"
#include "framework/util/TimeUtil.h"
#include "net/Requests.h"
#include "net/protocol/ShopRecords.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kShake{40667};
constexpr TextId kLeave{40668};
constexpr TextId kPitch{40669};
constexpr TextId kUsesLeft{40469};  // %d: left, %d: limit
constexpr TextId kNoUsesLeft{40470};
constexpr TextId kNoUsesLeftAtTopLevel{40471};

constexpr uint8_t kTopVipLevel = 10;
// Three hearts give a multiplier of 1 + 0.1 * 3 = 1.3.
constexpr float kBonusPerHeart = 0.1f;
constexpr Rgb kBrown{148, 76, 28};
// The timer is started and stopped by this name, so both calls must use the same one.
constexpr std::string_view kHeartTimer = "hearts";

}  // namespace

bool CGetGold::init() {
    logInfo("CGetGold::init");
    if (!CJXUpdateLayer::init()) return false;
    addShield(this);
    Node* layer = addCenterLayer(this);
    addPicture(layer, "announcement_BG.png", {320, 500}, {.scale = 2});
    addPicture(layer, "new_ui/WealthTitle.png", {320, 760});
    addPicture(layer, "Pet/PetIcon_98.png", {105, 660}, {.scale = 0.8f});
    addPicture(layer, "new_ui/GoldPrompt_2.png", {365, 660}, {.scale = 0.88f});
    addLabel(layer, FontStyle::Text20, kPitch, {365, 682}, {.maxWidth = 390});
    m_usesLeft = addLabel(layer, FontStyle::Text22, "", {365, 642},
                          {.align = HAlign::Center, .box = {600, 60}, .color = kBrown});
    buildTrade(layer);
    buildHearts(layer);

    addButton(layer, "new_ui/btn_19.png", {445, 325},
              {.caption = kShake, .font = FontStyle::Text26, .onClick = [this] { OnSureBtnClick(); }});
    addButton(layer, "new_ui/btn_6.png", {200, 325},
              {.caption = kLeave, .font = FontStyle::Text26, .onClick = [this] { setShow(false); }});
    return true;
}

void CGetGold::buildTrade(Node* layer) {
    Node* row = addGroup(layer, {0, 565});
    addPicture(row, "title_bg.png", {320, 0});
    addPicture(row, "Icon_Diamonds.png", {140, 0}, {.scale = 0.55f});
    m_cost = addLabel(row, FontStyle::Text24, "", {195, 0});
    addPicture(row, "Icon_getGold.png", {260, 0});
    addPicture(row, "Icon_Golds.png", {325, 0}, {.scale = 0.55f});
    // The label ends with the multiplier at x 505, so the gap before that always lies under the "X".
    m_gold = addLabel(row, FontStyle::Text24, "100", {255, 0}, {.align = HAlign::Right, .box = {500, 50}});
    addLabel(row, FontStyle::Text24, "X", {459, 0});
}

void CGetGold::buildHearts(Node* layer) {
    for (int heart = 0; heart < kMaxMoneyTreeHearts; ++heart) {
        const Vec2 at{165 + 78 * static_cast<float>(heart), 490};
        addPicture(layer, "Heart_Empty.png", at);
        // Each full heart lies hidden over its empty one, 78 to the right of the last: 165, 243,
        // 321. fillHearts() only switches the full ones.
        m_hearts.push_back(addPicture(layer, "heart.png", at, {.hidden = true, .scale = 0.95f}));
    }
    // While no hearts fade there is nothing to count down, so the caption and its timer stand aside.
    m_heartTimer = addGroup(layer, {}, {.hidden = true});
    addPicture(m_heartTimer, "new_ui/WealthTitle_2.png", {235, 428});
    addPicture(m_heartTimer, "new_ui/GoldTime_BG.png", {410, 428});
    m_countDown = addLabel(m_heartTimer, FontStyle::Text24, "00:00:00", {410, 428});
    addPicture(layer, "new_ui/GoldPrompt_1.png", {320, 384}, {.scale = 0.9f});
}

void CGetGold::showInfo() {
    // RefreshData() marks the state as told. If the answer led back here without that, this would
    // ask the server again instead of opening.
    if (m_stateTold.isDue()) return sendAndWait(MSG_REQUEST_OBTAIN_MONEY_INFO{});
    _setInfo();
    setShow(true);
}

void CGetGold::_setInfo() {
    const MoneyTreeState& tree = player().shop().moneyTree;
    // Without a VIP record the limit is 0. With a limit of 5 and 2 uses today the label tells 3
    // left of 5.
    const int limit = playerVip() ? playerVip()->moneyTreeUses : 0;
    m_usesLeft->setString(formatText(kUsesLeft, limit - tree.usesToday, limit));
    m_cost->setString(tree.nextCost);
    m_cost->setColor(costColor(player().getCredit() >= tree.nextCost));
    // The gold is shown before multiplication: 2000 with three hearts reads "2000    1.3", and the
    // fixed "X" fills the gap.
    m_gold->setString(formatString("%d    %.1f", tree.nextGold, m_multiplier));
}

void CGetGold::RefreshData(uint8_t /*usesToday*/, uint8_t hearts, int64_t seconds) {
    m_stateTold.markDone();
    m_multiplier = 1 + kBonusPerHeart * hearts;
    // Zero means no timer is running, so this also keeps a second one from being scheduled. If the
    // answer itself brings 0 seconds, the timer still starts, and its first tick empties the
    // hearts and stops it.
    if (m_heartSeconds == 0) {
        m_heartSeconds = seconds;
        schedule(kHeartTimer, 1, [this] { _scheTime(); });
    }
    m_heartTimer->setVisible(m_heartSeconds > 0);
    showCountDown();
    fillHearts(hearts);
}

void CGetGold::fillHearts(size_t count) {
    for (size_t heart = 0; heart < m_hearts.size(); ++heart) m_hearts[heart]->setVisible(heart < count);
}

void CGetGold::_scheTime() {
    // Clamped so that a tick at 0 cannot go below it; 0 has to stay the sign that RefreshData()
    // may start a new count-down.
    m_heartSeconds = std::max<int64_t>(m_heartSeconds - 1, 0);
    if (m_heartSeconds == 0) {
        fillHearts(0);
        unschedule(kHeartTimer);
        m_heartTimer->setVisible(false);
    }
    showCountDown();
}

void CGetGold::showCountDown() {
    m_countDown->setString("00:" + GetDisplayTime_Minute(static_cast<int>(m_heartSeconds)));
}

void CGetGold::OnSureBtnClick() {
    const MoneyTreeState& tree = player().shop().moneyTree;
    const T_VipInfo* vip = playerVip();
    // Without a VIP record the limit is unknown, which is treated like a used-up one and leads to
    // the recharge offer. With a limit of 5, the fifth use is still allowed and the sixth click
    // ends up here.
    if (!vip || tree.usesToday >= vip->moneyTreeUses) {
        if (!vip || vip->level < kTopVipLevel) return offerRecharge(kNoUsesLeft);
        showSuccess(kNoUsesLeftAtTopLevel,
                    {320, 500});  // no recharge would help, and the server has the last word
    }
    // At the top level a click gets this far even with no uses left, so it too needs enough
    // diamonds before the request goes out.
    if (tree.nextCost > player().getCredit()) return offerRecharge(texts::kNotEnoughDiamonds);
    sendAndWait(MSG_REQUEST_OBTAIN_MONEY{});
}

// The message carries the way to the recharge page, so this pop-up steps aside for it.
void CGetGold::offerRecharge(TextId reason) {
    showMessage(reason, TipType::GoRecharge);
    setShow(false);
}
