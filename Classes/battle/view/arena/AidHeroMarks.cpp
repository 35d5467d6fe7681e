/*
 * Keeps two hidden icons and a glow on the battle layer and shows them around the aid hero's turn.
 * The icons are created once without a picture, and CallAidHeroUI fills them in for the hero it
 * finds.
 */
#include "battle/view/arena/AidHeroMarks.h"

#include "battle/sim/PveBattle.h"
#include "battle/view/CBattleUI.h"
#include "battle/view/actors/BTHeroUI.h"
#include "ui/Kit.h"

AidHeroMarks::AidHeroMarks(Node& layer)
    : m_portrait(addPicture(&layer, "", {}, {.hidden = true, .z = kZAidHero})),
      m_bubble(addPicture(&layer, "", {}, {.hidden = true, .z = kZAidHero})) {}

void AidHeroMarks::addGlow(Node& layer) {
    if (pveBattle().hasAidHero()) m_glow.addTo(&layer, pveBattle().GetAidHero(), kZAidHero);
}

void AidHeroMarks::CallAidHeroUI() {
    // Reads whoever is the attacker at this moment, so it has to run before the aid hero takes
    // that place.
    const Hero& hero = attackingHero();
    SetHeroCircleIcon(m_portrait, hero.GetBaseID());
    SetBubbleIcon(m_bubble, hero.GetBaseID());
    for (Sprite* icon : {m_portrait, m_bubble}) {
        icon->setPosition(toVec(hero.GetPosition()));
        icon->setScale(battleLayer().getAttackerUI()->getViewScale());
        icon->setVisible(true);
    }
}

void AidHeroMarks::HideAidHeroUI() {
    m_portrait->setVisible(false);
    m_bubble->setVisible(false);
}

void AidHeroMarks::callAidHeroPu(Vec2 position) {
    m_glow.setPosition(position);
    m_glow.start();
}
