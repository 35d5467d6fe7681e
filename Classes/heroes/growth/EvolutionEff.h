#pragma once

#include <cstdint>

#include "engine/effects/Armature.h"
#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// A full-screen animation of a hero evolving, which closes by itself. No screen opens it at present: the
/// player sees EvolutionSuccess.
class EvolutionEff : public Creatable<EvolutionEff, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::EvolutionEffect;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    /// Sets the hero that it shows.
    void refreshEvolutionEftInfo(uint16_t baseId);

private:
    void callEvolutionAct();
    void _callFogEffect();
    void _callWheelEffect();
    static void _callEffectTip();
    void _callFinishEffect();

    uint16_t m_baseId = 0;
    Armature* m_fog = nullptr;
    Armature* m_wheel = nullptr;
    Armature* m_glow = nullptr;
    Sprite* m_hero = nullptr;
};
