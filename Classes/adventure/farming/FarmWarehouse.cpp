/*
 * Lists the seeds that the player holds as buttons with their counts, and hands the id of a tapped
 * one to the creator. refresh() compares the held ids with those last drawn, rebuilds the list if
 * they differ, and then writes the counts, which a rebuild leaves blank.
 */
#include "adventure/farming/FarmWarehouse.h"

#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "ui/Kit.h"

namespace {

std::vector<uint16_t> heldSeeds() {
    std::vector<uint16_t> seeds;
    for (const auto& [id, stack] : player().getItems()) {
        // Items without a table row are passed over, as are seeds whose stack has run down to 0.
        const T_ItemInfo* item = CStaticDB::Instance()->getItemInfo(id);
        if (item && item->kind == ItemKind::Seed && stack.count > 0) seeds.push_back(id);
    }
    return seeds;
}

}  // namespace

bool FarmWarehouse::init(std::function<void(uint16_t seedId)> onSeedTap) {
    m_onSeedTap = std::move(onSeedTap);
    addPicture(this, "Farm/FarmwareHouseBg.png", {110, 640}, {.anchor = anchors::kBottomLeft});
    return true;
}

void FarmWarehouse::refresh(bool rebuild) {
    std::vector<uint16_t> seeds = heldSeeds();
    // Counts are not part of the comparison: going from 5 to 4 of a seed keeps the list, going
    // from 1 to 0 rebuilds it.
    if (rebuild || seeds != m_seeds) {
        m_seeds = std::move(seeds);
        _createWareHouse();
    }
    _refreshSeedNums();
}

void FarmWarehouse::_createWareHouse() {
    if (m_list) m_list->removeFromParent();
    // The labels belong to the old list, so their pointers must not outlive it.
    m_counts.clear();

    // Five seeds take (5 + 1) / 2 = 3 columns; in the last, upper is 4 and the check below finds
    // no second seed.
    const size_t columns = (m_seeds.size() + 1) / 2;
    m_list = addList(this, {160, 660},
                     {.cell = {90, 150},
                      .horizontal = true,
                      .snaps = false,
                      .view = {250 + 10 * static_cast<float>(columns), 180}});
    fillList(m_list, columns, [this](Node* cell, int column) {
        const size_t upper = 2 * static_cast<size_t>(column);
        _createWareHouseInfo(cell, m_seeds[upper], 35);
        if (upper + 1 < m_seeds.size()) _createWareHouseInfo(cell, m_seeds[upper + 1], -50);
    });
    setListLength(m_list, columns + 1);  // an empty column after the last lets it scroll clear of the edge
}

void FarmWarehouse::_createWareHouseInfo(Node* cell, uint16_t seedId, float rise) {
    const Vec2 at{40, 90 + rise};
    addButton(cell, "ActiveAwardItemBG.png", at,
              {.inList = true,
               .onClick = [this, seedId] { m_onSeedTap(seedId); },
               .scale = 0.6,
               .silent = true,
               .tag = seedId});
    addPicture(cell, CreateItemIcon(seedId), at, {.scale = 0.6});
    m_counts[seedId] = addLabel(cell, FontStyle::Text18, "", {at.x, at.y - 20});
}

void FarmWarehouse::_refreshSeedNums() {
    for (const auto& [seedId, label] : m_counts) label->setString(player().getItemNums(seedId));
}
