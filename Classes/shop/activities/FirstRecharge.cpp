/*
 * Builds a page that shows a hero and the recharged amount around one button, whose picture and
 * action both depend on that amount. init lays out the showcase and the dialog, and setUpdate
 * refreshes both on showing. A tap reads the amount again instead of trusting the picture, then
 * opens the recharge or claims the hero as an achievement.
 */
#include "shop/activities/FirstRecharge.h"

#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "shop/achievements/CAchievement.h"
#include "shop/activities/ActivityParts.h"
#include "ui/icons/HeroIconBaseFrame.h"

namespace {

constexpr uint16_t kShowcaseHero = 125;
constexpr uint16_t kFirstRechargeAchievement = 2000;

// The first operand is widened before the addition, so the sum is computed in 64 bits.
int64_t rechargedAmount() {
    return int64_t{player().getChargeCredit()} + player().getFreeCredit();
}

// Does nothing without the achievement's row or without room for one more hero.
void claimReward() {
    const T_AchievementInfo* row = CStaticDB::Instance()->getAchievementInfo(kFirstRechargeAchievement);
    if (row && player().isHeroGridsEnough(1)) claimAchievement(*row);
}

}  // namespace

bool FirstRecharge::init() {
    if (!MenuScreen::init()) return false;
    addTitleLayer(this, "Cw/stateSpr1.png", 411);
    buildShowcase();
    buildDialog();
    return true;
}

void FirstRecharge::buildShowcase() {
    constexpr int kOverIcon = 101;
    Layer* layer = addCenterLayer(this);
    addPicture(layer, "Cw/BgWM.png", {227, 420});
    m_action = addButton(layer, "Cw/goRecharge.png", {310, 534},
                         {.onClick = [this] { _onChargeOrGetBtnClick(); }, .z = 1});

    HeroIconBaseFrame* icon = addNode(layer, HeroIconBaseFrame::create(), {500, 551});
    icon->refreshByHeroBaseID(kShowcaseHero);
    setOnClick(icon->getButton(), [] { showOfferedHero(kShowcaseHero); });
    addLabel(icon, FontStyle::Text25, "1", {32, -34}, {.z = kOverIcon});
    m_lookHint = addPicture(icon, "Cw/browesSpr.png", {}, {.z = kOverIcon});
}

void FirstRecharge::buildDialog() {
    Layer* layer = addCenterLayer(this);
    Sprite* bubble = addPicture(layer, "Cw/dialogBox.png", {424, 418});
    const Size size = bubble->getContentSize();
    const Vec2 caption{size.width / 2, size.height * 0.7f};
    addPicture(bubble, "Cw/curDiamondsWord.png", caption);
    addPicture(bubble, "Icon_Diamonds.png", caption + Vec2{-47, -35}, {.scale = 0.5f});
    m_amount = addLabel(bubble, FontStyle::Text30, "", caption + Vec2{-17, -35},
                        {.anchor = anchors::kLeft, .z = 10});
    addPicture(layer, "Cw/marble.png", {524, 298});
    addPicture(layer, "Cw/BlackGroud.png", {320, 190});
    addPicture(layer, "Cw/stateSpr2.png", {320, 190});
}

void FirstRecharge::setUpdate(bool show, unsigned) {
    setShowAction(show);
    if (show) refresh();
}

void FirstRecharge::setShowAction(bool show) {
    // Stopping comes first in both cases: hiding ends the endless loop, and showing twice does not
    // run two loops on the same icon.
    m_lookHint->stopAllActions();
    if (show)
        m_lookHint->run(act::forever(act::sequence(act::fadeOut(1.2f), act::delay(1), act::fadeIn(1.2f))));
}

void FirstRecharge::refresh() {
    m_amount->setString(rechargedAmount());
    // Below 1 the button keeps the recharge picture it was built with. The changes below are
    // one-way: nothing here restores the picture or shows the button again.
    if (rechargedAmount() < 1) return;
    setPicture(m_action, "Cw/getBag.png");
    if (player().activities().firstRechargeClaimed) m_action->setVisible(false);
}

void FirstRecharge::_onChargeOrGetBtnClick() {
    if (rechargedAmount() == 0) openRecharge();
    if (rechargedAmount() > 0) claimReward();
}
