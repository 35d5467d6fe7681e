/*
 * Holds the behaviour that a fighter's view has whatever its kind. Hits come in through
 * noticeByHit and reach the subclass's _byHit at once or, when delayed, from update once their
 * time is up; the subclass can then use floatWord and playHitEffect to show them. The buff icon
 * runs on a timer of its own and reads the list of tags that setBuffTag edits.
 */
#include "battle/view/actors/BTCreatureUI.h"

#include "battle/sim/Creature.h"
#include "battle/view/CBattleUI.h"
#include "battle/view/actors/Moves.h"
#include "battle/view/effects/BattleEffects.h"
#include "battle/view/hud/BattleHud.h"
#include "framework/overlay/CStateCenter.h"
#include "ui/Kit.h"

namespace {

constexpr std::string_view kBobKey = "bob";
constexpr float kSecondsPerBuffIcon = 0.5f;

}  // namespace

bool BTCreatureUI::init() {
    setAnchorPoint(anchors::kCenter);
    m_body = addPicture(this, "", {});
    scheduleUpdate();
    return true;
}

void BTCreatureUI::update(float dt) {
    std::vector<T_UnitByHit> due;
    // Due hits leave the queue first and play last, so that a hit queued from within _byHit
    // neither upsets this walk nor ages in the same frame. A hit of 0.05 s at 0.016 s a frame has
    // 0.002 s left after three updates and plays in the fourth.
    std::erase_if(m_delayedHits, [&](const T_UnitByHit& hit) {
        if (hit.delay <= dt) due.push_back(hit);
        return hit.delay <= dt;
    });
    for (T_UnitByHit& hit : m_delayedHits) hit.delay -= dt;
    for (const T_UnitByHit& hit : due) _byHit(hit);
}

void BTCreatureUI::noticeByHit(const T_UnitByHit& hit) {
    if (hit.delay == 0) return _byHit(hit);
    m_delayedHits.push_back(hit);
}

void BTCreatureUI::stopAction() {
    removeGrid();
    stopAllActions();
}

Vec2 BTCreatureUI::entityPosition() const {
    return toVec(creature().GetPosition());
}

void BTCreatureUI::setViewScale(float scale) {
    m_viewScale = scale;
    setScale(scale);
}

void BTCreatureUI::fitToBody() {
    setContentSize(m_body->getContentSize());
    m_body->setPosition(getContentCenter());
}

void BTCreatureUI::floatWord(int value, float growth, float scale) const {
    const float size = scale != 0 ? scale : toFloat(7 + Random::below(7)) / 10;
    battleLayer().hud().showFloatDamage(getPosition(), creature().GetCollisionR(), value, growth, size);
}

void BTCreatureUI::playHitEffect(const T_UnitByHit& hit) const {
    const T_Point rim =
        GetCollisionPositionTar(toPoint(hit.position), toPoint(getPosition()), creature().GetCollisionR());
    battleLayer().effects().playByHitEffect(hit.atSurface ? toVec(rim) : hit.position, hit.element,
                                            hit.attackType, hit.wall, hit.skill, kZHit);
}

// Each starts at a moment of its own, so that a wave does not bob in step.
void BTCreatureUI::bobInPlace(float beat) {
    const float ownBeat = beat * creature().GetOjRadius() / kUsualRadius;
    // The wait and the bob share one key, so a second call replaces either instead of adding a
    // second bob. The base class is named because this class's own stopAction hides its overload.
    Node::stopAction(kBobKey);
    run(act::after(toFloat(Random::below(13)) * 0.05f, [this, ownBeat] { run(idleBob(ownBeat), kBobKey); }),
        kBobKey);
}

void BTCreatureUI::playLandingDust(Vec2 position, int z) {
    overlay().playAnimation({.prefix = "AniFallDown_", .frameDelay = 0.1f, .count = 5, .z = z, .scale = 1.5f},
                            &battleLayer(), position);
}

void BTCreatureUI::createBuffIcon() {
    m_buffIcon = addPicture(this, "", {-10, 20}, {.hidden = true, .scale = 2});
    m_buffArrow = addPicture(m_buffIcon, "BuffAct.png", {30, 10});
}

void BTCreatureUI::startBuffCycle() {
    m_buffTags.clear();
    // Without this a view that is dressed again would run two cycles and step through the tags
    // twice as fast.
    m_buffIcon->stopAllActions();
    m_buffIcon->run(act::forever(act::after(kSecondsPerBuffIcon, [this] { _displayBuffIcon(); })));
}

void BTCreatureUI::setBuffTag(uint8_t tag) {
    tag == kClearBuffTags ? m_buffTags.clear() : m_buffTags.push_back(tag);
}

void BTCreatureUI::_displayBuffIcon() {
    m_buffIcon->setVisible(!m_buffTags.empty());
    if (m_buffTags.empty()) return;

    // The list may have been cleared since the last turn: with the index at 3 and one new tag, it
    // starts again at 0.
    if (m_nextBuffTag >= m_buffTags.size()) m_nextBuffTag = 0;
    const uint8_t tag = m_buffTags[m_nextBuffTag++];
    setPicture(m_buffIcon, formatString("BuffUp_%d.png", tag));
    m_buffArrow->setRotation(BuffType{tag} == BuffType::AttackDown ? 0 : 180);  // the picture points down
}
