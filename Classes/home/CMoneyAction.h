#pragma once

#include "framework/Prelude.h"
#include "home/MenuState.h"

/// A coin or diamond that arrives at its counter of the top bar: stars burst and the counter rolls.
class CMoneyAction : public Creatable<CMoneyAction, Layer> {
public:
    bool init(CurrencyKind kind, int oldAmount, int newAmount);
    void onEnter() override;

private:
    void burst();
    void rollCounter();
    void addStar();

    Sprite* m_picture = nullptr;
    CurrencyKind m_kind = CurrencyKind::Gold;
    int m_oldAmount = 0;
    int m_newAmount = 0;
};
