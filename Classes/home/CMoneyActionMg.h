#pragma once

#include "framework/Prelude.h"
#include "home/MenuState.h"

/// The hub's layer for flying money.
class CMoneyActionMg : public Creatable<CMoneyActionMg, Layer> {
public:
    bool init() override;

    void addMoney(CurrencyKind kind, int oldAmount, int newAmount);
};
