#pragma once

#include <array>
#include <vector>

#include "net/protocol/PlayerRecords.h"
#include "ui/KitFwd.h"
#include "ui/frames/CBigCenterFrame.h"
#include "ui/popups/PopupKind.h"

struct T_AccumulativeHarmRank;

enum class E_BossRank_Type : uint8_t { LastFightRank = 0, TotalRank = 1, DamageThresholds = 2 };

/// The world boss's awards, in three lists: by the rank of the last fight, by the rank of all fights, and for
/// amounts of damage. The player's own figures stand above the list.
class CBossAwardRank : public Creatable<CBossAwardRank, CBigCenterFrame> {
public:
    static constexpr PopupKind kKind = PopupKind::BossAwards;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    /// Chooses the list, before the pop-up is shown.
    void setRankType(E_BossRank_Type type);
    void refreshData(const T_WorldBossRank_DB& standing);
    void refreshHarm(int fightDamage, int totalDamage);
    void refreshRanking(int fightRank, int totalRank);
    /// Marks the thresholds that this damage reaches. A mark is never taken back.
    void setTipShow(int totalDamage);

private:
    struct Threshold {
        int32_t damage = 0;
        Node* marks = nullptr;
    };

    void _createViewPrizeRankContent(Node* cell, const T_AccumulativeHarmRank& award, int row);

    std::array<CJXTableView*, 3> m_lists{};  ///< by E_BossRank_Type
    std::vector<Threshold> m_thresholds;
    T_WorldBossRank_DB m_standing;
    CJXLabelFont* m_damageCaption = nullptr;
    CJXLabelFont* m_damage = nullptr;
    Node* m_rankLine = nullptr;
    CJXLabelFont* m_rank = nullptr;
};
