#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "battle/view/BattleView.h"

enum class DropCounter : uint8_t;

enum class BattleDropType : uint16_t { Gold = 0, Diamond = 1, Egg = 2, Item = 3 };

/// One drop of a killed monster or prop.
struct T_BattleDrop {
    Vec2 position;
    uint16_t count = 0;
    uint16_t spread = 0;  ///< scatter and jump height
    BattleDropType type = BattleDropType::Gold;
    uint16_t id = 0;
};

/// The drops of killed monsters and props. The server's report and the view's death come in either
/// order; the second of the two throws them.
class BattleDrops {
public:
    explicit BattleDrops(CBattleUI& layer) : m_layer(layer) {}

    /// The server has told what an object dropped.
    void onReported(uint32_t objectId, std::vector<T_BattleDrop> drops);
    /// An object's view has died.
    void onViewDied(uint32_t objectId);

    /// Throws each piece of the drop; it flies to the menu bar.
    void callDropAction(const T_BattleDrop& drop);
    void callDropGoldAction(Vec2 position, uint16_t spread);
    void callDropDiamondAction(Vec2 position, uint16_t spread);
    void callDropEggAction(Vec2 position, uint16_t spread);
    void callDropItemAction(Vec2 position, uint16_t spread);

private:
    // Reports that wait for their view's death
    void insertBattleDrop(uint32_t objectId, std::vector<T_BattleDrop> drops);
    const std::vector<T_BattleDrop>* getBattleDrop(uint32_t objectId) const;
    void deleteBattleDropByid(uint32_t objectId) { m_reported.erase(objectId); }

    // Deaths that wait for their report
    void insertMonsterDieID(uint32_t objectId) { m_dead.insert(objectId); }
    /// Takes the id off the list; 0 when it is not on it.
    uint32_t getMonsterDieID(uint32_t objectId) { return m_dead.erase(objectId) ? objectId : 0; }

    void throwPrize(Sprite* prize, uint16_t spread, Vec2 counterPosition, DropCounter counter);
    void callGlint(Vec2 position, E_BattleUI_ZOrder z);
    Action arriveAt(DropCounter counter);
    static float _getRotateAngle(Vec2 from, Vec2 to) { return (to - from).heading(); }

    CBattleUI& m_layer;
    std::map<uint32_t, std::vector<T_BattleDrop>> m_reported;
    std::set<uint32_t> m_dead;
};
