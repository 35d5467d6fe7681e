/*
 * Builds the button once and then shows its state by swapping one status picture. addTo must come
 * first, because the other methods use the nodes it creates. It starts on offer, and fill() then
 * puts in the hero's icon or turns the button off for good.
 */
#include "battle/view/menu/AidButton.h"

#include "battle/sim/Hero.h"
#include "battle/view/menu/MenuBarLook.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kNoAid{40583};
constexpr Rgb kSpentTint{0, 200, 0};
constexpr int kHeroIconTag = 1001;

}  // namespace

void AidButton::addTo(Node* menu, std::function<void()> onTap) {
    m_button = addButton(menu, "new_ui/battle_reinFrame.png", {570, 126},
                         {.onClick = std::move(onTap), .silent = true, .z = 2});
    m_heroIcon = addPicture(m_button, CreateHeroIcon(kPlaceholderHero), {0, -10}, {.tag = kHeroIconTag});
    m_noAidCaption = addLabel(m_button, FontStyle::Text25, kNoAid, {}, {.hidden = true});
    addPicture(m_button, "Friend_Icon.png", {-45, 50});
    m_status = addPicture(m_button, "", {0, -40});
    showOnOffer();
}

void AidButton::fill(const Hero* aidHero) {
    if (aidHero) return SetHeroIcon(m_heroIcon, aidHero->GetBaseID());

    m_button->setStateEnabled(false);
    m_heroIcon->setVisible(false);
    m_status->setVisible(false);
    m_noAidCaption->setVisible(true);
}

void AidButton::showOnOffer() {
    setStatus("UseRein.png");
    m_status->run(blinking(1));
}

void AidButton::showChosen() {
    setStatus("unUseRein.png");
}

void AidButton::showSpent() {
    setStatus("willUseRein.png");
    // Nothing here takes the tint back, which suits a call that is spent for the whole battle.
    m_heroIcon->setColor(kSpentTint);
}

void AidButton::setStatus(std::string_view picture) {
    // A blink stopped halfway can leave the picture faint, so the opacity is restored as well.
    m_status->stopAllActions();
    m_status->setOpacity(kOpaque);
    setPicture(m_status, picture);
}
