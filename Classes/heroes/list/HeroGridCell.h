#pragma once

#include <functional>

#include "framework/Prelude.h"
#include "heroes/list/HeroSortId.h"
#include "ui/KitFwd.h"

/// One slot of the hero grid, placed by its centre: an empty frame, or a hero with its marks.
class HeroGridCell : public Creatable<HeroGridCell, Node> {
public:
    using Handler = std::function<void(uint32_t onlyId)>;
    static constexpr float kScale = 0.875f;

    /// The column, 0 to 4, counts into the tags of the frame, the icon and the skill icon.
    bool init(int column, const Handler& onTap, const Handler& onHold);

    /// With the figure that the list is sorted by. A hero that is not owned leaves the cell empty.
    void showHero(uint32_t onlyId, HeroSortKey sortKey);
    /// 0 while the cell is empty.
    uint32_t getHero() const { return m_hero; }
    /// A marked hero is greyed out; an empty name removes the mark.
    void setStatusMark(std::string_view picture);
    void setSelected(bool selected);

private:
    void showMaterialBadge(std::string_view picture);

    uint32_t m_hero = 0;
    Sprite* m_frame = nullptr;
    Node* m_content = nullptr;
    CJXButton* m_icon = nullptr;
    Sprite* m_statusMark = nullptr;
    Node* m_badgeHolder = nullptr;
    Node* m_selectionMarks = nullptr;
    Sprite* m_skill = nullptr;
    Sprite* m_attribute = nullptr;
    CJXLabelFont* m_name = nullptr;
    CJXLabelFont* m_level = nullptr;
    CJXLabelFont* m_value = nullptr;
};
