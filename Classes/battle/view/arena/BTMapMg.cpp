/*
 * Lays out the arena floor wave by wave with two layers used in turn. The first generate puts the
 * pictures straight into place, while later ones line up the next picture above the screen and
 * slide both layers down together.
 */
#include "battle/view/arena/BTMapMg.h"

#include "battle/sim/PveBattle.h"
#include "battle/view/BattleView.h"
#include "battle/view/arena/BTMap.h"
#include "data/tables/CStaticDB.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kWaveNumber{40127};

/// Two pictures of a scrolling map make three screens. This is what a wave sees of them.
enum class Stretch { LowerPart, Seam, UpperPart };

Stretch stretchOf(uint8_t mapKind, uint8_t wave) {
    // Waves 0, 1 and 2 see the lower part, the seam and the upper part, and wave 3 begins again
    // with a fresh picture.
    return BTMap::isScrolling(mapKind) ? static_cast<Stretch>(wave % 3) : Stretch::LowerPart;
}

}  // namespace

bool BTMapMg::init() {
    for (BTMap*& layer : m_layers) layer = addChild(BTMap::create());
    return true;
}

void BTMapMg::generate() {
    const T_DungeonInfo* dungeon = CStaticDB::Instance()->getDungeonInfo(pveBattle().GetBaseID());
    if (!dungeon) return;

    if (m_filled == 0) {
        start(dungeon->background, pveBattle().GetBatch());
    } else {
        advance(dungeon->background, pveBattle().GetBatch());
    }
}

// A resumed battle may start in any wave.
void BTMapMg::start(uint8_t mapKind, uint8_t wave) {
    switch (stretchOf(mapKind, wave)) {
        case Stretch::LowerPart: takeNextLayer()->generate(mapKind); break;
        case Stretch::Seam:
            takeNextLayer()->generate(mapKind, -BTMap::kScreenHeight);
            // The first picture now ends at 1440 - 960 = 480, and the second starts exactly there.
            takeNextLayer()->generate(mapKind, BTMap::kScrollingHeight - BTMap::kScreenHeight);
            break;
        case Stretch::UpperPart:
            takeNextLayer()->generate(mapKind, BTMap::kScreenHeight - BTMap::kScrollingHeight);
            break;
    }
}

void BTMapMg::advance(uint8_t mapKind, uint8_t wave) {
    const Stretch stretch = stretchOf(mapKind, wave);
    if (stretch != Stretch::UpperPart) {
        BTMap* layer = takeNextLayer();
        layer->generate(mapKind);
        // The slide takes off 960, so a seam picture placed at 1440 comes to rest at 480 and any
        // other at 0.
        layer->setPosition({0, stretch == Stretch::Seam ? BTMap::kScrollingHeight : BTMap::kScreenHeight});
    }
    for (BTMap* layer : m_layers) layer->move();
}

BTMap* BTMapMg::takeNextLayer() {
    return m_layers[m_filled++ % m_layers.size()];
}

void BTMapMg::CallMapShakeAction() {
    for (BTMap* layer : m_layers) layer->CallMapShakeAct();
}

// The batch counts from zero, so batch 0 is announced as 1.
void BTMapMg::_stageStartDisplay() const {
    showScreenTip(formatText(kWaveNumber, pveBattle().GetBatch() + 1));
}
