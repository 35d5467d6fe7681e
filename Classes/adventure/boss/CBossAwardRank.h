#pragma once

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// The world boss's awards by damage and by rank.
class CBossAwardRank : public Creatable<CBossAwardRank, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::BossAwards;

    bool init() override;

    void refreshHarm(int fightDamage, int totalDamage);
};
