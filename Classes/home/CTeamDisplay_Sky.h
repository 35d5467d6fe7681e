#pragma once

#include <array>

#include "home/MenuScreen.h"

/// A background of two bands of sky that drift to the right and wrap round. It scrolls from its creation on.
class CTeamDisplay_Sky : public Creatable<CTeamDisplay_Sky, MenuScreen> {
public:
    bool init() override;
    void update(float dt) override;
    void setUpdate(bool show, unsigned arg) override;

private:
    std::array<Sprite*, 2> m_back{};
    std::array<Sprite*, 2> m_front{};
};
