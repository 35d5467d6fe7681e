#pragma once

#include <functional>

#include "framework/Prelude.h"
#include "ui/KitFwd.h"

struct StarChest;

/// One of a world's star chests, placed by its centre, with the stars that it asks for beneath it.
class StarChestView : public Creatable<StarChestView, Node> {
public:
    enum class State { OutOfReach, Claimable, Claimed };

    /// The chest's button carries the chest's place, 0 to 2, as its tag.
    bool init(int index, std::function<void()> onClaim);

    void show(const StarChest& chest, State state);

private:
    RewardSlot* m_slot = nullptr;
    Sprite* m_glow = nullptr;
    Sprite* m_star = nullptr;
    Sprite* m_claimedMark = nullptr;
    CJXLabelFont* m_threshold = nullptr;
    CJXLabelFont* m_amount = nullptr;
};
