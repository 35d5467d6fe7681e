#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Texture;
struct ParticleRecipe;

/// Sends out small pictures that fly, shrink and fade, as a particle file describes them (see
/// `ParticleRecipe`). It emits from its origin as soon as it is in the running scene.
class ParticleEmitter : public Creatable<ParticleEmitter, Node> {
public:
    /// What becomes of particles in flight when the emitter moves.
    enum class PositionType {
        Free = 0,      ///< they stay where they are in the world; the default
        Relative = 1,  ///< they stay where they are in the emitter's parent
        Grouped = 2,   ///< they move along with the emitter
    };

    ParticleEmitter();
    /// Empty: it emits nothing, and has ended after one frame.
    bool init() override { return true; }
    /// Fails, with one log line, when the file or its picture is missing or corrupt.
    bool init(std::string_view file);

    /// Emits no more; the particles in flight live out their lives.
    void stop() { m_active = false; }
    /// Drops the particles in flight and emits from the start.
    void restart();
    /// Whether it still emits: it has not been stopped, and its duration has not run out.
    bool isActive() const { return m_active; }
    int getParticleCount() const;

    /// Another picture for the particles. Null is ignored.
    void setTexture(Texture* texture);
    /// On, the emitter leaves its parent once it is not active and its last particle has gone.
    void setAutoRemove(bool autoRemove) { m_autoRemove = autoRemove; }
    void setPositionType(PositionType type);
    PositionType getPositionType() const { return m_positionType; }

    void onEnter() override;
    void update(float seconds) override;
    std::string_view getPictureName() const override { return m_file; }

protected:
    ~ParticleEmitter() override;
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    struct Particle;

    void emitDue(float seconds);
    void advance(Particle& particle, float seconds) const;
    Particle makeParticle(Vec2 source) const;
    Vec2 currentSource() const;

    std::string m_file;
    std::unique_ptr<ParticleRecipe> m_recipe;
    std::vector<Particle> m_particles;
    PositionType m_positionType = PositionType::Free;
    float m_elapsed = 0;
    float m_owed = 0;  // particles due but not yet emitted
    bool m_active = true;
    bool m_autoRemove = false;
};

}  // namespace engine
