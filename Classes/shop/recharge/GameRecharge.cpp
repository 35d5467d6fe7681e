/*
 * Lists the diamond goods of the store, two to a cell, and starts an order when one is clicked.
 * The entries are built once, at the first showing that finds goods; later showings only refresh
 * the VIP progress. What can change afterwards is the double mark: each is kept by goods id, so
 * that refreshDoubleMark() can take it away once the goods have been bought. Month cards are left
 * out of the list and only have helpers here for their button and their page.
 */
#include "shop/recharge/GameRecharge.h"

#include "data/managers/CVipManager.h"
#include "data/managers/StoreManager.h"
#include "data/player/CPlayer.h"
#include "home/CMainMenu.h"
#include "shop/recharge/Purchase.h"
#include "shop/recharge/VipProgress.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kTitle{40353};
constexpr TextId kPrivileges{40355};
constexpr TextId kPurchasesOff{40672};
constexpr TextId kStoreNotReady{40873};
constexpr TextId kStillConnecting{40112};
constexpr TextId kMonthCardOwned{40593};

constexpr size_t kGoodsPerCell = 2;
constexpr float kEntryHeight = 120;

/// Hot goods go to the front, so the last of them comes first.
std::vector<const T_GoodsInfo*> listedGoods() {
    std::vector<const T_GoodsInfo*> listed;
    for (const T_GoodsInfo& goods : StoreManager::Instance()->getGoods()) {
        // Goods A, hot B, C and hot D end up as D, B, A, C. The list holds pointers, not copies,
        // so _InitUI() uses it at once and does not keep it.
        if (goods.monthCard == 0) listed.insert(goods.hot ? listed.begin() : listed.end(), &goods);
    }
    return listed;
}

// The bounds belong to the larger pile: 499 shows the first picture, 500 the second and 1000 the
// third.
std::string_view pilePicture(int32_t diamonds) {
    if (diamonds < 500) return "new_ui/LotDiamond_1.png";
    return diamonds < 1000 ? "new_ui/LotDiamond_2.png" : "new_ui/LotDiamond_3.png";
}

void addBonus(Node* entry, int32_t diamonds) {
    addPicture(entry, "new_03/GiveIcon.png", {175, 34}, {.scale = 0.7f});
    addPicture(entry, "Icon_Diamonds.png", {235, 34}, {.scale = 0.4f});
    addLabel(entry, FontStyle::Number28, diamonds, {255, 34},
             {.anchor = anchors::kLeft, .color = colors::kGold});
}

}  // namespace

bool GameRecharge::init() {
    if (!CBigCenterFrame::init(/*withCloseButton=*/true)) return false;
    setTitle(kTitle);
    m_vipProgress = m_centerLayer->addChild(VipProgress::create(/*nextLevelY=*/730));
    addButton(m_centerLayer, "new_ui/btn_6.png", {520, 730},
              {.caption = kPrivileges, .onClick = [this] { _OnVIPPrivilegeClick(); }});
    addPanel(m_centerLayer, "RechargeCellBG.png", {320, 370}, {606, 630});
    return true;
}

void GameRecharge::setUpdate(bool show, unsigned /*arg*/) {
    if (!show) return;
    // The switch is asked at every showing, before anything is built, so a pop-up built earlier
    // closes again too when purchases are off.
    if (!player().isAdSwitchPay()) {
        showScreenTip(kPurchasesOff);
        return setShow(false);
    }
    // This must come before _InitUI(), which runs only once: a list built from an empty store
    // would stay empty.
    if (StoreManager::Instance()->getGoods().empty()) return showRefusal(kStoreNotReady, {320, 500});
    if (!m_list) _InitUI();
    // Without VIP records the pop-up hides before the progress is refreshed. The list built above
    // is kept for the next showing.
    if (CVipManager::Instance()->getVipInfos().empty()) {
        setShow(false);
        return showScreenTip(kStillConnecting);
    }
    refresh();
}

void GameRecharge::_InitUI() {
    const std::vector<const T_GoodsInfo*> goods = listedGoods();
    m_list = addList(m_centerLayer, {45, 160}, {.cell = {560, 245}, .view = {560, 520}});
    // Rounds up, so 5 goods take (5 + 1) / 2 = 3 cells.
    fillList(m_list, (goods.size() + 1) / kGoodsPerCell, [&](Node* cell, int index) {
        const size_t first = index * kGoodsPerCell;
        const int position = static_cast<int>(first);
        // The first of a pair takes the upper half of the cell, one entry height up; the second
        // stands at the bottom.
        _createRechargeCell(addGroup(cell, {0, kEntryHeight}), *goods[first], position);
        // With an odd count the last cell has no second entry, and reading one would run past the
        // end.
        if (first + 1 < goods.size()) _createRechargeCell(addGroup(cell), *goods[first + 1], position + 1);
    });
}

void GameRecharge::_createRechargeCell(Node* entry, const T_GoodsInfo& goods, int position) {
    addPicture(entry, "btn_20.png", {275, 60});
    Node* slot = addGroup(entry, {68, 60});
    addPicture(slot, "ActiveAwardItemBG.png", {}, {.scale = 1.1f});
    addPicture(slot, "new_ui/ShopGoodsBG.png", {});
    addPicture(slot, pilePicture(goods.diamonds), {});

    addPicture(entry, "MonthCardNameBG.png", {245, 82});
    addPicture(entry, "Icon_Diamonds.png", {162, 82}, {.scale = 0.5f});
    addLabel(entry, FontStyle::Number30, goods.diamonds, {188, 82}, {.anchor = anchors::kLeft});
    if (goods.bonusDiamonds >= 1) addBonus(entry, goods.bonusDiamonds);

    addLabel(entry, FontStyle::Number28, formatString("%.2f", goods.price), {465, 94},
             {.color = colors::kGold});
    // The handler copies the id, as the reference to the goods need not outlive this call. The tag
    // is the position in the list, not the id.
    CJXButton* buy =
        addButton(entry, "new_ui/btn_6.png", {465, 44},
                  {.inList = true, .onClick = [id = goods.id] { OnBuyRechargeClick(id); }, .tag = position});
    addPicture(buy, "MonneyIcon.png", {}, {.scale = 0.7f});

    // The mark is only added for goods not bought yet, the same test by which refreshDoubleMark()
    // later removes it.
    if (goods.doubleFlag == 1 && !player().hasBoughtGoods(goods.id)) addDoubleMark(entry, goods.id);
}

void GameRecharge::addDoubleMark(Node* entry, uint16_t goodsId) {
    Node* mark = addGroup(entry, {352, 78});
    addPicture(mark, "new_ui/TextBg.png", {});
    addPicture(mark, "TextIcon_24.png", {});
    m_doubleMarks[goodsId] = mark;
}

void GameRecharge::refresh() {
    m_vipProgress->refresh();
}

void GameRecharge::refreshDoubleMark() {
    // The node leaves the scene in the same step that drops its entry, so the map keeps no pointer
    // to a removed mark.
    std::erase_if(m_doubleMarks, [](const auto& entry) {
        const bool bought = player().hasBoughtGoods(entry.first);
        if (bought) entry.second->removeFromParent();
        return bought;
    });
}

void GameRecharge::OnBuyRechargeClick(uint16_t goodsId) {
    orderGoods(goodsId);
}

void GameRecharge::_OnVIPPrivilegeClick() {
    setShow(false);
    popups().show(PopupKind::Vip);
}

void GameRecharge::showMonthCardState(CJXButton* button, bool owned) {
    CJXLabelFont* caption = captionOf(button);
    // A button without a caption is left as it is.
    if (!caption) return;
    // The words for an owned card get a smaller font than the number they replace.
    caption->setFontSize(owned ? 26 : 30);
    caption->setString(owned ? Caption(kMonthCardOwned) : Caption("30"));
}

void GameRecharge::OnLookMonthCardClick() {
    // Without a main menu there is no page to switch to, but the pop-up still hides.
    if (CMainMenu* menu = mainMenu()) menu->setLayerState(MenuState::Activities);
    setShow(false);
}
