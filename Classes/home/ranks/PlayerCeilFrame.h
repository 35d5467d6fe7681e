#pragma once

#include <array>

#include "home/ranks/RankKind.h"
#include "net/protocol/PlayerRecords.h"
#include "ui/KitFwd.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// A row of the rank list, placed by its centre: a player with level, rank, value and four heroes.
class PlayerCeilFrame : public Creatable<PlayerCeilFrame, CJXUpdateLayer> {
public:
    /// As a rank or value: leaves what the row shows.
    static constexpr int kUnchanged = -1;

    bool init(RankKind kind);
    void refresh(int64_t userId, int rank, int value);

private:
    void buildHead();
    void buildHeroes();
    void showPlayer(int64_t userId);
    void showRank(int rank);
    void _onShowHeroInfo(HeroIconFrame* icon);

    RankKind m_btRankKind = RankKind::FightPower;
    CJXLabelFont* m_level = nullptr;
    CJXLabelFont* m_name = nullptr;
    CJXLabelFont* m_rank = nullptr;
    CJXLabelFont* m_value = nullptr;
    Sprite* m_border = nullptr;
    Sprite* m_medal = nullptr;
    std::array<HeroIconFrame*, kFormationSlots> m_heroes{};
};
