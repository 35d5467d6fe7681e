#pragma once

#include <array>
#include <cstdint>

#include "framework/Prelude.h"

class CBattleUI;
class CJXButton;
namespace engine {
class ParticleEmitter;
}

/// Fallen heroes: their fall, the buttons that offer to revive them, the request, and their return.
class HeroRevival {
public:
    explicit HeroRevival(CBattleUI& layer);

    // Falling
    void callHeroDead(uint8_t slot);
    void showHeroReviveBtn(uint8_t slot);
    void setHeroReviveBtnIcon(uint8_t slot, uint16_t baseId, float scale);
    /// Takes a fallen hero's grave off the field, for a hero that leaves the battle without a revive.
    void clearGrave(uint8_t slot);

    /// Whether fallen heroes may be revived at this moment of this battle.
    bool isOnOffer() const;
    /// Asks the player to confirm the price, or tells that no revive is left. The offline battle revives
    /// at once.
    void offer(uint8_t slot);
    void sendHeroReviveMsg(uint8_t slot);
    /// The slot that was offered last.
    uint8_t getReviveSlot() const { return m_revivingSlot; }

    // Once the server has agreed
    void callHeroReviveSuccessClue(int32_t price) const;
    void callHeroRevive(uint8_t slot);
    void hideHeroReviveBtn();

private:
    struct Grave {
        ParticleEmitter* mist = nullptr;
        CJXButton* button = nullptr;
        Sprite* icon = nullptr;
    };

    void _onHeroReviveClick(uint8_t slot);
    void _playHeroReviveEft(Vec2 position);

    CBattleUI& m_layer;
    std::array<Grave, 4> m_graves;
    uint8_t m_revivingSlot = 0;
};
