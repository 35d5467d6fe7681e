#pragma once

#include <cstdint>

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// Lists where a hero can be obtained.
class HeroProduce : public Creatable<HeroProduce, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::HeroSources;

    bool init() override;

    void refreshProduceByBaseID(uint16_t baseId);
};
