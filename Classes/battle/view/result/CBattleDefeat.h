/*
 * Declares a screen whose widgets are created in init and then reused: setUpdate animates them on
 * showing and parks them on hiding. The two arrays keep the widgets that move, and m_shortcuts
 * follows the order of the shortcut table.
 */
#pragma once

#include <array>
#include <cstdint>

#include "ui/KitFwd.h"
#include "ui/frames/CBigCenterFrame.h"
#include "ui/popups/PopupKind.h"

/// The defeat screen, with three shortcuts to ways of growing stronger.
class CBattleDefeat : public Creatable<CBattleDefeat, CBigCenterFrame> {
public:
    static constexpr PopupKind kKind = PopupKind::Defeat;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    void refreshDefeatInfo(uint16_t dungeonId);
    void OnSureBtnClicked();

private:
    void playOpening();
    void park();
    void leaveBattle();
    void _callChangeScene(size_t shortcut);

    CJXLabelFont* m_place = nullptr;
    std::array<Sprite*, 4> m_letters{};
    std::array<CJXButton*, 3> m_shortcuts{};
};
