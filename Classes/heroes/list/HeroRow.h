#pragma once

#include "framework/Prelude.h"
#include "ui/KitFwd.h"

/// One hero in the browsed list, with shortcuts to its detail, to intensifying and to advancing. The buttons
/// act on the hero that the row shows.
class HeroRow : public Creatable<HeroRow, Node> {
public:
    bool init() override;

    /// A hero that is not owned hides the row.
    void _setVerHeroInfo(uint32_t onlyId);

private:
    void OnVerHeroBtnClicked() const;
    void OnVerIntensifyBtnClicked() const;
    void OnVerAdvanceBtnClicked() const;

    uint32_t m_hero = 0;
    Sprite* m_frame = nullptr;
    CJXButton* m_icon = nullptr;
    Sprite* m_skill = nullptr;
    Sprite* m_attribute = nullptr;
    CJXLabelFont* m_name = nullptr;
    CJXLabelFont* m_level = nullptr;
    CJXLabelFont* m_fight = nullptr;
    StarRow* m_stars = nullptr;
    Sprite* m_statusTag = nullptr;
    CJXButton* m_intensify = nullptr;
    CJXButton* m_advance = nullptr;
};
