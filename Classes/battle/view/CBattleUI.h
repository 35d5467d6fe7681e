#pragma once

#include <cstdint>
#include <vector>

#include "ui/widgets/CJXUpdateLayer.h"

class CBattleMenu;
struct T_BattleDrop;

/// The battle on screen: map, heroes, monsters and effects, driven by the simulation.
class CBattleUI : public Creatable<CBattleUI, CJXUpdateLayer> {
public:
    bool init() override;

    CBattleMenu* getBattleMenu() const;
    void StartAutoBattle();
    void setNextBatchBtnVisible(bool visible);
    void sendHeroReviveMsg(uint8_t slot);
    /// The slot of the fallen hero whose revive button was pressed last.
    uint8_t getReviveSlot() const;
    void callDropAction(Vec2 position, int count, uint16_t spread, int kind, uint16_t id);
    /// Whether the object's view has already died; forgets that it has.
    bool getMonsterDieID(uint32_t objectId);
    void insertBattleDrop(uint32_t objectId, const std::vector<T_BattleDrop>& drops);
    Sprite* getAimArrow() const;
};
