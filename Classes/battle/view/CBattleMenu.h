#pragma once

#include "ui/widgets/CJXUpdateLayer.h"

/// The battle's menu bar: hero slots, auto battle, speed, aid hero and settings.
class CBattleMenu : public Creatable<CBattleMenu, CJXUpdateLayer> {
public:
    bool init() override;

    void CloseAutoBattle();
    void setHeroHp(int slot, int hp);
};
