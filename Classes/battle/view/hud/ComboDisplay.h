#pragma once

#include <array>
#include <cstdint>

#include "framework/Prelude.h"
#include "ui/KitFwd.h"

/// The count of hits in one launch, and the praise that it earns.
class ComboDisplay {
public:
    explicit ComboDisplay(Node& layer);

    void show(uint16_t hits);
    void hide();

private:
    struct Rating {
        Sprite* picture = nullptr;
        uint16_t hits = 0;
        Action action;
        bool given = false;  ///< in this combo
    };

    void begin();
    static Action _getComboAction();

    bool m_shown = false;
    CJXLabelFont* m_label;
    Sprite* m_caption;  ///< on the label, which leaves its scale alone
    std::array<Rating, 3> m_ratings;
};
