#pragma once

#include <array>

#include "heroes/formation/DisplayTable.h"
#include "net/protocol/PlayerRecords.h"

/// The four tables on their loop, which is seen from the front and a little above: a table grows and
/// brightens as it comes forward. Table k belongs to formation slot k.
class FormationLoop : public Creatable<FormationLoop, Node> {
public:
    static constexpr int kSlots = kFormationSlots;

    /// `onSettled` is called whenever a table has come to rest in front.
    bool init(std::function<void()> onSettled);

    DisplayTable* table(int slot) const { return m_tables[slot]; }
    /// Turns the loop as far as a finger has moved the front of it.
    void turnBy(float distance);
    /// The slot whose table is close to the front, if any is.
    std::optional<int> slotNearFront() const;
    /// Moves a slot's table to the front, and the others to their places.
    void snapTo(int slot);

private:
    void _callFuncDisPet(DisplayTable* front);

    std::array<DisplayTable*, kSlots> m_tables{};
    std::function<void()> m_onSettled;
};
