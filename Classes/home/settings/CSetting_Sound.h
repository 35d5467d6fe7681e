#pragma once

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// The music and sound switches; in battle also the way out.
class CSetting_Sound : public Creatable<CSetting_Sound, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::SoundSettings;

    bool init() override;

    void setEnterBattle(bool inBattle);
};
