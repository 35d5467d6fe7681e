/*
 * Builds the rows of the aid list and prices an aid. addAidRow makes one background button and
 * hangs the hero, owner's name, skill and cost on it. Both the friend mark and the price depend on
 * whether the owner is a friend when the row is built, so a later change needs a new row. The hero
 * has a button of its own, which opens the detail instead of picking the aid.
 */
#include "adventure/entry/AidRow.h"

#include "data/managers/CFriendsManager.h"
#include "data/tables/CStaticDB.h"
#include "framework/config/CGameXML.h"
#include "heroes/detail/CHeroInfo.h"
#include "home/CMainMenu.h"
#include "net/protocol/PlayerRecords.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kFriendshipPoints{40431};

bool isFromFriend(const MSG_AID_DB& aid) {
    return CFriendsManager::Instance()->IsInFriendsUserID(aid.userId);
}

// Works on a copy: the replacement for an empty name never reaches the record. canBefriend still
// sees the name as empty, and a rebuilt row asks for a new one.
std::string ownerNameOf(const MSG_AID_DB& aid) {
    std::string name = aid.name.str();
    if (name.empty()) CStaticDB::Instance()->GetOneRandName(name);
    return name;
}

void OnPetAttFrameClicked(const MSG_AID_DB& aid) {
    // The guide's hole covers the whole row; leaving for the hero detail would strand the guide over a list
    // that is no longer shown, with nothing that lets it go on.
    if (popups().isShown(PopupKind::Guide)) return;
    // The detail view takes a player's card and a hero position, so the aid is wrapped as hero 0
    // of an otherwise default card.
    MSG_PLAYER_BASE_DB card;
    card.heroes[0] = {.level = aid.heroLevel, .baseId = aid.heroBaseId, .advance = aid.heroAdvance};
    if (auto* detail = menuScreen<CHeroInfo>()) detail->showHeroInfoByHeroDB(card, 0);
}

void addHero(Node* row, const MSG_AID_DB& aid) {
    // The click handler holds its own copy of the record, since the tap may come long after the
    // reference has ended.
    addButton(row, CreateHeroFrameBtn(aid.heroBaseId), {-245, 2},
              {.onClick = [aid] { OnPetAttFrameClicked(aid); }});
    addPicture(row, CreateHeroIcon(aid.heroBaseId), {-245, 2});
    addPicture(row, "FriendsIcons_Lv.png", {-275, -30}, {.scale = 0.8f});
    addLabel(row, FontStyle::Number25, aid.heroLevel, {-255, -30}, {.anchor = anchors::kLeft});
    addPicture(row, CreateAttributeIcon(aid.heroBaseId), {-283, 39}, {.scale = 0.8f});
    // The mark is added for strangers too, but hidden.
    addPicture(row, "Friend_Icon.png", {-205, -35}, {.hidden = !isFromFriend(aid)});
    showAdvanceStars(addLabel(row, FontStyle::Text22, "", {-241, 36}), aid.heroAdvance);
}

void addUniqueSkill(Node* row, uint16_t heroId) {
    addPicture(row, "new_ui/reinSel_titleBG.png", {60, -17}, {.scale = 0.98f});
    const T_HeroInfo* hero = CStaticDB::Instance()->getHeroInfo(heroId);
    // An unknown hero leads to a null skill just as an unknown skill does. The row then keeps the
    // title background and shows no skill texts.
    const T_SkillInfo* skill = hero ? CStaticDB::Instance()->getSkillInfo(hero->ActiveSklID) : nullptr;
    if (!skill) return;
    addLabel(row, FontStyle::Text22, skill->name, {-160, -5},
             {.anchor = anchors::kLeft, .color = colors::kGold});
    addLabel(row, FontStyle::Text20, skill->description, {-165, -30},
             {.anchor = anchors::kLeft, .maxWidth = 440});
}

}  // namespace

// The panel and the list both take their price from here, so they agree as long as the friendship
// does not change in between.
int aidCostOf(const MSG_AID_DB& aid) {
    const CGameXML::FriendshipPrices& prices = gameConfig().friendshipPrices();
    return isFromFriend(aid) ? prices.aidFriend : prices.aidStranger;
}

CJXButton* addAidRow(Node* cell, Vec2 at, const MSG_AID_DB& aid, std::function<void()> onPick) {
    CJXButton* row = addButton(cell, "MinCopyCall_BG.png", at,
                               {.inList = true, .onClick = std::move(onPick), .silent = true});
    addHero(row, aid);
    addPicture(row, "CommonName_BG.png", {-65, 35}, {.scale = 0.9f});
    addLabel(row, FontStyle::Outline20, ownerNameOf(aid), {-145, 35},
             {.anchor = anchors::kLeft, .fontSize = 24});
    addUniqueSkill(row, aid.heroBaseId);
    addLabel(row, FontStyle::Text22, kFriendshipPoints, {180, 36});
    addLabel(row, FontStyle::Number30, aidCostOf(aid), {245, 36}, {.anchor = anchors::kLeft});
    return row;
}
