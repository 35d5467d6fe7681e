#pragma once

#include <array>

#include "data/tables/rows/Codes.h"
#include "framework/Prelude.h"

/// The two rings that turn under the hero who is about to be launched.
class SelectionRings {
public:
    /// Takes them from wherever they are.
    void showUnder(Node& heroView, AttackType type);
    void hide();

private:
    std::array<WeakHandle<Sprite>, 2> m_rings;
};
