/*
 * Shows a plan that is bought once and the list of its level steps, each with a claim button. init
 * copies the steps from the manager into m_steps and builds a row for each, and these entries then
 * hold the claim buttons. One number of the player, growthPlan, drives every button: 0 means not
 * bought, and otherwise its bits tell which steps are paid. Taps send requests, and
 * RespReciveAward shows the diamonds and refreshes the buttons.
 */
#include "shop/activities/GrowthPlan.h"

#include "data/managers/CVipManager.h"
#include "data/player/CPlayer.h"
#include "net/Requests.h"
#include "net/protocol/ActivityClaims.h"
#include "shop/activities/ActivityParts.h"

namespace {

constexpr TextId kLevel{40257};   // %d
constexpr TextId kPaidAt{40916};  // %s: the level
constexpr TextId kVipTooLow{40947};

void addListFrame(Node* layer) {
    Node* frame = addGroup(layer, {320, 416 + addedListHeight()}, {.scale = 1.5f});
    frame->setContentSize({650, 781});
    frame->setAnchorPoint(anchors::kCenter);
    addPicture(frame, "ui_half/MarketActButBg1.png", {472, 468});
    addPicture(frame, "ui_half/MarketActButBg1.png", {157, 468}, {.rotation = 180});
    addPicture(frame, "ui_half/MarketActButBg2.png", {474, 240});
    addPicture(frame, "ui_half/MarketActButBg2.png", {155, 240}, {.rotation = 180});
}

}  // namespace

bool GrowthPlan::init() {
    logInfo("GrowthPlan::init");
    if (!MenuScreen::init()) return false;
    buildOffer();
    buildSteps();
    return true;
}

void GrowthPlan::buildOffer() {
    Layer* layer = addBannerLayer(this);
    addPicture(layer, "TextIcon_37.png", {540, 780});
    m_buy = addButton(
        layer, "GrowthPlanBtn.png", {420, 570},
        {.disabledPicture = "UnTopUpBtn.png", .onClick = OnByBtnClicked, .pressedPicture = "UnTopUpBtn.png"});
    addTopUpButton(layer, {560, 570});
    addPicture(layer, "Skin/GrowthPlanBoss.png", {186, 660});
    addPicture(layer, "TextIcon_35.png", {331, 740});
    addPicture(layer, "TextIcon_36.png", {250, 570});
}

void GrowthPlan::buildSteps() {
    // All steps are added before any row is built. The rows keep references into m_steps, so
    // adding to it later could move the entries and leave those references dangling.
    for (const T_GrowthPlanInfo& info : MarketActManager::Instance()->getGrowthPlanInfo()) {
        m_steps.push_back({info});
    }
    Layer* layer = addCenterLayer(this, kPinBottom);
    addListFrame(layer);
    CJXTableView* list = addList(
        layer, {3, 150}, {.cell = {640, 118}, .snaps = false, .view = {640, 360 + addedListHeight()}});
    fillList(list, m_steps.size(), [this](Node* row, int index) { _creatInfo(row, m_steps[index]); });
}

void GrowthPlan::_creatInfo(Node* row, Step& step) {
    addPicture(row, "GrowthPlanCellBG.png", {310, 56});
    addPicture(row, "ActiveAwardItemBG.png", {80, 58});
    addPicture(row, "PetItem_30003.png", {80, 58});
    addLabel(row, FontStyle::Text38, step.info.diamonds, {245, 75},
             {.anchor = anchors::kRight, .color = colors::kLemon, .maxWidth = 105});
    addLabel(row, FontStyle::Text38, texts::kDiamonds, {255, 75},
             {.anchor = anchors::kLeft, .color = colors::kLemon, .scale = 0.9f});
    addLabel(row, FontStyle::Text30, formatText(kPaidAt, formatText(kLevel, step.info.level)), {300, 35});
    // The subtraction gives the step's position, which holds because step is an element of m_steps
    // itself and not a copy.
    const auto index = static_cast<int>(&step - m_steps.data());
    step.claim = addRowClaimButton(
        row, {510, 55}, {510, 55}, [this, &step] { OnReciveBtnClicked(step); }, index);
}

void GrowthPlan::setUpdate(bool show, unsigned arg) {
    MenuScreen::setUpdate(show, arg);
    if (show) RefreshReciveBtn();
}

// Uses the claim buttons without a null check, so buildSteps must have run.
void GrowthPlan::RefreshReciveBtn() {
    const uint32_t plan = player().activities().growthPlan;
    m_buy->setStateEnabled(plan == 0);
    // Before the purchase the claim buttons keep the state they were built with.
    if (plan == 0) return;
    for (const auto& [info, claim] : m_steps) {
        const bool reached = player().getLvl() >= info.level;
        // A claimed bit counts only together with the level. With a step at level 30, a player at
        // level 29 gives false for both arguments whatever the bit says, and at level 30 the bit
        // decides.
        const bool claimed = isBitSet(plan, info.claimBit);
        claim->setState(claimStateOf(reached, reached && claimed));
    }
}

// The VIP level is checked before the price, so a player who lacks both is told about the VIP
// level. A missing VIP record counts as too low.
void GrowthPlan::OnByBtnClicked() {
    const T_VipInfo* vip = playerVip();
    if (!vip || vip->level < kGrowthPlanVipLevel) return showRefusal(kVipTooLow);
    if (player().getCredit() < kGrowthPlanPrice) return showRefusal(texts::kNotEnoughDiamonds);
    sendAndWait(MSG_REQUEST_BUY_GROWTHPLAN{});
}

// The step is named to the server by its claim bit, not by its row, and RespReciveAward finds it
// again by the same bit.
void GrowthPlan::OnReciveBtnClicked(const Step& step) {
    sendAlone(MSG_REQUEST_OBTAIN_GROWTHPLAN{{}, step.info.claimBit});
}

void GrowthPlan::RespReciveAward(uint8_t claimBit) {
    const auto step =
        std::ranges::find(m_steps, claimBit, [](const Step& each) { return each.info.claimBit; });
    // A bit that matches no step shows no reward, but the buttons are still refreshed.
    if (step != m_steps.end()) showReceived(std::array{T_Reward{RewardType::Diamonds, step->info.diamonds}});
    RefreshReciveBtn();
}
