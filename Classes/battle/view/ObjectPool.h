#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "framework/Prelude.h"
#include "framework/Singleton.h"
#include "ui/KitFwd.h"
#include "ui/widgets/FontStyle.h"

namespace engine {
class ParticleEmitter;
}

/// Keeps sprites, emitters and labels for reuse. The battle makes its effects afresh, so no pool of
/// emitters or labels is registered at present. Whoever takes a node must add it to a parent or hold it.
class ObjectPool : public Singleton<ObjectPool, Lifetime::Login> {
public:
    struct T_ParticlePool {
        std::string file;
        int initialCount = 0;
        float seconds = 0;
    };

    ObjectPool();
    ~ObjectPool();

    void registerParticles(uint16_t id, T_ParticlePool kind) { m_particles[id].kind = std::move(kind); }
    void registerFont(FontStyle style) { m_labels.try_emplace(style); }
    /// Fills the pools that are registered by now.
    bool init();
    bool initWhenEnterDungeon() { return true; }
    bool clearWhenLeaveDungeon() { return true; }

    Sprite* getSprite();
    void recycleSprite(Sprite* sprite);

    // For an id or style that is not registered these give null, and keep nothing.

    ParticleEmitter* getParticleSystemQuard(uint16_t id);
    float getParticleSystemQuardTime(uint16_t id) const;
    void recycleParticleSystemQuard(ParticleEmitter* emitter, uint16_t id);
    CJXLabelFont* getFont(FontStyle style);
    void recycleFont(CJXLabelFont* label, FontStyle style);

    void printOut() const;
    int spritesMade() const { return m_sprites.made; }

private:
    template <class T>
    struct Shelf {
        template <class... Args>
        void stock(int count, const Args&... args);
        /// The node that has waited longest, or else a new one.
        template <class... Args>
        T* take(const Args&... args);

        std::deque<Handle<T>> idle;
        int made = 0;
    };

    struct ParticleShelf : Shelf<ParticleEmitter> {
        T_ParticlePool kind;
    };

    Shelf<Sprite> m_sprites;
    std::map<uint16_t, ParticleShelf> m_particles;
    std::map<FontStyle, Shelf<CJXLabelFont>> m_labels;
};
