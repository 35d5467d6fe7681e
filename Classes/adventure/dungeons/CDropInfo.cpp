#include "adventure/dungeons/CDropInfo.h"

#include "adventure/dungeons/DropSlots.h"
#include "data/tables/CStaticDB.h"
#include "ui/Kit.h"

namespace {

constexpr size_t kColumns = 5;
constexpr size_t kCells = 2 * kColumns;

}  // namespace

bool CDropInfo::init() {
    logInfo("CDropInfo::init");
    if (!CMidTipFrame::init()) return false;
    m_title = addLabel(m_centerLayer, FontStyle::Text26, "", {295, 655}, {.maxWidth = 185});
    m_grid = addGroup(m_centerLayer, {100, 540});
    addCloseButton(m_centerLayer, {565, 645}, [this] { _onCloseBtnClicked(); });
    return true;
}

void CDropInfo::setDungeonId(uint16_t dungeonId) {
    const T_DungeonInfo* dungeon = CStaticDB::Instance()->getDungeonInfo(dungeonId);
    if (!dungeon || dungeonId == m_wDungeonId) return;
    m_wDungeonId = dungeonId;
    m_title->setString(dungeon->name);

    const auto showHero = [this](uint16_t baseId) {
        leaveForHeroDetail(*this, HeroInfoOpener::DropInfo, baseId);
    };
    const std::vector<T_Reward> drops = possibleDrops(*dungeon);
    m_grid->removeAllChildren();
    for (size_t cell = 0; cell < std::min(drops.size(), kCells); ++cell) {
        // A cell is tagged with what its handlers open: the item, or the hero that a fragment stands for.
        addDropSlot(m_grid, {108.0f * (cell % kColumns), -133.0f * (cell / kColumns)}, drops[cell],
                    {.frame = {.tagged = true},
                     .heroEvent = TouchEvent::UpInside,  // the grid does not scroll
                     .nameAt = {2, -70},
                     .nameFont = FontStyle::Text22,
                     .nameWidth = 100,  // 90 as drawn, with 18 points to the next name
                     .onHeroClick = showHero,
                     .scale = 0.9f});
    }
}
