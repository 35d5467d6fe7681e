/*
 * Draws one beam as a stretched sprite, as particles, or as both, depending on its kind and stage.
 * init just keeps the beam and hands the delay to startAfter; the drawing is done in _start. The
 * sprite goes into the shared skill batch and the particles onto the battle layer, and both remove
 * themselves.
 */
#include "battle/view/effects/CLaser.h"

#include <array>

#include "battle/view/CBattleUI.h"
#include "battle/view/effects/BattleEffects.h"
#include "battle/view/effects/SkillParticles.h"
#include "ui/Kit.h"

namespace {

constexpr uint8_t kSparklingKind = 1;
constexpr uint8_t kPlainKind = 2;
constexpr uint8_t kFireStage = 1;
constexpr uint8_t kLightStage = 4;

constexpr float kPictureWidth = 50;
constexpr float kMuzzleDistance = 38;
constexpr int kFlickerFrames = 4;
constexpr float kFlickerFrameSeconds = 0.12f;

struct StageShape {
    float pictureHeight;
    float firstScaleY;
    float lastScaleY;
};

constexpr std::array kStageShapes{
    StageShape{130, 1, 7.0f}, StageShape{300, 1, 3.0f}, StageShape{350, 0, 2.5f},
    StageShape{300, 0, 2.5f}, StageShape{300, 0, 2.5f},
};

}  // namespace

bool CLaser::init(const Beam& beam, float delay) {
    m_beam = beam;
    startAfter(delay);
    return true;
}

void CLaser::_start() {
    const bool sparkles = m_beam.kind == kSparklingKind;
    if (!sparkles && m_beam.kind != kPlainKind) return;
    // Stages run from 1 to 5 and index kStageShapes less one, so anything else must stop here.
    if (m_beam.stage == 0 || m_beam.stage > kStageShapes.size()) return;

    // This pair is particles alone, so the fourth shape is used by the plain kind only.
    if (sparkles && m_beam.stage == kLightStage) return drawParticles(470, {0.4f * widthScale(), 1.2f});
    drawSprite();
    if (sparkles && m_beam.stage == kFireStage) drawParticles(550, {1, 2});
}

void CLaser::drawSprite() const {
    const StageShape& shape = kStageShapes[m_beam.stage - 1];
    const std::string frames = formatString("Laser_%d_%d_", m_beam.kind, m_beam.stage);
    // Anchored at its bottom, so that scaling its height lengthens the beam away from the muzzle.
    Sprite* sprite =
        addPicture(battleLayer().effects().skillBatch(), frames + "1.png", along(kMuzzleDistance),
                   {.anchor = anchors::kBottom, .rotation = rotation(), .scale = {1, shape.firstScaleY}});

    // Whole seconds only: a beam that is shorter than its speed is there at once.
    const int growthSeconds = m_beam.speed == 0 ? 0 : m_beam.length / m_beam.speed;
    // A length of 650 over a picture 130 high scales it to 5.
    const Action grow = act::scaleTo(static_cast<float>(growthSeconds), widthScale(),
                                     static_cast<float>(m_beam.length) / shape.pictureHeight);
    const Action flicker = playFrames(frames, kFlickerFrames, kFlickerFrameSeconds);
    // The fire stage flickers while it grows; the others reach full length first and then flicker
    // for 4 * 0.12 = 0.48 seconds.
    const Action shine = m_beam.stage == kFireStage
                             ? act::sequence(act::delay(0.04f), act::spawn(flicker, grow), act::delay(0.08f))
                             : act::sequence(grow, flicker);
    // The beam closes to zero width while its height goes to lastScaleY, whatever length it had.
    sprite->run(
        act::sequence(shine, act::scaleTo(m_beam.fadeSeconds, 0, shape.lastScaleY), act::removeSelf()));
}

void CLaser::drawParticles(float distance, Vec2 scale) const {
    ParticleEmitter* emitter =
        addParticles(&battleLayer(), skillParticles("LasetParticle_1_%d_1", m_beam.stage), along(distance),
                     {.scale = {scale.x, scale.y}, .z = kZEffect});
    emitter->setRotation(rotation());
    emitter->setAutoRemove(true);
}

Vec2 CLaser::along(float distance) const {
    return m_beam.start + toVec(directionOf(m_beam.angle)) * distance;
}

// A beam 100 wide gives 2, as the picture is 50 wide.
float CLaser::widthScale() const {
    return m_beam.width / kPictureWidth;
}
