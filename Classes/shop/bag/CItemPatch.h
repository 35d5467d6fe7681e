#pragma once

#include "ui/widgets/CJXUpdateLayer.h"

/// The item fragments, and composing items from them.
class CItemPatch : public Creatable<CItemPatch, CJXUpdateLayer> {
public:
    bool init() override;

    void refreshItemPatchView();
    void deleteItemPatchCell();
};
