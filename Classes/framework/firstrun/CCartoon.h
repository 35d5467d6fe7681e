#pragma once

#include <array>

#include "ui/KitFwd.h"
#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

namespace engine {
class Armature;
}

/// The cartoon around a new player's first battle. A touch turns a page once its animation has ended.
class CCartoon : public Creatable<CCartoon, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::Cartoon;

    bool init() override;
    void setUpdate(bool show, unsigned) override;
    bool onTouchBegan(const Touch& touch) override;

    void showCartoon(CartoonKind kind);

private:
    void OnSkipBtnClicked() { finish(); }
    void _callArmatureMovement() { setTouchEnabled(true); }
    /// Past the last page it ends the cartoon.
    void showPage();
    void finish();
    void removeSelf();

    CartoonKind m_kind = CartoonKind::BeforeFirstBattle;
    size_t m_page = 0;
    std::array<engine::Armature*, 4> m_armatures{};
    CJXButton* m_skipButton = nullptr;
};
