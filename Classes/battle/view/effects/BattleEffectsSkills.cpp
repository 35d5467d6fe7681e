// The shapes of skills.
#include "battle/sim/BattleEnvironment.h"
#include "battle/view/CBattleUI.h"
#include "battle/view/effects/BattleEffects.h"
#include "battle/view/effects/CLaser.h"
#include "battle/view/effects/CSpreadBullet.h"
#include "battle/view/effects/CTrack.h"
#include "battle/view/effects/SkillParticles.h"
#include "ui/Kit.h"

namespace {

constexpr int kSpreadBullets = 16;
constexpr float kTrackCurveAngle = 45;
constexpr float kLaserDelay = 0.025f;

// A blast armature and where it normally plays. The name serves twice: to build the armature, and
// as the animation to play on it.
struct FieldBlast {
    std::string_view armature;
    Vec2 usualPosition;
};

/// By element.
constexpr std::array<FieldBlast, kElementCount> kFieldBlasts{{
    {"Js_FriendSkill_2", {320, 600}},
    {"Js_FriendSkill_3", {320, 700}},
    {"Js_FriendSkill_4", {320, 600}},
    {"Js_FriendSkill_1", {320, 600}},
    {"Js_FriendSkill_5", {320, 600}},
}};

/// The particles at the root of a beam: a run of the element's numbered files.
struct MuzzleFlash {
    int first;
    int last;
    float scale;
};

// Rows follow the element codes, which start at 1. A row left out still compiles, but as zeros,
// because std::array fills up the rest.
constexpr std::array<MuzzleFlash, kElementCount> kMuzzleFlashes{{
    {2, 2, 1},
    {1, 2, 1.5f},
    {1, 2, 1.5f},
    {2, 3, 2},
    {1, 1, 1},
}};

/// The element's place in the two tables above.
std::optional<size_t> indexOf(Element element) {
    // Callers skip their tables when there is no index, so an element that knownElement does not
    // recognise can't read outside them. Code 3 gives index 2.
    if (knownElement(element) == Element::None) return std::nullopt;
    return codeOf(element) - 1;
}

// Other kinds give no angles, so playLaserEffect would show the muzzle flash without a beam. Ray
// is one of them, as its angle comes from the caller of playRayLaserEffect.
std::vector<float> beamAnglesOf(SkillKind pattern) {
    switch (pattern) {
        case SkillKind::HorizontalLaser: return {0, 180};
        case SkillKind::VerticalLaser: return {90, 270};
        case SkillKind::CrossLaser: return {0, 90, 180, 270};
        case SkillKind::DiagonalLaser: return {45, 135, 225, 315};
        default: return {};
    }
}

}  // namespace

// Called from the constructor. The armatures keep the order of the table, so one index from
// indexOf serves both arrays.
void BattleEffects::addFieldBlasts() {
    for (size_t i = 0; i < kFieldBlasts.size(); ++i) {
        m_fieldBlasts[i] = addArmature(&m_layer, kFieldBlasts[i].armature, kFieldBlasts[i].usualPosition,
                                       {.hidden = true, .z = kZEffect});
    }
}

void BattleEffects::callFriendSkillEft(Element element, std::optional<Vec2> position) {
    // Stands before the check of the element, so the sound is heard even when there is no blast to
    // show.
    playSound(MusicID::FriendSkill);
    const std::optional<size_t> index = indexOf(element);
    if (!index) return;

    Armature* blast = m_fieldBlasts[*index];
    // Set on every call, because an earlier one may have moved the shared armature away from its
    // usual place.
    blast->setPosition(position.value_or(kFieldBlasts[*index].usualPosition));
    blast->setVisible(true);
    blast->play(kFieldBlasts[*index].armature);
}

void BattleEffects::playBuffReleaseEft(uint8_t kind, Vec2 position) {
    for (const int part : {0, 1}) {
        playParticles(&m_layer, skillParticles("FreSkillReleasePu_%d_%d", kind, part), position,
                      {.z = kZEffect});
    }
}

void BattleEffects::playBombEffect(Vec2 position, Element element, int z) {
    // The number of files differs by element: Water has parts 0 to 2, the others 0 and 1.
    const int parts = element == Element::Water ? 3 : 2;
    for (int part = 0; part < parts; ++part) {
        playParticles(&m_layer, skillParticles("BombPu_%d_%d", codeOf(element), part), position, {.z = z});
    }
}

void BattleEffects::playTrackEffect(const SkillLook& look, Vec2 from, Vec2 to, int z) {
    const std::string name = formatString("Track_%d_%d", look.style, codeOf(look.element));
    m_layer.addChild(CTrack::create(from, to, name, look.speed, 0, kTrackCurveAngle), z);
}

void BattleEffects::playSpreadEffect(const SkillLook& look, Vec2 position, float secondsPerBullet) {
    for (int i = 0; i < kSpreadBullets; ++i) {
        // Multiplies before dividing, so rounding down costs less than a degree and does not add
        // up: bullet 1 flies at 22 degrees and bullet 15 at 337, where 15 steps of 22 would reach
        // just 330.
        const int wholeDegrees = 360 * i / kSpreadBullets;
        fireBullet(look, "EftSpread_%d_%d.png", position, static_cast<float>(wholeDegrees),
                   static_cast<float>(i) * secondsPerBullet);
    }
}

void BattleEffects::playShockWaveEffect(const SkillLook& look, Vec2 position, std::span<const float> angles) {
    playSound(MusicID::MainButton);
    // No delay, so the whole wave leaves at once. With no angles just the sound is played.
    for (const float angle : angles) fireBullet(look, "ShockWave_%d_%d.png", position, angle, 0);
}

void BattleEffects::fireBullet(const SkillLook& look, std::string_view framePattern, Vec2 position,
                               float angle, float delay) {
    // Both frame patterns take the style first and the element second. The frame has to lie in the
    // skill batch's texture, since a batch draws its children from one.
    const std::string frame = formatString(framePattern, look.style, codeOf(look.element));
    m_skillBatch->addChild(CSpreadBullet::create(position, angle, frame, look.speed, delay))
        ->setCol(look.caster, true, look.range);
}

void BattleEffects::playLaserEffect(const SkillLook& look, Vec2 position, SkillKind pattern,
                                    float fadeSeconds, uint16_t length) {
    // One flash for the whole pattern, however many beams leave from this point.
    playLaserPu(position, look.element);
    for (const float angle : beamAnglesOf(pattern))
        _addLaserEffect(look, position, angle, fadeSeconds, length);
}

void BattleEffects::playRayLaserEffect(const SkillLook& look, Vec2 position, float angle, float fadeSeconds,
                                       uint16_t length) {
    playLaserPu(position, look.element);
    _addLaserEffect(look, position, angle, fadeSeconds, length);
}

void BattleEffects::playLaserPu(Vec2 position, Element element) {
    const std::optional<size_t> index = indexOf(element);
    if (!index) return;

    const MuzzleFlash& flash = kMuzzleFlashes[*index];
    // Both ends are included: a row of {2, 2} plays file 2 alone, and {1, 2} plays two files.
    for (int part = flash.first; part <= flash.last; ++part) {
        playParticles(&m_layer, skillParticles("LasetParticle_1_%d_%d", codeOf(element), part), position,
                      {.scale = flash.scale, .z = kZEffect});
    }
}

// The skill's range becomes the beam's width here, while fireBullet hands the same field to the
// bullet's setCol. The length comes separately from the caller.
void BattleEffects::_addLaserEffect(const SkillLook& look, Vec2 position, float angle, float fadeSeconds,
                                    uint16_t length) {
    const Beam beam{.start = position,
                    .angle = angle,
                    .length = length,
                    .width = static_cast<float>(look.range),
                    .speed = look.speed,
                    .fadeSeconds = fadeSeconds,
                    .kind = look.style,
                    .stage = codeOf(look.element)};
    // Beams of one pattern share this delay, so a cross opens in four directions together.
    m_layer.addChild(CLaser::create(beam, kLaserDelay));
}
