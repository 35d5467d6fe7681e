#pragma once

#include <functional>

#include "data/tables/rows/TextId.h"
#include "framework/Prelude.h"
#include "ui/KitFwd.h"
#include "ui/widgets/CJXLayer.h"
#include "ui/widgets/FontStyle.h"

/// Where the parts of a pick panel stand and how large they are; each kind of pick has its own.
struct PickPanelLayout {
    FontStyle countFont;
    Vec2 countAt;   ///< the centre of the count, or of its box
    Size countBox;  ///< when given, the count starts at its left edge
    float okScale = 1;
    TouchEvent okEvent = TouchEvent::UpInside;  ///< what the OK button answers
    TextId worthCaption;
    float rowY = 180;  ///< of the caption and the worth
    FontStyle worthFont;
    float worthHeight = 60;  ///< of the box of 300 centred at x 320 whose left edge the worth starts at
};

/// What the hero list shows while several heroes are picked: their count and OK above the grid, and what
/// they are worth below it. It covers the whole screen, and starts hidden.
class PickPanel : public Creatable<PickPanel, Node> {
public:
    bool init(std::size_t cap, const PickPanelLayout& layout, std::function<void()> onOk);

    void show(std::size_t count, uint32_t worth);

private:
    std::size_t m_cap = 0;
    CJXLabelFont* m_count = nullptr;
    CJXLabelFont* m_worth = nullptr;
};

/// The centre of the hero list's layers, a little below that of the screen.
inline constexpr Vec2 kHeroListCenter{320, 469};
