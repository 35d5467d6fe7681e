/*
 * Lays out one slot for each atlas id, five to a row, and uncovers those the player has collected.
 * Atlas ids start at 1, so a slot sits in m_slots at its id less one. Whether a slot is collected
 * is read from its question mark pointer, which the progress count and the search for neighbours
 * both rely on. The table is built first, then _initData uncovers slots through refreshPetInfo,
 * which also serves later additions.
 */
#include "home/records/CHeroAtlas.h"

#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "heroes/detail/CHeroInfo.h"
#include "home/CMainMenu.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kCollected{40051};

constexpr int kSlotsPerRow = 5;
constexpr uint16_t kPlaceholderHero = 1;

uint16_t heroAt(int atlasId) {
    return CStaticDB::Instance()->getBaseIdByAtlasId(static_cast<uint16_t>(atlasId));
}

}  // namespace

bool CHeroAtlas::init() {
    if (!MenuScreen::init()) return false;

    // The top layer holds nothing; the catalogue hangs from the bottom.
    addCenterLayer(this, kPinTop, {320, 469});
    Layer* layer = addCenterLayer(this, kPinBottom, {320, 469});
    _createView(layer);
    addLabel(layer, FontStyle::Text24, kCollected, {470, 151}, {.z = 1});
    m_progress = addLabel(layer, FontStyle::Number30, "", {440, 150},
                          {.align = HAlign::Right, .box = {300, 60}, .z = 1});
    addBackButton(
        this, [this] { OnBackBtnClicked(); }, TouchEvent::Click);
    // This needs the progress label and the filled cells. A slot whose question mark has not been
    // created yet would count as collected.
    _initData();
    return true;
}

void CHeroAtlas::_createView(Node* layer) {
    // The slots are sized before the table is filled, because _createViewCell writes into them and
    // uses their number as its limit. With 12 slots the row count is (12 + 4) / 5 + 1 = 4.
    m_slots.resize(CStaticDB::Instance()->heroAtlas().size());
    // The empty row at the end lets the last one scroll clear of the progress label.
    const size_t rows = (m_slots.size() + kSlotsPerRow - 1) / kSlotsPerRow + 1;
    CJXTableView* table = addList(
        layer, {20, 167}, {.cell = {600, 118}, .snaps = false, .view = {600, 600 + GetAdaptiveAddHeight()}});
    fillList(table, rows, [this](Node* cell, int row) { _createViewCell(cell, row * kSlotsPerRow + 1); });
}

void CHeroAtlas::_createViewCell(Node* row, int firstAtlasId) {
    // The limit cuts the last row short and leaves the extra one empty: with 12 slots, the row
    // starting at 11 gets two and the row starting at 16 gets none.
    for (int column = 0; column < kSlotsPerRow && firstAtlasId + column <= std::ssize(m_slots); ++column) {
        const auto atlasId = static_cast<uint16_t>(firstAtlasId + column);
        const Vec2 place{static_cast<float>(66 + 116 * column), 57};
        const auto open = [atlasId] { OnPetBtnPointClicked(atlasId); };

        Slot& slot = m_slots[atlasId - 1];
        // The placeholder hero merely gives the frame and button a picture until refreshPetInfo
        // sets the real one. The button stays hidden until then.
        slot.frame = addPicture(row, CreateHeroFrame(kPlaceholderHero), place, {.scale = 0.9});
        slot.icon =
            addButton(row, CreateHeroIconBtn(kPlaceholderHero), place,
                      {.hidden = true, .inList = true, .onClick = open, .scale = 0.9, .tag = atlasId});
        setOnClick(slot.icon, open, TouchEvent::LongPress);
        slot.questionMark = addPicture(row, "new_03/QueMarkIcon.png", place);
        addLabel(row, FontStyle::Text20, formatString("NO.%d", atlasId), {place.x + 61, 28},
                 {.box = {200, 50}});
    }
}

void CHeroAtlas::_initData() {
    refreshProgress();  // also with none collected: "0/" and the size, rather than a blank
    for (const uint16_t atlasId : player().getHeroAtlas()) refreshPetInfo(atlasId);
}

void CHeroAtlas::refreshPetInfo(uint16_t atlasId) {
    // Id 0 would index before the first slot, and a slot already collected has no question mark
    // left to remove, so a repeated id is ignored.
    if (atlasId == 0 || atlasId > m_slots.size() || m_slots[atlasId - 1].isCollected()) return;

    Slot& slot = m_slots[atlasId - 1];
    // Clearing the pointer is what marks the slot as collected, so it has to happen before
    // refreshProgress counts.
    std::exchange(slot.questionMark, nullptr)->removeFromParent();
    SetHeroFrame(slot.frame, heroAt(atlasId));
    SetHeroIconBtn(slot.icon, heroAt(atlasId));
    slot.icon->setVisible(true);
    refreshProgress();
}

void CHeroAtlas::refreshProgress() {
    m_progress->setString(
        formatString("%d/%d", std::ranges::count_if(m_slots, &Slot::isCollected), m_slots.size()));
}

// Walks from the hero's slot in the direction of step, which is 1 or -1, until it meets a
// collected slot. An unknown hero, or one whose atlas id is out of range, gives 0.
uint16_t CHeroAtlas::collectedNeighbour(uint16_t baseId, int step) const {
    const T_HeroInfo* hero = CStaticDB::Instance()->getHeroInfo(baseId);
    const auto count = static_cast<int>(m_slots.size());
    if (!hero || hero->atlasId == 0 || hero->atlasId > count) return 0;

    for (int distance = 1; distance < count; ++distance) {
        // Adding count keeps the dividend from going negative: with 5 slots, a step of -1 from
        // atlas id 1 gives (0 - 1 + 5) % 5 = 4, the last slot. As distance stays below count, the
        // walk never returns to the hero it started from.
        const int index = (hero->atlasId - 1 + step * distance + count) % count;
        if (m_slots[index].isCollected()) return heroAt(index + 1);
    }
    return 0;
}

void CHeroAtlas::OnPetBtnPointClicked(uint16_t atlasId) {
    auto* details = menuScreen<CHeroInfo>();
    if (!details) return;
    // Both modes are set before the hero is shown, and the atlas id is turned into the base id
    // that CHeroInfo takes.
    details->setBackMode(HeroInfoBackMode::HeroAtlas);
    details->setShowMode(HeroInfoShowMode::HeroAtlas);
    details->showHeroInfoByBaseId(heroAt(atlasId));
}
