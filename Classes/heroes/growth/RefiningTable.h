#pragma once

#include <array>
#include <functional>

#include "engine/effects/Armature.h"
#include "framework/Prelude.h"
#include "ui/KitFwd.h"

/// The middle of the refining altar, where the heroes' essences meet.
inline constexpr Vec2 kAltarCenter{320, 600};

/// One of the altar's five floating tables, on which a hero waits to be refined.
class RefiningTable {
public:
    static constexpr int kCount = 5;

    RefiningTable(Node* altar, int index, const std::function<void()>& onTap);

    /// An unknown hero, such as 0, empties it.
    void show(uint16_t baseId);

    // The steps of a sacrifice, in order.
    void burn();
    void sendEssence();
    void recallEssence();
    void fadeBackIn();

    /// Lets a node drift up and back for ever, at a pace of its own.
    static void _actionTableStage(Node* node, Vec2 offset);

private:
    int m_index;
    CJXButton* m_slot = nullptr;
    Sprite* m_flash = nullptr;
    std::array<Sprite*, 5> m_stars{};  ///< as many shown as the hero has stars
    Armature* m_fire = nullptr;
    Armature* m_essence = nullptr;
};
