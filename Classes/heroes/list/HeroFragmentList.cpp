/*
 * Lists the player's hero fragments with their progress towards a hero, and lets the player
 * compose one or look at the hero first. The refresh compares the player's stacks with
 * m_shownCounts, rebuilds only the rows whose count changed, then sorts all rows and recounts
 * those that can be composed. Composing only sends a request here; rows change when refresh or
 * removeUsedUp is called. Item ids serve as row keys throughout, and heroOf turns them into hero
 * ids.
 */
#include "heroes/list/HeroFragmentList.h"

#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/CommonTexts.h"
#include "heroes/detail/CHeroInfo.h"
#include "heroes/list/CHeroList.h"
#include "home/CMainMenu.h"
#include "net/Requests.h"
#include "net/protocol/HeroRequests.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kTooFewPieces{40463};
// A fragment's item id is its hero's base id plus this, so item 10123 belongs to hero 123.
constexpr uint16_t kFragmentIdOffset = 10000;
constexpr Vec2 kComposeAt{536, 60};
constexpr int kCountTag = 1000;

uint16_t heroOf(uint16_t fragmentId) {
    return static_cast<uint16_t>(fragmentId - kFragmentIdOffset);
}

bool suffices(uint16_t itemId) {
    return player().getItemNums(itemId) >= HeroFragmentList::piecesNeeded(itemId);
}

void _ComposeBtnClick(uint16_t itemId) {
    // Both conditions are read from the player at the time of the tap, not from what the row
    // showed when it was built. Full hero slots are reported first, even if pieces are lacking
    // too.
    if (player().getHeroInfoNums() >= player().getHeroGrids()) {
        showMessage(texts::kTooManyHeroes, TipType::HeroSlotsFull);
    } else if (!suffices(itemId)) {
        showMessage(kTooFewPieces);
    } else {
        sendAndWait(MSG_REQUEST_FUSION{{}, itemId});
    }
}

void showFragmentHero(uint16_t baseId) {
    auto* detail = menuScreen<CHeroInfo>();
    // Checked before the list is hidden, so that a hero missing from the table leaves the player
    // on the list.
    if (!detail || !CStaticDB::Instance()->getHeroInfo(baseId)) return;
    existingScreen<CHeroList>()->setShow(false, 0);
    detail->setOpener(HeroInfoOpener::HeroFragments);
    detail->showHeroInfoByBaseId(baseId);
}

void addPortrait(Node* row, uint16_t baseId) {
    CJXButton* frame = addButton(
        row, CreateHeroFrameBtn(baseId), {70, 55},
        {.inList = true, .onClick = [baseId] { showFragmentHero(baseId); }, .scale = 0.95, .tag = baseId});
    addPicture(frame, CreateHeroIcon(baseId), {});
    addPicture(frame, "HeroFrame_lucency.png", {});
    addPicture(row, "HeroPatchIcon_2.png", {70, 50}, {.scale = 0.95});
}

void addProgress(Node* row, uint16_t owned, uint16_t needed) {
    addLabel(row, FontStyle::Text22, texts::kProgress, {160, 30}, {.maxWidth = 64});
    // Smaller than our bar's picture, so that it begins after the caption, at x 198.
    constexpr float kBarScale = 0.85f;
    addPicture(row, "VipProgressIconBG.png", {300, 30}, {.scale = kBarScale});
    addProgressBar(row, "VipProgressIcon.png", {300, 30}, {.scale = kBarScale})
        ->setPercentage(percentOf(owned, needed));
    addLabel(row, FontStyle::Number28, formatString("%d/%d", owned, needed), {300, 30}, {.tag = kCountTag});
}

}  // namespace

bool HeroFragmentList::init() {
    m_view = addList(this, {15, 192}, {.cell = {607, 117}, .view = {607, 560 + GetAdaptiveAddHeight()}});
    return true;
}

uint16_t HeroFragmentList::piecesNeeded(uint16_t itemId) {
    const T_FusionInfo* recipe = CStaticDB::Instance()->getFusionInfo(itemId);
    return recipe ? recipe->fragmentsNeeded() : 0;
}

void HeroFragmentList::refresh() {
    for (const T_HeroPatchInfo& stack : player().getHeroPatchInfo()) {
        // The exchange stores the new count and returns the old one, which is 0 for an id not seen
        // before. A stack that went from 12 to 15 yields 12 and is rebuilt; one still at 15 is
        // skipped.
        if (std::exchange(m_shownCounts[stack.item->id], stack.count) == stack.count) continue;
        m_view->push_back(stack.item->id);
        _createHeroPatchCell(*stack.item, stack.count);
    }
    _getHeroPatchSort();
}

void HeroFragmentList::removeUsedUp() {
    std::erase_if(m_shownCounts, [this](const auto& row) {
        // The row is deleted only once no piece is left, and its count is forgotten only if
        // deleteContent reports success. m_composable keeps its value until the next refresh.
        return player().getItemNums(row.first) == 0 && m_view->deleteContent(row.first);
    });
}

void HeroFragmentList::_getHeroPatchSort() {
    // Puts the rows that suffice into one group on top, where stars no longer count: 30 pieces of
    // a two-star hero come before 20 of a five-star one. The others go by stars, then by pieces
    // owned.
    constexpr int kAboveAnyQuality = 256;
    const auto rank = [](CJXTableView::Key key) {
        const auto id = static_cast<uint16_t>(key);
        const int group =
            suffices(id) ? kAboveAnyQuality : CStaticDB::Instance()->getHeroStarByBaseId(heroOf(id));
        return std::pair(group, player().getItemNums(id));
    };

    CJXTableView::Keys keys;
    m_composable = 0;
    for (const auto& [itemId, count] : m_shownCounts) {
        keys.push_back(itemId);
        if (suffices(itemId)) ++m_composable;
    }
    // Descending by rank; equal ranks keep the order of the map, which is ascending by item id.
    std::ranges::stable_sort(keys, std::greater{}, rank);
    m_view->updateContent(keys);
}

void HeroFragmentList::_createHeroPatchCell(const T_ItemInfo& fragment, uint16_t owned) {
    const uint16_t itemId = fragment.id;
    Node* row = m_view->getCellContent(itemId);
    // A changed count builds the row anew, so the old parts must go first or they would show
    // beneath the new ones.
    row->removeAllChildren();
    addPicture(row, "btn_7.png", {303, 55});
    addPortrait(row, heroOf(itemId));
    addPanel(row, "MonthCardNameBG.png", {250, 70}, {170, 36});
    // Left-aligned in a box of 300 centred at x 320; it shrinks before it reaches the stars.
    addLabel(row, FontStyle::Text24, fragment.name, {320, 70},
             {.box = {300, 50}, .color = colors::kGold, .maxWidth = 155});
    if (const T_HeroInfo* hero = CStaticDB::Instance()->getHeroInfo(heroOf(itemId))) {
        addStarRow(row, {340, 72})->showHeroWithNextStar(*hero);
    }
    addProgress(row, owned, piecesNeeded(itemId));

    const bool composable = suffices(itemId);
    addComposeButton(
        row, kComposeAt, composable,
        {.captionAt = {0, 2},
         .onClick = [itemId] { _ComposeBtnClick(itemId); },
         // The size of the picture for too few pieces, so that it clears the fifth star at x 460.
         .scale = composable ? 0.9f : 1.0f,
         .tag = itemId});
}
