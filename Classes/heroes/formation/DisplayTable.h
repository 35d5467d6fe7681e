#pragma once

#include "framework/Prelude.h"

/// One of the formation screen's four tables, with the figure of its hero. It is placed by its centre.
class DisplayTable : public Creatable<DisplayTable, Node> {
public:
    bool init() override;

    /// On a capable device the finest heroes are animated, unless `stillOnly`. An unknown hero leaves the
    /// table bare.
    void _setDisplayHeroIcon(uint16_t baseId, bool stillOnly);
    /// Tints table and figure.
    void setColor(Rgb color) override;

    /// The figure shoots up out of sight, where `exchange` puts another in its place, and comes down again.
    void flyOutAndBack(std::function<void()> exchange, std::function<void()> onLanded);

private:
    Sprite* m_table = nullptr;
    Sprite* m_still = nullptr;
    Node* m_armature = nullptr;
    uint16_t m_baseId = 0;
};
