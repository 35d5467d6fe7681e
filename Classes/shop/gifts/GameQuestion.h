#pragma once

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// The questionnaire.
class GameQuestion : public Creatable<GameQuestion, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::Questionnaire;

    bool init() override;

    void setOpenedFromSettings(bool fromSettings);
};
