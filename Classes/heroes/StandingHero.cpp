/*
 * Builds the looping stand animation of a hero that qualifies for one.
 */
#include "heroes/StandingHero.h"

#include "data/tables/rows/Format.h"
#include "data/tables/rows/HeroRows.h"
#include "engine/effects/Armature.h"
#include "host/HostBridge.h"

Node* createStandingHero(const T_HeroInfo& hero) {
    if (g_DeviceMarkType != kCapableDevice || hero.starStyle != StarStyle::AnimatedHigh) return nullptr;
    // One name serves both armature and animation: fetterId 12 gives "Js_Hero_12_Stand".
    const std::string name = formatString("Js_Hero_%d_Stand", hero.fetterId);
    Armature* figure = Armature::create(name);
    if (figure) figure->play(name, Armature::Loop::Forever);
    return figure;
}
