#pragma once

#include <cstdint>
#include <vector>

#include "battle/view/BattleView.h"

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

    void callDropAction(const T_BattleDrop& drop);

private:
    CBattleUI& m_layer;
};
