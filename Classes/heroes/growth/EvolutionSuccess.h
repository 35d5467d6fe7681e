#pragma once

#include <array>

#include "engine/effects/Armature.h"
#include "heroes/HeroNumbers.h"
#include "ui/KitFwd.h"
#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// Presents a hero that has just evolved, and its figures before and after. It is told which hero, and is
/// shown with the new base id; any touch closes it.
class EvolutionSuccess : public Creatable<EvolutionSuccess, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::EvolutionResult;

    bool init() override;
    /// The player model holds the evolved hero already; `baseIdBefore` is the kind it evolved from.
    void setEvolvedHero(uint32_t onlyId, uint16_t baseIdBefore);
    void setUpdate(bool show, unsigned newBaseId) override;
    bool onTouchBegan(const Touch& touch) override;

private:
    struct Row {
        CJXLabelFont* caption = nullptr;
        CJXLabelFont* before = nullptr;
        Sprite* arrow = nullptr;
        CJXLabelFont* after = nullptr;
        Sprite* riseMark = nullptr;
    };

    /// Every showing starts on a fresh stage, so nothing of the last one is left running.
    void buildStage(uint16_t newBaseId);
    void readNumbers(uint16_t newBaseId);
    void _playmature();
    void _maturecallfunc();
    void _EvoSuccessFunc();
    void _actionHp();
    void _actionAtt();
    void _actionSpeed();
    static CJXLabelFont* revealAfter(const Row& row);
    /// The figures after stay blank for a hero that has gone meanwhile.
    bool isHeroStillOwned() const;

    uint32_t m_onlyId = 0;
    uint16_t m_baseIdBefore = 0;
    HeroNumbers m_before;
    HeroNumbers m_after;

    Node* m_stage = nullptr;
    Sprite* m_hero = nullptr;
    Sprite* m_banner = nullptr;
    Sprite* m_statsGround = nullptr;
    Armature* m_rays = nullptr;
    Armature* m_flash = nullptr;
    std::array<Row, 3> m_rows{};  ///< HP, attack, speed
};
