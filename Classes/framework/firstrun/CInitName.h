#pragma once

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// Lets a new player choose a name.
class CInitName : public Creatable<CInitName, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::NameEntry;

    bool init() override;

    void SetEditboxName();
    void SendRequestPlayerName();
};
