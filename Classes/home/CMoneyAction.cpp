/*
 * Bursts a currency's picture into small stars at its counter in the top bar and rolls that
 * counter from the old amount to the new. init stores the kind and the amounts, onEnter runs a
 * move to the counter, and burst follows when the move ends.
 */
#include "home/CMoneyAction.h"

#include "home/CMainMenu.h"
#include "ui/Kit.h"

namespace {

constexpr int kFewestStars = 6;

MusicID soundOf(CurrencyKind kind) {
    switch (kind) {
        case CurrencyKind::Gold: return MusicID::FlyingGold;
        case CurrencyKind::Diamonds: return MusicID::FlyingDiamonds;
        case CurrencyKind::Friendship: return MusicID::Rewards;
    }
    return MusicID::None;
}

/// Two stars in three fly to the left, and two in three downwards.
int randomStep() {
    const int step = 20 + Random::below(30);
    return Random::below(3) == 0 ? step : -step;
}

}  // namespace

bool CMoneyAction::init(CurrencyKind kind, int oldAmount, int newAmount) {
    // Every later step calls mainMenu() without a test, so init fails here when there is none.
    if (!mainMenu()) return false;
    m_kind = kind;
    m_oldAmount = oldAmount;
    m_newAmount = newAmount;
    m_picture = addPicture(this, kind == CurrencyKind::Gold ? "Icon_Golds.png" : "Icon_Diamonds.png", {});
    setPosition(mainMenu()->getCurrencyPos(kind));
    return true;
}

void CMoneyAction::onEnter() {
    const float speed = m_kind == CurrencyKind::Gold ? 550 : 300;
    const Vec2 counter = mainMenu()->getCurrencyPos(m_kind);
    // Distance over speed gives the duration: 275 units take gold half a second.
    run(act::sequence(act::moveTo(getPosition().distanceTo(counter) / speed, counter),
                      act::call([this] { burst(); })));
    Layer::onEnter();
}

void CMoneyAction::burst() {
    m_picture->setVisible(false);
    // Six to eight stars. Counting down makes the last pass stars == 1 whatever the draw, so the
    // counter rolls exactly once.
    for (int stars = kFewestStars + Random::below(3); stars > 0; --stars) {
        if (stars == 1) rollCounter();  // with the last star; the new amount shows when the roll ends
        addStar();
    }
    if (const MusicID sound = soundOf(m_kind); sound != MusicID::None) playSound(sound);
}

void CMoneyAction::rollCounter() {
    if (m_kind == CurrencyKind::Gold) {
        mainMenu()->refreshGold(m_oldAmount, m_newAmount);
    } else {
        mainMenu()->refreshCredit(m_oldAmount, m_newAmount);
    }
    mainMenu()->currencyAciton(m_kind);
}

void CMoneyAction::addStar() {
    const Vec2 flight{randomStep(), randomStep()};
    // Half of the stars take twice as long over the same range of distances, so they drift more
    // slowly.
    const float seconds = Random::below(4) < 2 ? 1 : 2;
    addPicture(this, "new_ui/SmallStar_2.png", {}, {.scale = 0.9})
        ->run(act::sequence(act::easeSineOut(act::spawn(act::moveBy(seconds, flight), act::fadeOut(seconds))),
                            act::removeSelf()));
}
