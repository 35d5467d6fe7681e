/*
 * Keeps a list of the player's item fragments in step with what is owned. refreshItemPatchView
 * compares the fragments with m_rows, drops rows, updates or rebuilds the others, and finally
 * hands the list its sorted keys. m_rows and the list share these keys, so rows are added and
 * removed in both together. A compose tap checks the pieces and sends a request.
 */
#include "shop/bag/CItemPatch.h"

#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "net/Requests.h"
#include "net/protocol/HeroRequests.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kTooFewPieces{40463};

constexpr int kTopQuality = 5;

/// A fragment's recipe stands under its own item id.
uint16_t piecesNeeded(uint16_t fragmentId) {
    const T_FusionInfo* recipe = CStaticDB::Instance()->getFusionInfo(fragmentId);
    return recipe ? recipe->fragmentsNeeded() : 0;
}

bool isComposable(const T_ItemPatchInfo& fragment) {
    return fragment.count >= piecesNeeded(fragment.item->id);
}

std::string progressText(const T_ItemPatchInfo& fragment) {
    return formatString("%d/%d", fragment.count, piecesNeeded(fragment.item->id));
}

/// The higher, the nearer to the top; 0 for a fragment that is not listed.
int groupOf(const T_ItemPatchInfo& fragment) {
    // A composable fragment gets 6, above every quality. Otherwise quality 3 gives 3, and a
    // quality above 5 gives 0, which keeps the fragment off the list until it is composable.
    if (isComposable(fragment)) return kTopQuality + 1;
    return fragment.item->quality <= kTopQuality ? fragment.item->quality : 0;
}

/// The count's tag in its row.
constexpr int kProgressTag = 1000;

void addFragmentIcon(Node* cell, uint16_t fragmentId) {
    Node* slot = addGroup(cell, {66, 58}, {.scale = 0.9f});
    addButton(slot, CreateItemFrameBtn(fragmentId), {}, {.inList = true, .tag = fragmentId});
    addPicture(slot, CreateItemIcon(fragmentId), {});
    addPicture(slot, "HeroFrame_lucency.png", {});
    addPicture(slot, "HeroPatchIcon_2.png", {});
}

}  // namespace

bool CItemPatch::init() {
    if (!CJXUpdateLayer::init()) return false;
    m_list = addList(this, {15, 192}, {.cell = {607, 117}, .view = {607, 560 + GetAdaptiveAddHeight()}});
    refreshItemPatchView();
    return true;
}

void CItemPatch::refreshItemPatchView() {
    const std::vector<T_ItemPatchInfo> fragments = player().getItemPatchInfo();
    const auto isOwned = [&](const Row& row) {
        return std::ranges::count(fragments, row.fragment.item, &T_ItemPatchInfo::item) > 0;
    };
    // The keys are gathered first because removeRow erases from m_rows, which would invalidate the
    // iterator of a loop still running over it.
    std::vector<Key> gone;
    for (const auto& [key, row] : m_rows) {
        if (!isOwned(row)) gone.push_back(key);
    }
    for (const Key key : gone) removeRow(key);

    for (const T_ItemPatchInfo& owned : fragments) {
        const auto row = std::ranges::find_if(
            m_rows, [&](const auto& each) { return each.second.fragment.item == owned.item; });
        // The row still holds the count last shown, so this compares the old state with the new.
        // With 10 pieces needed, going from 4 to 7 only rewrites the progress, while going from 9
        // to 10 rebuilds the row with a new button.
        if (row != m_rows.end() && isComposable(row->second.fragment) == isComposable(owned)) {
            showProgress(row->second, owned);
            continue;
        }
        if (row != m_rows.end()) removeRow(row->first);
        if (groupOf(owned) != 0) _createItemPatchCell(owned);
    }
    // Sorting waits until rows have been removed, updated and added, so that the keys match the
    // rows that exist now.
    m_list->updateContent(_getItemPatchSort());
}

void CItemPatch::_createItemPatchCell(const T_ItemPatchInfo& fragment) {
    const Key key = m_nextKey++;
    const uint16_t id = fragment.item->id;
    // The key must be in the list before its cell can be asked for.
    m_list->push_back(key);
    Node* cell = m_list->getCellContent(key);

    addPicture(cell, "btn_7.png", {304, 58});
    addFragmentIcon(cell, id);
    addPicture(cell, "MonthCardNameBG.png", {240, 82});
    addLabel(cell, FontStyle::Text30, fragment.item->name, {240, 82},
             {.align = HAlign::Center, .box = {300, 50}, .color = colors::kGold, .maxWidth = 200});

    constexpr Vec2 kBarAt{335, 36};
    addLabel(cell, FontStyle::Text22, texts::kProgress, {134, 36}, {.anchor = anchors::kLeft});
    addPicture(cell, "VipProgressIconBG.png", kBarAt, {.scale = 0.8f});
    // References to elements of a map stay valid when others are added, so row can be used through
    // the rest of the build.
    Row& row = m_rows[key];
    row.fragment = fragment;
    row.bar = addProgressBar(cell, "VipProgressIcon.png", kBarAt, {.scale = 0.8f});
    row.progress = addLabel(cell, FontStyle::Number28, "", kBarAt, {.tag = kProgressTag});
    showProgress(row, fragment);

    constexpr Vec2 kButtonAt{522, 58};
    // The button's state is fixed here, which is why a change of composability needs a new row.
    // The tap captures the item id and not the fragment, which is a reference that may not outlive
    // this call.
    addComposeButton(cell, kButtonAt, isComposable(fragment),
                     {.onClick = [this, id] { ComposeBtnClick(id); }, .tag = static_cast<int>(key)});
}

// The count, its bar and the place in the order follow every change; the row is built afresh only when the
// fragment becomes composable or stops being so.
void CItemPatch::showProgress(Row& row, const T_ItemPatchInfo& fragment) {
    // The stored count must follow what is shown: the sort and the next refresh both read it.
    row.fragment.count = fragment.count;
    row.progress->setString(progressText(fragment));
    row.bar->setPercentage(percentOf(fragment.count, piecesNeeded(fragment.item->id)));
}

void CItemPatch::removeRow(Key key) {
    m_list->deleteContent(key);
    m_rows.erase(key);
}

// Sorts downwards by group, then by count: a composable fragment with 10 pieces comes before one
// of quality 5 with 40 out of 50. Equal ones keep the order of their keys, the older row first.
std::vector<CItemPatch::Key> CItemPatch::_getItemPatchSort() const {
    std::vector<Key> keys;
    for (const auto& [key, row] : m_rows) keys.push_back(key);
    std::ranges::stable_sort(keys, std::greater{}, [this](Key key) {
        const T_ItemPatchInfo& fragment = m_rows.at(key).fragment;
        return std::pair(groupOf(fragment), fragment.count);
    });
    return keys;
}

void CItemPatch::ComposeBtnClick(uint16_t fragmentId) {
    // Checked against the player's current count, as the row may show an older one.
    if (!hasEnoughPieces(fragmentId)) return showMessage(kTooFewPieces);
    sendAndWait(MSG_REQUEST_FUSION{{}, fragmentId});
}

void CItemPatch::playAppearAction() {
    slideCellsIn(m_list);
}

bool CItemPatch::hasEnoughPieces(uint16_t fragmentId) {
    return player().getItemNums(fragmentId) >= piecesNeeded(fragmentId);
}
