#pragma once

#include "ui/KitFwd.h"
#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// Describes a tower floor, and starts its battle or offers another attempt. It is shown with the floor.
class CTowerEnterInfo : public Creatable<CTowerEnterInfo, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::TowerEntry;

    bool init() override;
    void setUpdate(bool show, unsigned floor) override;

private:
    void _setInfo();
    void OnSureBtnClick();

    int m_floor = 0;
    CJXLabelFont* m_floorName = nullptr;
    CJXLabelFont* m_condition = nullptr;
    CJXLabelFont* m_reward = nullptr;
};
