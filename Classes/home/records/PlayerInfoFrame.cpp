/*
 * Builds the profile card once with empty labels and placeholder pictures, then fills it from the
 * player's data whenever it is shown. init creates the blocks, and setUpdate writes all their
 * values. While the card is open, refreshManual and refreshManualRecoverTime rewrite just the
 * stamina and the two timers, so other values stay as they were at the last showing. These methods
 * write through label pointers that init sets, so init must have succeeded before them.
 */
#include "home/records/PlayerInfoFrame.h"

#include "data/HeroValueManager.h"
#include "data/managers/CVipManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "framework/util/TimeUtil.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kTitle{40373};
constexpr TextId kChangeName{40557};
constexpr TextId kGold{40318};
constexpr TextId kDiamonds{40317};
constexpr TextId kFriendship{40075};
constexpr TextId kSoulStones{40376};
constexpr TextId kStamina{40381};
constexpr TextId kNextPointIn{40379};
constexpr TextId kFullIn{40380};

constexpr Rgb kLevelColor{250, 215, 0};
// Stands in for the leader until refreshLevelBlock finds the real one.
constexpr uint16_t kPlaceholderHero = 1;
constexpr std::string_view kBlockPicture = "PlayerInfoLvBG.png";

int staminaCap() {
    return CStaticDB::Instance()->getPlayerAttLimit(E_Att_Limit_Type::StaminaCap);
}

}  // namespace

bool PlayerInfoFrame::init() {
    // Everything below hangs from the inherited m_centerLayer, so nothing is built unless the base
    // frame has been set up. The frame gets no close button; the OK button made here hides the
    // card.
    if (!CBigCenterFrame::init(/*withCloseButton=*/false)) return false;

    setTitle(kTitle);
    createNameRow();
    createLevelBlock();
    createCurrencyBlock();
    createStaminaBlock();
    addButton(m_centerLayer, "new_ui/btn_6.png", {320, 190},
              {.caption = texts::kOk, .onClick = [this] { _onSureBtnClicked(); }});
    addLabel(m_centerLayer, FontStyle::Text20, "ID:", {60, 190});
    m_userId = addLabel(m_centerLayer, FontStyle::Text20, "", {80, 190}, {.anchor = anchors::kLeft});
    return true;
}

void PlayerInfoFrame::createNameRow() {
    constexpr float kY = 800;
    addPicture(m_centerLayer, "icon_vip.png", {75, kY}, {.scale = 0.9});
    m_vipLevel = addLabel(m_centerLayer, FontStyle::Number40, "", {112, kY}, {.anchor = anchors::kLeft});
    addPicture(m_centerLayer, "name_Titlebg.png", {315, kY});
    m_name = addLabel(m_centerLayer, FontStyle::Outline28, "", {315, kY});
    addButton(m_centerLayer, "new_ui/btn_6.png", {535, kY},
              {.caption = kChangeName, .onClick = _onChangeNameBtnClick});
}

void PlayerInfoFrame::createLevelBlock() {
    addPanel(m_centerLayer, kBlockPicture, {320, 680}, {581, 128});
    constexpr Vec2 kLeaderAt{100, 680};
    // Frame, portrait and overlay share one point and are added from back to front, so changing
    // their order would change what covers what.
    m_leaderFrame = addPicture(m_centerLayer, CreateHeroFrame(kPlaceholderHero), kLeaderAt);
    m_leader = addPicture(m_centerLayer, CreateHeroIcon(kPlaceholderHero), kLeaderAt);
    addPicture(m_centerLayer, "HeroFrame_lucency.png", kLeaderAt);

    addPicture(m_centerLayer, "HeroLvBG.png", {250, 708});
    addPicture(m_centerLayer, "FriendsIcons_Lv.png", {205, 708});
    // Anchored on the right, so a level with more digits grows to the left and its right edge
    // stays at 310.
    m_level = addLabel(m_centerLayer, FontStyle::Number30, "", {310, 708},
                       {.anchor = anchors::kRight, .color = kLevelColor});
    addPicture(m_centerLayer, "FightIconBG.png", {470, 708});
    addPicture(m_centerLayer, "FriendsIcons_Fight.png", {390, 708});
    m_fightValue = addLabel(m_centerLayer, FontStyle::Number30, "", {555, 708}, {.anchor = anchors::kRight});

    // The background, the fill and the text are all centred here and added in that order, which
    // puts the numbers on top of the bar.
    constexpr Vec2 kBarAt{376, 661};
    addLabel(m_centerLayer, FontStyle::Text22, "EXP", {210, kBarAt.y});
    addPicture(m_centerLayer, "VipProgressIconBG.png", kBarAt);
    m_experienceBar = addProgressBar(m_centerLayer, "VipProgressIcon.png", kBarAt);
    m_experience = addLabel(m_centerLayer, FontStyle::Number30, "", kBarAt);
}

void PlayerInfoFrame::createCurrencyBlock() {
    addPanel(m_centerLayer, kBlockPicture, {320, 510}, {580, 185});
    // The four rows lie 40 apart, from 570 down to 450, evenly around the panel's centre at 510.
    // Another row would need both the spacing and the panel height changed.
    m_gold = addAmountBar(570, currencyPicture(RewardType::Gold), kGold);
    m_diamonds = addAmountBar(530, currencyPicture(RewardType::Diamonds), kDiamonds);
    m_friendship = addAmountBar(490, currencyPicture(RewardType::FriendshipPoints), kFriendship);
    m_soulStones = addAmountBar(450, currencyPicture(RewardType::SoulStones), kSoulStones);
}

void PlayerInfoFrame::createStaminaBlock() {
    addPanel(m_centerLayer, kBlockPicture, {320, 322}, {580, 160});
    m_stamina = addAmountBar(370, currencyPicture(RewardType::Stamina), kStamina);
    m_nextPointTimer = addTimer(322, kNextPointIn);
    m_fullTimer = addTimer(276, kFullIn);
}

// Draws one row with a background, icon and caption at height y. The amount is anchored on the
// right at 570, so long numbers grow towards the caption and not out of the panel.
CJXLabelFont* PlayerInfoFrame::addAmountBar(float y, std::string_view icon, TextId caption) {
    addPicture(m_centerLayer, "PlayerGoldInfoBG_2.png", {320, y});
    addPicture(m_centerLayer, icon, {80, y}, {.scale = 0.6});
    addLabel(m_centerLayer, FontStyle::Text20, caption, {110, y}, {.anchor = anchors::kLeft});
    return addLabel(m_centerLayer, FontStyle::Number25, "", {570, y}, {.anchor = anchors::kRight});
}

CJXLabelFont* PlayerInfoFrame::addTimer(float y, TextId caption) {
    addLabel(m_centerLayer, FontStyle::Text25, caption, {65, y}, {.anchor = anchors::kLeft});
    addPicture(m_centerLayer, "ActivitTimeBG.png", {500, y});
    // The zeros stay until refreshManualRecoverTime first writes a time.
    return addLabel(m_centerLayer, FontStyle::Number25, "00:00:00", {500, y});
}

// Hiding changes nothing. Showing reads all values again, which is how changes to gold, name or
// level made since the last showing get onto the card.
void PlayerInfoFrame::setUpdate(bool show, unsigned /*arg*/) {
    if (!show) return;

    const T_VipInfo* vip = playerVip();
    // A player without a VIP entry is shown as level 0.
    m_vipLevel->setString(vip ? int{vip->level} : 0);
    m_name->setString(player().getName());
    refreshLevelBlock();
    m_gold->setString(player().getGold());
    m_diamonds->setString(player().getCredit());
    m_friendship->setString(player().getFriendShip());
    m_soulStones->setString(player().getSoul());
    m_stamina->setString(formatString("%d/%d", player().getManual(), staminaCap()));
    refreshManualRecoverTime();
    m_userId->setString(formatString("%lld", player().getUserID()));
}

void PlayerInfoFrame::refreshLevelBlock() {
    // The leader is the hero in the first place of the current formation. If that hero is not
    // found, the pictures keep what they had, which is the placeholder on a first showing.
    if (const MSG_HERO_DB* leader = player().getHeroInfo(player().getCurFormation()[0])) {
        SetHeroFrame(m_leaderFrame, leader->baseId);
        SetHeroIcon(m_leader, leader->baseId);
    }
    const int32_t needed = CStaticDB::Instance()->getPlayerLvlTotalExp(player().getLvl());
    m_level->setString(int{player().getLvl()});
    m_fightValue->setString(HeroValueManager::Instance()->getFormationFightSelf());
    // The label and the bar are given the same pair, the player's experience and the total for the
    // current level, so they must be changed together to stay in step.
    m_experience->setString(formatString("%d/%d", player().getExp(), needed));
    m_experienceBar->setPercentage(percentOf(player().getExp(), needed));
}

// Leaves the timers alone; a caller that also needs those brought up to date calls
// refreshManualRecoverTime as well.
void PlayerInfoFrame::refreshManual() {
    // Spaced on purpose: a change while the card is open reads "5 / 60", the card's opening "5/60".
    m_stamina->setString(formatString("%d / %d", player().getManual(), staminaCap()));
}

// Writes both times as they stand at the moment of the call. Nothing here counts down, so the
// timers move just as often as this is called.
void PlayerInfoFrame::refreshManualRecoverTime() {
    m_nextPointTimer->setString(GetDisplayTime_Hour(player().getManualRecoverTime()));
    m_fullTimer->setString(GetDisplayTime_Hour(player().getMauRecFullTime()));
}

// Opens no dialog: the button answers with a red tip that the feature is not open yet. Being
// static, it can be passed as a click handler without the card.
void PlayerInfoFrame::_onChangeNameBtnClick() {
    showScreenTip(texts::kNotOpenYet, colors::kRed);
}

void PlayerInfoFrame::_onSureBtnClicked() {
    setShow(false, 0);
}
