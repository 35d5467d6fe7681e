#pragma once

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// Redeems a gift code.
class PublicNumber : public Creatable<PublicNumber, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::GiftCode;

    bool init() override;
};
