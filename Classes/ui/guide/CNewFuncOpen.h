#pragma once

#include <cstdint>

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// Announces a function that the player's new level has opened.
class CNewFuncOpen : public Creatable<CNewFuncOpen, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::NewFunction;

    bool init() override;

    void clearGuideIDs();
    void addGuideID(uint16_t guideId);
    void OnCloseBtnClicked();
};
