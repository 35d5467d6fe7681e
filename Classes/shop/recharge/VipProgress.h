#pragma once

#include "framework/Prelude.h"
#include "ui/KitFwd.h"

/// The head of the recharge and VIP pop-ups: the player's VIP level with the bar towards the next, and a line
/// that tells what is still missing. It lays itself out in design coordinates.
class VipProgress : public Creatable<VipProgress, Node> {
public:
    bool init(float nextLevelY);

    /// Changes nothing without the rows it needs.
    void refresh();

private:
    void showHighestLevel(bool highest);

    CJXLabelFont* m_level = nullptr;
    ProgressBar* m_bar = nullptr;
    CJXLabelFont* m_progress = nullptr;
    Node* m_nextLine = nullptr;
    CJXLabelFont* m_missing = nullptr;
    CJXLabelFont* m_nextLevel = nullptr;
};
