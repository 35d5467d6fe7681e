#pragma once

#include <cstdint>

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

struct T_EggInfo;

/// Presents what the summon eggs held.
class CEggTwisted : public Creatable<CEggTwisted, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::SummonResults;

    bool init() override;

    void setDrawCount(uint8_t count);
    void clearResults();
    void addItemID(const T_EggInfo& result);
    void setPatchBtnshow(uint16_t itemId);
};
