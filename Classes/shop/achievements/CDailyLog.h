#pragma once

#include "ui/widgets/CJXUpdateLayer.h"

/// The rewards for logging in day after day.
class CDailyLog : public Creatable<CDailyLog, CJXUpdateLayer> {
public:
    bool init() override;

    void refreshGetState();
};
