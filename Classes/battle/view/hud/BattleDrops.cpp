/*
 * Throws the pieces that a killed object dropped from its place towards the menu bar. An object's
 * report and the death of its view may come in either order: the first is stored under the
 * object's id, and the second finds it, throws the pieces and clears the entry. Each piece is a
 * sprite on the battle layer that runs its own sequence and removes itself at the end. Coins, eggs
 * and items also raise a counter in the menu as they land.
 */
#include "battle/view/hud/BattleDrops.h"

#include "battle/view/CBattleMenu.h"
#include "battle/view/CBattleUI.h"
#include "battle/view/effects/SkillParticles.h"
#include "battle/view/menu/CounterRow.h"
#include "data/Lookup.h"
#include "ui/Kit.h"

namespace {

constexpr std::string_view kDropBurst = "Particle/GoldStart.plist";

/// A random point above the start, which a piece flies by.
Vec2 drawWaypoint(Vec2 start, int spread) {
    // With a spread of 40 the point lies from 40 left to 39 right of the start, and 20 to 59 above
    // it.
    const int right = Random::below(2 * spread) - spread;
    const int up = Random::below(spread) + spread / 2;
    return start + Vec2(right, up);
}

// The hop takes one second and ends where it began. The wobble fills 0.4 to 0.6 seconds of it and
// turns back by the same angle, so the piece keeps its rotation.
Action hopAndWobble(float height, float degrees) {
    return act::spawn(
        act::jumpBy(1, {}, height, 1),
        act::sequence(act::delay(0.4f), act::rotateBy(0.1f, degrees), act::rotateBy(0.1f, -degrees)));
}

}  // namespace

void BattleDrops::onReported(uint32_t objectId, std::vector<T_BattleDrop> drops) {
    // The test also takes the id off the list of deaths, so a second report for the same object
    // would be stored as one that still waits.
    if (getMonsterDieID(objectId) == 0) return insertBattleDrop(objectId, std::move(drops));
    for (const T_BattleDrop& drop : drops) callDropAction(drop);
}

void BattleDrops::onViewDied(uint32_t objectId) {
    const std::vector<T_BattleDrop>* drops = getBattleDrop(objectId);
    // A report without drops still counts as a report: nothing is thrown, and its entry is erased
    // below rather than the death being noted.
    if (!drops) return insertMonsterDieID(objectId);
    for (const T_BattleDrop& drop : *drops) callDropAction(drop);
    // The pointer leads into the stored entry, so this must come after the loop.
    deleteBattleDropByid(objectId);
}

void BattleDrops::insertBattleDrop(uint32_t objectId, std::vector<T_BattleDrop> drops) {
    // A later report for the same object replaces the one that waits.
    m_reported[objectId] = std::move(drops);
}

const std::vector<T_BattleDrop>* BattleDrops::getBattleDrop(uint32_t objectId) const {
    return findIn(m_reported, objectId);
}

void BattleDrops::callDropAction(const T_BattleDrop& drop) {
    // The pieces of one drop all start in the same frame; the random waypoints spread them out. A
    // count of 0 throws nothing.
    for (int piece = 0; piece < drop.count; ++piece) {
        switch (drop.type) {
            case BattleDropType::Gold: callDropGoldAction(drop.position, drop.spread); break;
            case BattleDropType::Diamond: callDropDiamondAction(drop.position, drop.spread); break;
            case BattleDropType::Egg: callDropEggAction(drop.position, drop.spread); break;
            case BattleDropType::Item: callDropItemAction(drop.position, drop.spread); break;
        }
    }
}

void BattleDrops::callDropGoldAction(Vec2 position, uint16_t spread) {
    playParticles(&m_layer, kDropBurst, position, {.z = kZDrop});
    Sprite* coin = addPicture(&m_layer, "DropGold_1.png", position, {.scale = 0.8f, .z = kZDrop});
    addParticles(coin, skillParticles("DropGoldPu_0"), {});
    // This loop has no end of its own; it stops when the sequence below removes the coin, 1.5
    // seconds later.
    coin->run(loopFrames("DropGold_", 8, 0.03f));
    coin->run(act::sequence(act::jumpBy(0.5f, {}, spread, 1),
                            act::splineThrough(1, {position, drawWaypoint(position, spread), {110, 40}}),
                            arriveAt(DropCounter::Gold)));
}

void BattleDrops::callDropDiamondAction(Vec2 position, uint16_t spread) {
    constexpr Vec2 kEnd{500, 100};
    const Vec2 waypoint = drawWaypoint(position, spread);
    // The two turns take 0.6 of the flight's 1.5 seconds: first to face the waypoint, then to face
    // the end.
    const Action steer = act::sequence(act::rotateTo(0.3f, _getRotateAngle(position, waypoint)),
                                       act::rotateTo(0.3f, _getRotateAngle(waypoint, kEnd)));

    callGlint(position, kZDrop);
    // A diamond ends in a plain removal and not in arriveAt, so it raises no counter.
    addPicture(&m_layer, "Icon_Diamonds.png", position, {.scale = 0.6f, .z = kZDrop})
        ->run(act::sequence(hopAndWobble(2.0f * spread, 40),
                            act::spawn(act::splineThrough(1.5f, {position, waypoint, kEnd}), steer),
                            act::removeSelf()));
}

void BattleDrops::callDropEggAction(Vec2 position, uint16_t spread) {
    playSound(MusicID::EggDrop);
    callGlint(position, kZDrop);
    Sprite* egg =
        addPicture(&m_layer, "battleIcon_2.png", position, {.anchor = anchors::kBottom, .z = kZDrop});
    throwPrize(egg, spread, {240, 40}, DropCounter::Heroes);
}

void BattleDrops::callDropItemAction(Vec2 position, uint16_t spread) {
    callGlint(position, kZDrop);
    Sprite* box = addPicture(&m_layer, "battleIcon_3.png", position,
                             {.anchor = anchors::kBottom, .scale = 0.8f, .z = kZDrop});
    throwPrize(box, spread, {370, 40}, DropCounter::Items);
}

void BattleDrops::throwPrize(Sprite* prize, uint16_t spread, Vec2 counterPosition, DropCounter counter) {
    // The random waypoint bends the start of the curve, while the second control point is the same
    // for each prize and draws them together before they part for their counters.
    const Action flight =
        act::bezierTo(1, drawWaypoint(prize->getPosition(), spread), {320, 300}, counterPosition);
    // The hop takes 1 second, the rest 0.5 and the flight 1, so the counter rises 2.5 seconds
    // after the throw. The full turn brings the prize in upright.
    prize->run(act::sequence(hopAndWobble(spread, 30), act::delay(0.5f),
                             act::spawn(flight, act::rotateBy(1, -360)), arriveAt(counter)));
}

void BattleDrops::callGlint(Vec2 position, E_BattleUI_ZOrder z) {
    playParticles(&m_layer, kDropBurst, position, {.z = z});
    Sprite* glint = addPicture(&m_layer, "Glint.png", position, {.scale = 0, .z = z});
    glint->run(act::rotateBy(1, 90));
    // Growing, holding and shrinking take 0.05 + 0.9 + 0.05 seconds, just as long as the quarter
    // turn above.
    glint->run(
        act::sequence(act::scaleTo(0.05f, 4), act::delay(0.9f), act::scaleTo(0.05f, 0), act::removeSelf()));
}

// Counts the piece when it lands, not when it is thrown, and only then removes it. The call keeps
// a pointer to this object, which must therefore outlive the pieces in flight.
Action BattleDrops::arriveAt(DropCounter counter) {
    const auto count = [this, counter] { m_layer.getBattleMenu()->counters().receive(counter); };
    return act::sequence(act::call(count), act::removeSelf());
}
