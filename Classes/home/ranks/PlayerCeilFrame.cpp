/*
 * Draws one row of a rank list: a player's level, name and four heroes, with a rank and a value.
 * init() builds all the parts once, and refresh() then only changes their texts and pictures, so a
 * row can be filled again. The rank kind given to init() picks the value's caption, and also which
 * pop-up is closed when a hero is tapped.
 */
#include "home/ranks/PlayerCeilFrame.h"

#include "data/managers/PlayerBaseInfoManager.h"
#include "data/player/CPlayer.h"
#include "heroes/detail/HeroInfoOpener.h"
#include "ui/Kit.h"
#include "ui/icons/HeroIconFrame.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr int kMedalRanks = 3;
constexpr int kFirstHeroTag = 100;  // the formation's four heroes are tagged 100 to 103

}  // namespace

bool PlayerCeilFrame::init(RankKind kind) {
    if (!CJXUpdateLayer::init()) return false;
    m_btRankKind = kind;
    // With no size of its own the row has its origin in the middle, and the parts are placed by
    // offsets to either side of it.
    setContentSize({});

    addPanel(this, "Public/CeilBG.png", {}, {550, 174});
    buildHead();
    buildHeroes();
    addLabel(this, FontStyle::Text28, rank_captions::valueOf(kind), {-230, -67},
             {.anchor = anchors::kLeft, .color = rank_captions::kColor, .maxWidth = 132});
    m_value = addLabel(this, FontStyle::Text28, "1000", {-90, -67}, {.anchor = anchors::kLeft});
    m_border = addPicture(this, "Public/RankBorder.png", {0, -2}, {.hidden = true});
    m_medal = addPicture(this, "Public/Rank_1.png", {190, -12}, {.hidden = true});
    return true;
}

void PlayerCeilFrame::buildHead() {
    addPicture(this, "StripBg_1.png", {0, 60}, {.scale = {0.9654, 1}});
    addPicture(this, "FriendsIcons_Lv.png", {-236, 60}, {.scale = 0.8});
    m_level = addLabel(this, FontStyle::Text28, "", {-206, 62}, {.anchor = anchors::kLeft});
    addNode(this, DrawLine({166, 32}, colors::kBlack.withAlpha(105)), {-72, 61});
    m_name = addLabel(this, FontStyle::Outline22, "Name", {-150, 61}, {.anchor = anchors::kLeft});

    addPicture(this, "Public/RankBG.png", {183, 61});
    addLabel(this, FontStyle::Text30, rank_captions::kRank, {113, 62},
             {.anchor = anchors::kLeft, .color = rank_captions::kColor});
    m_rank = addLabel(this, FontStyle::Text32, "1000", {213, 62}, {.anchor = anchors::kLeft, .maxWidth = 52});
}

void PlayerCeilFrame::buildHeroes() {
    float x = -220;
    int tag = kFirstHeroTag;
    // A reference to the array's pointer, so the assignment fills m_heroes. The handlers below
    // copy the pointer, which is why they are set after it. The icons stand at x -220, -124, -28
    // and 68.
    for (HeroIconFrame*& icon : m_heroes) {
        icon = addNode(this, HeroIconFrame::create(), {x, -8}, {.scale = 0.7843, .tag = tag++});
        // Lets a drag that begins on an icon reach what lies beneath as well, such as a scrolling
        // list.
        icon->getButton()->setSwallowsTouches(false);
        for (const TouchEvent event : {TouchEvent::Click, TouchEvent::LongPress}) {
            setOnClick(
                icon->getButton(), [this, icon] { _onShowHeroInfo(icon); }, event);
        }
        x += 96;
    }
}

// The three parts are independent: kUnchanged (-1) keeps the rank or value on show, and both are
// still written when nothing is known of the player.
void PlayerCeilFrame::refresh(int64_t userId, int rank, int value) {
    showPlayer(userId);
    if (rank != kUnchanged) showRank(rank);
    if (value != kUnchanged) m_value->setString(value);
}

void PlayerCeilFrame::showPlayer(int64_t userId) {
    // The player's own row reads the live data and needs no card.
    if (userId == player().getUserID()) {
        m_level->setString(player().getLvl());
        m_name->setString(player().getName());
    } else if (const auto* card = PlayerBaseInfoManager::Instance()->GetPlayerBaseInfo(userId)) {
        m_level->setString(card->level);
        m_name->setString(card->name.str());
    } else {
        // Without a card the level, name and heroes stay as they were.
        return;
    }
    for (uint8_t slot = 0; slot < m_heroes.size(); ++slot) m_heroes[slot]->refreshByHeroInfo(userId, slot);
}

void PlayerCeilFrame::showRank(int rank) {
    // Ranks 1 to 3 get the border and a medal; 0 or 4 hides both, which also clears them from a
    // row filled before.
    const bool hasMedal = rank >= 1 && rank <= kMedalRanks;
    m_rank->setString(rank);
    m_border->setVisible(hasMedal);
    m_medal->setVisible(hasMedal);
    if (hasMedal) setPicture(m_medal, formatString("Public/Rank_%d.png", rank));
}

void PlayerCeilFrame::_onShowHeroInfo(HeroIconFrame* icon) {
    // An empty slot has no detail screen whose Back button would reopen the pop-up.
    if (icon->getHeroId() == 0) return;

    const bool ofFightPower = m_btRankKind == RankKind::FightPower;
    // Both boss damage kinds share one opener and one pop-up. The opener is set before
    // showHeroInfo() opens the detail screen.
    icon->setOpener(ofFightPower ? HeroInfoOpener::FightRanks : HeroInfoOpener::BossDamageRanks);
    popups().hide(ofFightPower ? PopupKind::FightRanks : PopupKind::BossDamageRanks);
    icon->showHeroInfo();
}
