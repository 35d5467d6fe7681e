#pragma once

#include "ui/widgets/CJXUpdateLayer.h"

/// The player's profile card, which the main menu shows over its screens.
class PlayerInfoFrame : public Creatable<PlayerInfoFrame, CJXUpdateLayer> {
public:
    bool init() override;

    /// A touch outside this node closes the card.
    Node* getFrameNode() const;
    void refreshManual();
    void refreshManualRecoverTime();
};
