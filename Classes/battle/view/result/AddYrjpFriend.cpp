/*
 * Shows the card of the player who gave aid and asks whether to befriend them. setAidPlayer must
 * come before setUpdate shows the popup, because setUpdate copies that record into the labels and
 * pictures made by init. Agreeing sends a friend request and raises m_requestSent, which
 * takeAfterBattleFlag reads and clears; refusing calls CBattleResult::_progressOpenNewFunction at
 * once, since no reply will follow.
 */
#include "battle/view/result/AddYrjpFriend.h"

#include "battle/view/result/CBattleResult.h"
#include "data/HeroValueManager.h"
#include "data/managers/PlayerBaseInfoManager.h"
#include "net/Requests.h"
#include "net/protocol/FriendRecords.h"
#include "ui/Kit.h"
#include "ui/guide/GuideIds.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kTitle{40384};
constexpr TextId kQuestion{40508};

}  // namespace

bool AddYrjpFriend::init() {
    if (!CJXUpdateLayer::init()) return false;
    addShield(this);
    Layer* layer = addCenterLayer(this, kPinCenter, {320, 469});
    addPicture(layer, "PromptFrame_BG.png", {320, 500});
    addLabel(layer, FontStyle::Text25, kTitle, {320, 625});
    createPlayerCard(layer);

    addLabel(layer, FontStyle::Text25, kQuestion, {400, 500}, {.maxWidth = 340});
    addButton(
        layer, "new_ui/btn_5.png", {310, 430},
        {.caption = texts::kCancel, .font = FontStyle::Text25, .onClick = [this] { _OnCancelBtnClicked(); }});
    addButton(layer, "new_ui/btn_6.png", {480, 430},
              {.caption = texts::kOk, .captionAt = {0, 2}, .font = FontStyle::Text25, .onClick = [this] {
                   OnSureBtnClicked();
               }});
    return true;
}

void AddYrjpFriend::createPlayerCard(Node* layer) {
    addPicture(layer, "CommonBg_3.png", {190, 570});
    // The title text only fills the label until setUpdate writes the player's name.
    m_name = addLabel(layer, FontStyle::Outline24, kTitle, {240, 570},
                      {.box = {300, 50}, .valign = VAlign::Center});
    m_frame = addPicture(layer, "", {150, 490});
    m_icon = addPicture(layer, "", {150, 490});
    addPicture(layer, "new_03/PlayerLvBG.png", {150, 400});
    // The level ends at the right edge of its box, the fight value starts at the left edge of its own.
    m_level = addLabel(layer, FontStyle::Text25, "0", {40, 400}, {.align = HAlign::Right, .box = {300, 50}});
    // The plate, its icon and the fight value stand 15 points left of their layout's places.
    constexpr float kFightShift = 15;
    addPicture(layer, "FighterBg.png", {470 - kFightShift, 570}, {.scale = {0.9f, 1}});
    addPicture(layer, "FightIcon.png", {420 - kFightShift, 570});
    m_fight = addLabel(layer, FontStyle::Text25, "", {630 - kFightShift, 570}, {.box = {300, 50}});
}

void AddYrjpFriend::setUpdate(bool show, unsigned) {
    // Hiding changes nothing on the card; it is filled afresh at each showing.
    if (!show) return;
    SetHeroFrame(m_frame, m_aid.heroBaseId);
    SetHeroIcon(m_icon, m_aid.heroBaseId);
    m_level->setString(m_aid.heroLevel);
    m_fight->setString(fightValue());
    m_name->setString(m_aid.name.str());
    popups().openGuide(kBefriendGuide);
}

int AddYrjpFriend::fightValue() const {
    const HeroValueManager& values = *HeroValueManager::Instance();
    // With the player's base info at hand, the value comes from that card. Otherwise it is worked
    // out from the hero id, level and advance in the aid record.
    const MSG_PLAYER_BASE_DB* card = PlayerBaseInfoManager::Instance()->GetPlayerBaseInfo(m_aid.userId);
    return card ? values.getHeroFightOther(card, 0)
                : values.getHeroFightByLvl(0, m_aid.heroBaseId, m_aid.heroLevel, m_aid.heroAdvance);
}

void AddYrjpFriend::OnSureBtnClicked() {
    setShow(false, 0);
    popups().noticeGuideContinue();
    // Raised before the request goes out, so the flag is already set when the reply is handled.
    m_requestSent = true;
    // The player is identified by name alone; the first two fields stay empty.
    sendAndWait(MSG_REQUEST_FRIEND_ADD{{}, {}, m_aid.name.view()});
}

void AddYrjpFriend::_OnCancelBtnClicked() {
    setShow(false, 0);
    CBattleResult::_progressOpenNewFunction();
}
