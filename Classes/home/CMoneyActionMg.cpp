/*
 * Adds a separate CMoneyAction child for each addMoney call, so several can run together.
 */
#include "home/CMoneyActionMg.h"

#include "home/CMoneyAction.h"

bool CMoneyActionMg::init() {
    logInfo("MoneyAction::init");
    return true;
}

void CMoneyActionMg::addMoney(CurrencyKind kind, int oldAmount, int newAmount) {
    addChild(CMoneyAction::create(kind, oldAmount, newAmount));
}
