/*
 * Hands texts to the overlay and the pop-ups, and compares the player's level and balances with
 * what is needed. The three checks only compare and report. They take nothing from the player,
 * whatever the result.
 */
#include "ui/kit/Feedback.h"

#include "data/player/CPlayer.h"
#include "data/tables/CommonTexts.h"
#include "framework/overlay/CStateCenter.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr Vec2 kRisingTextStart{320, 480};

}  // namespace

void showRefusal(const Caption& text, Vec2 from) {
    overlay().setFloatingTip(text.str(), from, colors::kRed);
}

void showSuccess(const Caption& text, Vec2 from) {
    overlay().setFloatingTip(text.str(), from, colors::kGreen);
}

void showRisingText(const Caption& text, Rgb color) {
    overlay().setFloatingScreenTip(text.str(), kRisingTextStart, color);
}

void showScreenTip(const Caption& text, Rgb color) {
    overlay().setScreenTip(text.str(), color);
}

void showMessage(const Caption& text, const Caption& title) {
    showMessage(text, TipType::Notice, title);
}

void showMessage(const Caption& text, TipType type, const Caption& title) {
    popups().openCommonTip(text.str(), title.str(), type);
}

bool requireLevel(int level) {
    // A level equal to the one asked for qualifies: at level 30, requireLevel(30) is true and
    // shows nothing.
    if (player().getLvl() >= level) return true;
    showRefusal(formatText(texts::kOpensAtLevel, level));
    return false;
}

bool requireDiamonds(int64_t price, const Caption& title) {
    // Holding exactly the price is enough. On false the message box has already been asked for, so
    // the caller need only return.
    if (player().getCredit() >= price) return true;
    showMessage(texts::kOfferRecharge, TipType::GoRecharge, title);
    return false;
}

bool requireGold(int64_t price, const Caption& title) {
    if (player().getGold() >= price) return true;
    showMessage(texts::kOfferGold, TipType::GoMoneyTree, title);
    return false;
}
