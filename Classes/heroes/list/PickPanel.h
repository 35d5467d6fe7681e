#pragma once

#include <functional>

#include "data/tables/rows/TextId.h"
#include "framework/Prelude.h"
#include "ui/KitFwd.h"

/// What the hero list shows while several heroes are picked: their count and OK above the grid, and what
/// they are worth below it. It covers the whole screen, and starts hidden.
class PickPanel : public Creatable<PickPanel, Node> {
public:
    bool init(std::size_t cap, TextId worthCaption, std::function<void()> onOk);

    void show(std::size_t count, uint32_t worth);

private:
    std::size_t m_cap = 0;
    CJXLabelFont* m_count = nullptr;
    CJXLabelFont* m_worth = nullptr;
};

/// The centre of the hero list's layers, a little below that of the screen.
inline constexpr Vec2 kHeroListCenter{320, 469};
