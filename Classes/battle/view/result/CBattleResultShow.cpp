// The victory screen's sequence, in the order in which it plays.
#include "adventure/dungeons/DropSlots.h"
#include "battle/sim/PveBattle.h"
#include "battle/view/result/CBattleResult.h"
#include "battle/view/result/ExperienceBar.h"
#include "battle/view/result/Sparkle.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "framework/CGameManager.h"
#include "net/protocol/DungeonAnswers.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kLevelReward{40481};
constexpr TextId kNoDrops{40885};

// Hiding puts the frame back here, far from its resting place, so the next showing can slide it in
// again.
constexpr Vec2 kFrameParked{320, 2000};
constexpr Vec2 kFrameAtRest{320, 480};
constexpr int kShakes = 4;
constexpr int kDropsPerRow = 5;
constexpr float kDropScale = 0.9f;

// The parts of the level's reward, by tag.
constexpr int kRewardFrameTag = 1;
constexpr int kRewardIconTag = 2;
constexpr int kRewardNameTag = 3;
constexpr int kRewardAmountTag = 4;

constexpr float kSlideSeconds = 0.5f;
constexpr float kShakeGap = 0.15f;
constexpr float kVictorySeconds = 1.8f;
constexpr float kStarGap = 0.5f;
constexpr float kDropGap = 0.2f;
constexpr float kButtonsDelay = 1.7f;

/// A drop's count starts at the left edge of its box, 50 wide, whose centre lies right of the frame's centre:
/// 50 points for one digit, 40 for more.
float amountLeft(int64_t count) {
    constexpr float kBoxWidth = 50;
    return (count >= 10 ? 40 : 50) - kBoxWidth / 2;
}

uint8_t battleScore() {
    const PveBattle* battle = gameManager().getPveBattle();
    // The score is capped at kMaxStars, and without a battle object there are no stars.
    return battle ? std::min(battle->GetScore(), kMaxStars) : 0;
}

void playFromStart(Armature* animation, std::string_view movement) {
    animation->setVisible(true);
    animation->play(movement);
}

}  // namespace

void CBattleResult::setUpdate(bool show, unsigned) {
    // While the player looks at a hero's detail, hiding must not clear the drops, and coming back
    // must not restart the sequence.
    if (m_awayAtHeroDetail) return;
    show ? slideIn() : clearShow();
}

void CBattleResult::slideIn() {
    m_frame->run(act::moveTo(kSlideSeconds, kFrameAtRest));
    // The delay equals the slide's duration, so the animation begins as the frame arrives. It runs
    // on this node and not on the frame, which lets stopAllActions cancel the pending step.
    run(act::after(kSlideSeconds, [this] { _callVectorIconAct(); }));
}

void CBattleResult::_callVectorIconAct() {
    m_tally->setVisible(true);
    // Only a story stage has stars, and those must be out before a tap can skip.
    if (m_kind != DungeonKind::Story) m_phase = Phase::Skippable;

    playFromStart(m_victoryAnimation, "Js_Vector1");
    const auto shake = [this] { CallShakeAction(E_ShakeAction_Type::Tremble, m_frame, 0.02f, 3, 1); };
    run(act::repeat(act::after(kShakeGap, shake), kShakes));
    // The wait is counted from the start of the victory animation, so the four shakes, 0.15
    // seconds apart, fall within it.
    run(act::after(kVictorySeconds, [this] { _callStarAct(); }));
}

void CBattleResult::_callStarAct() {
    // A swept story stage gets full stars because there is no battle whose score could be read.
    const uint8_t stars = m_kind != DungeonKind::Story ? 0 : m_swept ? kMaxStars : battleScore();
    if (stars == 0) return _callExpAction();

    // Three stars appear after 0, 0.5 and 1 second. The experience starts together with the last
    // one, so exactly one of these callbacks continues the sequence.
    for (uint8_t star = 0; star < stars; ++star) {
        run(act::after(kStarGap * star, [this, star, stars] {
            const Vec2 at = GetDistributionPos(star, stars % 2, 80, 320, 710);
            _callStarEft(addPicture(m_stars, "icon_star.png", at, {.scale = 1.8f}));
            if (star + 1 == stars) _callExpAction();
        }));
    }
}

void CBattleResult::_callStarEft(Node* node) {
    playSound(MusicID::Sparkle);
    playSparkle(node->getParent(), node->getPosition());
}

void CBattleResult::_callExpAction() {
    // For a story stage this is where tapping begins to work. Other kinds have been skippable
    // since the victory animation started.
    m_phase = Phase::Skippable;
    const auto celebrate = [this] {
        playSound(MusicID::LevelUp);
        playFromStart(m_levelUpAnimation, "Js_LVup1");
    };
    m_experience->fill({.onFirstLevelUp = celebrate, .onFinished = [this] { showLevelRewardOrDrops(); }});
}

bool CBattleResult::onTouchBegan(const Touch&) {
    if (!isVisibleInTree()) return false;
    if (m_phase == Phase::Skippable) {
        // Both this node's pending steps and the bar's own must stop. Otherwise the sequence would
        // go on by itself and open the reward or the drops a second time.
        stopAllActions();
        m_experience->jumpToEnd();
        showLevelRewardOrDrops();
        return true;
    }
    if (m_phase != Phase::LevelReward) return false;
    _createGet();
    return true;
}

void CBattleResult::showLevelRewardOrDrops() {
    const T_PlayerInfo* level = CStaticDB::Instance()->getPlayerInfo(player().getLvl());
    // The reward belongs to the level the player has now, so a rise from 4 to 6 shows that of
    // level 6. The bar keeps its starting level when it jumps to the end, so the test also holds
    // after a skip.
    if (m_experience->hasLevelledUp() && level && level->rewardCount != 0) {
        _creatLevelUpAct({level->rewardType, level->rewardCount, level->rewardId});
    } else {
        _createGet();
    }
}

void CBattleResult::showHeading(std::string_view picture) {
    setPicture(m_heading, picture);
    m_heading->setVisible(true);
}

void CBattleResult::_creatLevelUpAct(const T_Reward& reward) {
    // No further step is scheduled here: the reward stays until a tap makes onTouchBegan call
    // _createGet.
    m_phase = Phase::LevelReward;
    showHeading("LevelUpIcon.png");
    addPicture(m_prizes, "CommonBg_3.png", {320, 380}, {.scale = {2, 1}});
    addLabel(m_prizes, FontStyle::Text30, kLevelReward, {250, 380});
    RewardSlot* slot = addRewardSlot(m_prizes, {320, 300},
                                     {.amountAt = {30, -26},
                                      .frame = {.heroQuality = true},
                                      .nameAt = {0, -70},
                                      .nameColor = colors::kLemon});
    slot->show(reward);
    slot->button()->setTag(kRewardFrameTag);
    slot->icon()->setTag(kRewardIconTag);
    slot->nameLabel()->setTag(kRewardNameTag);
    slot->amountLabel()->setTag(kRewardAmountTag);
}

// ---- The drops

void CBattleResult::_createGet() {
    m_phase = Phase::Drops;
    playSound(MusicID::Rewards);
    showHeading("GetTrophyFont.png");
    // Takes away the level's reward, which shares this group with the drops.
    m_prizes->removeAllChildren();

    const std::vector<BattleSpoils::Entry> entries = m_spoils.entries();
    const int count = static_cast<int>(entries.size());
    // The buttons wait until the last drop is out: with 7 drops that is 0.2 * 6 + 1.7 = 2.9
    // seconds. The max keeps an empty list at 1.7 instead of less.
    run(act::after(kDropGap * static_cast<float>(std::max(count - 1, 0)) + kButtonsDelay,
                   [this] { showButtons(); }));
    if (entries.empty()) {
        addLabel(m_prizes, FontStyle::Text30, kNoDrops, {380, 300}, {.box = {300, 50}});
        return;
    }

    CJXTableView* table = addList(m_prizes, {60, 190}, {.cell = {530, 120}, .view = {540, 250}});
    // The number of rows is rounded up, and the last row stops at the count: 7 drops give two
    // rows, the second holding entries 5 and 6.
    fillList(table, (count + kDropsPerRow - 1) / kDropsPerRow, [&](Node* cell, int row) {
        for (int index = row * kDropsPerRow; index < std::min(count, (row + 1) * kDropsPerRow); ++index) {
            addDropCell(cell, index, entries[index]);
        }
    });
}

void CBattleResult::addDropCell(Node* row, int index, const BattleSpoils::Entry& entry) {
    // The index runs through the whole table, so the column is its remainder: entry 7 stands in
    // column 2, at x 260.
    const Vec2 at(100 * (index % kDropsPerRow) + 60, 62);
    RewardSlot* slot =
        addDropSlot(row, at, entry.drop,
                    {.amountAt = {amountLeft(entry.drop.amount), -26},
                     .amountAnchor = anchors::kLeft,
                     .amountFont = FontStyle::Number22,
                     .frame = {.itemQuality = true, .tagged = true},
                     .nameAt = entry.drop.type == RewardType::Item ? Vec2(5, -60) : Vec2(8, -60),
                     .nameFont = FontStyle::Text18,
                     .nameWidth = 106,
                     .onHeroClick = [this](uint16_t baseId) { _onOpenHeroResumeBtnClickes(baseId); },
                     .scale = kDropScale});
    // The cell shrinks, its name keeps the size of its style.
    slot->nameLabel()->setScale(1 / kDropScale);
    // A hero fragment is an item by type but shows the round icon of the hero it belongs to.
    if (entry.drop.type == RewardType::Item && isHeroFragment(entry.drop.id)) {
        SetHeroCircleIcon(slot->icon(), heroOfFragment(entry.drop.id));
    }
    if (entry.isRepeat) addPicture(row, "DungonGiftTimes.png", {at.x, 100});

    slot->icon()->setVisible(false);
    // The delay grows with the index across rows, so entry 7 appears after 1.4 seconds. The action
    // runs on the slot itself, so a tap that stops this node's actions does not hold it up.
    slot->run(act::after(kDropGap * static_cast<float>(index), [this, slot] {
        slot->icon()->setVisible(true);
        _callStarEft(slot);
    }));
}

void CBattleResult::_onOpenHeroResumeBtnClickes(uint16_t baseId) {
    // Set before leaving, so that the hiding this causes already finds the flag and keeps the
    // drops.
    m_awayAtHeroDetail = true;
    leaveForHeroDetail(*this, HeroInfoOpener::Victory, baseId);
}

void CBattleResult::showButtons() {
    const bool sharing = player().isOpenAdShare();
    m_shareButton->setVisible(sharing);
    // Without the share button, OK moves to the middle.
    m_okButton->setPositionX(sharing ? 480 : 320);
    m_okButton->setVisible(true);
}

void CBattleResult::clearShow() {
    // Pending steps go first, since one that fired later would add stars or drops to a cleared
    // screen.
    stopAllActions();
    resetDropNums();
    // In this phase taps are not taken, so nothing can be skipped until the next showing has got
    // far enough.
    m_phase = Phase::Opening;
    // A bar still filling is stopped at the player's real figures, which also ends its counting
    // label.
    if (m_experience->getRunningActionCount() != 0) m_experience->jumpToEnd();

    m_frame->stopAllActions();
    m_frame->setPosition(kFrameParked);
    m_stars->removeAllChildren();
    m_prizes->removeAllChildren();
    for (Armature* animation : {m_victoryAnimation, m_levelUpAnimation}) animation->pause();
    for (Node* node : std::initializer_list<Node*>{m_victoryAnimation, m_levelUpAnimation, m_tally, m_heading,
                                                   m_okButton, m_shareButton}) {
        node->setVisible(false);
    }
}
