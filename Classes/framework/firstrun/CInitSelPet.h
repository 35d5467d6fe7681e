#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "ui/KitFwd.h"
#include "ui/widgets/CJXUpdateLayer.h"

class CTeamDisplay_Sky;
class PetCarousel;

/// Lets a new player pick the first hero out of three: a swipe turns the carousel, and the panel below
/// describes the pet in its centre.
class CInitSelPet : public Creatable<CInitSelPet, CJXUpdateLayer> {
public:
    bool init() override;
    void setUpdate(bool show, unsigned) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    /// The choice reaches the server with the claim of the task that OK accepts.
    uint8_t getCurrentPetIndex() const;

private:
    struct Stat {
        Sprite* bar = nullptr;
        CJXLabelFont* value = nullptr;
    };

    void buildStats(Node* panel);
    void buildSummary(Node* panel);
    void _setPetInfo();
    void OnSureBtnClick();

    CTeamDisplay_Sky* m_sky = nullptr;
    PetCarousel* m_carousel = nullptr;
    std::array<CJXButton*, 2> m_arrows{};

    std::array<Sprite*, 5> m_stars{};
    std::array<Stat, 3> m_stats{};  ///< HP, attack, speed
    Sprite* m_portrait = nullptr;
    Sprite* m_attribute = nullptr;
    Sprite* m_attackType = nullptr;
    Sprite* m_friendSkillIcon = nullptr;
    CJXLabelFont* m_name = nullptr;
    CJXLabelFont* m_level = nullptr;
    CJXLabelFont* m_fight = nullptr;
    CJXLabelFont* m_uniqueSkill = nullptr;
    CJXLabelFont* m_friendSkill = nullptr;

    std::optional<bool> m_lastMoveWentRight;
};
