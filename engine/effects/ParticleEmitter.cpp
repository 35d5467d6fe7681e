/*
 * Simulates particles in the emitter's own space and draws them as quads. `update` first ages and
 * moves the living, then drops the dead, then emits what is due, so a new particle is first drawn
 * at age 0. Each particle remembers where the emitter stood at its birth, and `draw` turns the
 * distance moved since then into an offset. The recipe is replaced only when a file has loaded; a
 * burst waits in `m_owed` until the next update.
 */
#include "engine/effects/ParticleEmitter.h"

#include <algorithm>
#include <random>

#include "engine/core/Lifetime.h"
#include "engine/effects/ParticleRecipe.h"

namespace engine {
namespace {

constexpr size_t kMostParticles = 1000;
constexpr float kFadeOutShare = 0.4f;

// Particles have chance of their own, so that how many are on the screen changes nothing in the game.
// Each process draws the same.
std::minstd_rand g_generator;
const lifetimes::Reset g_firstDrawsAnew{Lifetime::Process, [] { g_generator = {}; }};

float between(float low, float high) {
    constexpr unsigned kSteps = 4096;
    // The share stops at 4095/4096, so `high` itself is not reached when the two differ. `draw`
    // needs this to keep the chosen column below `looks`.
    return std::lerp(low, high, static_cast<float>(g_generator() % kSteps) / kSteps);
}

float within(ParticleRecipe::Range range) {
    return between(range.low, range.high);
}

// The smaller of two ramps wins. With a fadeIn of 0.1, a share of 0.05 gives 0.5, and a share of
// 0.8 gives 0.2 / 0.4 = 0.5 again. A fadeIn of 0 never reaches the division.
float opacityAt(float shareOfLife, float fadeIn) {
    const float appeared = shareOfLife < fadeIn ? shareOfLife / fadeIn : 1;
    return std::clamp(std::min(appeared, (1 - shareOfLife) / kFadeOutShare), 0.0f, 1.0f);
}

}  // namespace

struct ParticleEmitter::Particle {
    Vec2 source;  // where the emitter was at the particle's birth
    Vec2 position;
    Vec2 velocity;
    float size;
    float rotation;
    float spin;
    float life;
    float look;  // from 0 to 1, across the picture
    float age = 0;
};

ParticleEmitter::ParticleEmitter() : m_recipe(std::make_unique<ParticleRecipe>()) {}
ParticleEmitter::~ParticleEmitter() = default;

bool ParticleEmitter::init(std::string_view file) {
    const auto recipe = ParticleRecipe::load(file);
    // A failed load leaves the present recipe and particles as they were.
    if (!recipe) return false;
    m_file = file;
    *m_recipe = *recipe;
    restart();
    return true;
}

void ParticleEmitter::restart() {
    m_particles.clear();
    m_elapsed = 0;
    m_owed = m_recipe->burst;
    m_active = true;
}

int ParticleEmitter::getParticleCount() const {
    return static_cast<int>(m_particles.size());
}

void ParticleEmitter::setTexture(Texture* texture) {
    if (!texture) return;
    m_recipe->picture = texture;
    // The new picture is shown whole, also by particles already in flight.
    m_recipe->looks = 1;
}

void ParticleEmitter::setPositionType(PositionType type) {
    m_positionType = type;
    // Sources of different types are measured in different spaces and cannot be compared. Starting
    // afresh drops the offset that particles in flight had gathered.
    for (Particle& particle : m_particles) particle.source = currentSource();
}

void ParticleEmitter::onEnter() {
    Node::onEnter();
    scheduleUpdate();  // here, because a removal ends it and emitters are added again
}

void ParticleEmitter::update(float seconds) {
    for (Particle& particle : m_particles) advance(particle, seconds);
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (m_active) emitDue(seconds);
    // Comes last, so that nothing here touches the emitter after its parent has let go of it.
    if (m_autoRemove && !m_active && m_particles.empty()) removeFromParent();
}

void ParticleEmitter::advance(Particle& particle, float seconds) const {
    // Dividing, rather than subtracting a share, keeps drag from turning a particle round in a
    // long frame: a drag of 2 over 0.5 seconds halves the speed. The position then uses the new
    // velocity.
    particle.velocity = (particle.velocity + m_recipe->gravity * seconds) / (1 + m_recipe->drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
}

void ParticleEmitter::emitDue(float seconds) {
    const bool endless = m_recipe->duration < 0;
    // The last frame counts only the time left. With a duration of 0 the rate adds nothing, but
    // the burst still goes out below before the emitter rests.
    m_owed += m_recipe->rate * (endless ? seconds : std::min(seconds, m_recipe->duration - m_elapsed));
    m_elapsed += seconds;
    m_active = endless || m_elapsed < m_recipe->duration;

    const Vec2 source = currentSource();
    for (; m_owed >= 1 && m_particles.size() < kMostParticles; --m_owed) {
        m_particles.push_back(makeParticle(source));
    }
    // Keeps the fraction for the next frame: 50 a second at 60 frames owes 0.83, then 1.67, which
    // emits one and carries 0.67. Whole particles held back by the limit are dropped, so they do
    // not rush out later.
    m_owed = std::fmod(m_owed, 1.0f);
}

ParticleEmitter::Particle ParticleEmitter::makeParticle(Vec2 source) const {
    const ParticleRecipe& recipe = *m_recipe;
    // The turned y axis has length 1; 0 degrees gives (0, 1), straight up.
    const Vec2 direction = Transform::rotation(within(recipe.direction)).yAxis;
    const Vec2 offset{recipe.area.x * between(-0.5f, 0.5f), recipe.area.y * between(-0.5f, 0.5f)};
    const float spin = within(recipe.spin);
    // Braces evaluate from left to right, so the order of these members fixes which random number
    // goes where. A particle without spin stays upright and draws no number for its rotation.
    return {.source = source,
            .position = offset + direction * recipe.radius,
            .velocity = direction * within(recipe.speed),
            .size = within(recipe.size),
            .rotation = spin == 0 ? 0 : between(0, 360),
            .spin = spin,
            .life = within(recipe.life),
            .look = between(0, 1)};
}

Vec2 ParticleEmitter::currentSource() const {
    switch (m_positionType) {
        case PositionType::Free: return toWorld({});
        case PositionType::Relative: return getPosition();
        case PositionType::Grouped: break;
    }
    return {};
}

void ParticleEmitter::draw(Canvas& canvas, const Transform& toWorld) {
    // Beyond this line there is a picture: the default recipe has neither burst nor rate, and a
    // loaded one comes with its picture.
    if (m_particles.empty()) return;
    const ParticleRecipe& recipe = *m_recipe;
    const float looks = static_cast<float>(recipe.looks);
    const Size cell{recipe.picture->getSize().width / looks, recipe.picture->getSize().height};
    const Vec2 source = currentSource();
    const bool inParent = m_positionType == PositionType::Relative && getParent();
    const Transform sourceToWorld = inParent ? getParent()->getTransformToWorld() : Transform{};

    for (const Particle& particle : m_particles) {
        const float share = particle.age / particle.life;
        const float width = particle.size * std::lerp(1.0f, recipe.growth, share);
        // The particle's size is its width; the height keeps the column's proportions. A 32 by 64
        // column at width 16 is 32 high.
        const Size size{width, width * cell.height / cell.width};
        Transform place =
            toWorld * Transform::translation(particle.position) * Transform::rotation(particle.rotation);
        // If a free emitter went from x 100 to 130, the difference is -30, which holds the
        // particle where it was. Grouped sources are both zero, so nothing shifts.
        place.origin += sourceToWorld.applyToDirection(particle.source - source);

        Rgba tint = getTint();
        tint.a = static_cast<uint8_t>(tint.a * opacityAt(share, recipe.fadeIn));
        const Rect area{{std::floor(particle.look * looks) * cell.width, 0}, cell};
        canvas.drawArea(recipe.picture, area, {-size.center(), size}, place, tint, recipe.blend);
    }
}

}  // namespace engine
