/*
 * Builds a pop-up with three award lists on one frame, of which one shows at a time, under a strip
 * with the player's own figures. init creates all the nodes, so it must succeed before the other
 * methods run. setRankType switches list, title and figures, while setUpdate takes in the player's
 * standing and lights the damage thresholds reached. The two meet in m_standing, whose ranks
 * setRankType reads to place the rank line, so a new standing moves that line only at the next
 * setRankType.
 */
#include "adventure/boss/CBossAwardRank.h"

#include "adventure/RankRows.h"
#include "data/managers/WorldBossManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kRankRange{40636};      // %d: the first rank, %d: the last
constexpr TextId kRankAndBelow{40640};   // %d: the first rank
constexpr TextId kDamageReached{40641};  // %d: the damage
constexpr TextId kOwnRank{40643};
constexpr TextId kLastFightDamage{40662};
/// By E_BossRank_Type.
constexpr std::array kTitles{TextId{40644}, TextId{40646}, TextId{40645}};

// The tags of a rank row's medal or its ranks' text.
constexpr int kMedalTag = 104;
constexpr int kRanksTag = 105;

/// A reward's amount ends 20 points inside its frame's right edge, 31 below its middle.
constexpr Vec2 kAmountEnd{34, -31};

// The first rank with four digits, which needs the rank line moved left.
constexpr int kFirstLongRank = 1000;
constexpr float kLongRankShift = -40;

void addRewards(Node* cell, std::span<const T_RewardInfos> rewards) {
    Vec2 at{495, 70};
    for (const T_RewardInfos& reward : rewards) {
        addRewardSlot(cell, at,
                      {.amountAt = kAmountEnd,
                       .amountFont = FontStyle::Text18,
                       .frame = {.picture = "ItemsFrameBG.png"},
                       .nameAt = {0, -54},
                       .nameWidth = 100})
            ->show(reward);
        addPicture(cell, "HeroFrame_lucency.png", {at.x - 2, at.y}, {.scale = 0.88f});
        // Rewards run from right to left, at 495, 390 and 285 for three.
        at.x -= 105;
    }
}

std::string ranksOf(const T_HarmAwardRank& award) {
    // A last rank below the first marks an open end: 11 and 0 read as rank 11 and below, 4 and 4
    // as one rank, 4 and 10 as a range.
    if (award.lastRank < award.firstRank) return formatText(kRankAndBelow, award.firstRank);
    if (award.lastRank == award.firstRank) return formatText(kRankNumber, award.firstRank);
    return formatText(kRankRange, award.firstRank, award.lastRank);
}

void fillRankAwards(CJXTableView* list, const std::vector<T_HarmAwardRank>& awards) {
    // The function refers to the awards without copying them, so they must outlive its last call.
    fillList(list, awards.size(), [&awards](Node* cell, int index) {
        addRankPlates(cell);
        // The medal goes by the row, not by the award's ranks: rows 0 to 2 get one and row 3 is
        // the first with text. The table must therefore list the top three ranks first, one to a
        // row.
        if (index < std::ssize(kMedals)) {
            addPicture(cell, kMedals[index], {100, 70}, {.tag = kMedalTag});
        } else {
            addLabel(cell, FontStyle::Text22, ranksOf(awards[index]), {120, 70}, {.tag = kRanksTag});
        }
        addRewards(cell, awards[index].rewards);
    });
}

}  // namespace

bool CBossAwardRank::init() {
    logInfo("CBossAwardRank::init");
    if (!CBigCenterFrame::init(/*withCloseButton=*/true)) return false;

    addRankBoard(m_frame);
    // From its box's left edge, shrunk so that it ends before the damage's box begins at 170.
    m_damageCaption = addLabel(m_frame, FontStyle::Text22, texts::kTotalDamage, {50, 684},
                               {.anchor = anchors::kLeft, .maxWidth = 114});
    // The figures here and in m_rank only fill the labels until setRankType writes the real ones.
    m_damage = addLabel(m_frame, FontStyle::Text20, "100", {320, 683}, {.box = {300, 50}});
    // The caption and the number share a group so that setRankType can shift or hide them
    // together.
    m_rankLine = addGroup(m_frame);
    addLabel(m_rankLine, FontStyle::Text24, kOwnRank, {480, 684}, {.box = {200, 50}});
    m_rank = addLabel(m_rankLine, FontStyle::Text24, "999", {640, 683}, {.box = {300, 50}});

    // The loop variable is a reference to the pointer, so each new list is stored in m_lists
    // itself.
    for (CJXTableView*& list : m_lists) list = addRankList(m_frame);
    const CStaticDB& tables = *CStaticDB::Instance();
    // The order of these names is that of the codes of E_BossRank_Type, by which setRankType picks
    // a list; kTitles must keep the same order.
    const auto& [lastFight, total, thresholds] = m_lists;
    fillRankAwards(lastFight, tables.bossLastFightRankAwards());
    fillRankAwards(total, tables.bossTotalRankAwards());
    fillList(thresholds, tables.bossDamageAwards().size(), [&](Node* cell, int index) {
        _createViewPrizeRankContent(cell, tables.bossDamageAwards()[index], index);
    });
    return true;
}

void CBossAwardRank::_createViewPrizeRankContent(Node* cell, const T_AccumulativeHarmRank& award, int row) {
    addRankPlates(cell, row);
    addPicture(cell, "new_ui/battleBtn_BG.png", {50, 95});
    // The marks lie under the text and the rewards: a third reward's frame covers the end of the stamp.
    Node* marks = addGroup(cell, {}, {.hidden = true});
    addPicture(marks, "Tick_Icon.png", {50, 95});
    addPicture(marks, "complete.png", {280, 75}, {.scale = 1.5});
    // Remembers the hidden marks with their threshold for setTipShow. The pointer is to a node of
    // the cell, so the cell has to stay alive as long as the entry is used.
    m_thresholds.push_back({award.threshold, marks});

    addLabel(cell, FontStyle::Text22, formatText(kDamageReached, award.threshold), {20, 30},
             {.anchor = anchors::kLeft, .maxWidth = 300});
    addRewards(cell, award.rewards);
}

void CBossAwardRank::setUpdate(bool show, unsigned /*arg*/) {
    // The standing is read anew on each showing; hiding changes nothing.
    if (show) refreshData(player().worldBoss().rank);
}

void CBossAwardRank::setRankType(E_BossRank_Type type) {
    const size_t chosen = codeOf(type);
    // A type without a list leaves the pop-up as it was, and the check also guards the look-up in
    // kTitles.
    if (chosen >= m_lists.size()) return;
    for (size_t index = 0; index < m_lists.size(); ++index) m_lists[index]->setVisible(index == chosen);
    setTitle(kTitles[chosen]);

    const WorldBossManager& own = *WorldBossManager::Instance();
    const bool ofLastFight = type == E_BossRank_Type::LastFightRank;
    m_damageCaption->setString(ofLastFight ? kLastFightDamage : texts::kTotalDamage);
    // The thresholds count the summed damage, so they share this branch with the total ranks.
    m_damage->setString(ofLastFight ? own.getMyTimesDamage() : own.getMySumDamage());
    m_rank->setString(ofLastFight ? own.getMyTimesDamageRank() : own.getMySumDamageRank());

    // The pop-up keeps the ranks in 16 bits, so a rank of -1 counts as a long one.
    const auto isLong = [](int32_t rank) { return static_cast<uint16_t>(rank) >= kFirstLongRank; };
    // Both ranks must be long: 1200 and 1500 shift the line, 1200 and 999 do not. As the chosen
    // type plays no part, the line keeps its place when the player switches lists.
    const bool areRanksLong = isLong(m_standing.lastDamageRank) && isLong(m_standing.totalDamageRank);
    m_rankLine->setPositionX(areRanksLong ? kLongRankShift : 0);
    // Damage thresholds have no ranking, so the player's rank is hidden with them.
    m_rankLine->setVisible(type != E_BossRank_Type::DamageThresholds);
}

void CBossAwardRank::refreshData(const T_WorldBossRank_DB& standing) {
    refreshRanking(standing.lastDamageRank, standing.totalDamageRank);
    refreshHarm(standing.lastDamage, standing.totalDamage);
}

void CBossAwardRank::refreshHarm(int fightDamage, int totalDamage) {
    m_standing.lastDamage = fightDamage;
    m_standing.totalDamage = totalDamage;
    // Only the total lights the marks; the last fight's damage is just kept.
    setTipShow(totalDamage);
}

void CBossAwardRank::refreshRanking(int fightRank, int totalRank) {
    m_standing.lastDamageRank = fightRank;
    m_standing.totalDamageRank = totalRank;
}

void CBossAwardRank::setTipShow(int totalDamage) {
    for (const Threshold& threshold : m_thresholds) {
        // Reaching a threshold exactly is enough: a total of 5000 lights the mark for 5000. Marks
        // are only ever shown here, so one that is lit stays lit.
        if (threshold.damage <= totalDamage) threshold.marks->setVisible(true);
    }
}
