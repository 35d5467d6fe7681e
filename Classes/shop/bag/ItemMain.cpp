/*
 * Joins the bag and the fragments under one tab bar and shows one of them at a time. Tab taps go
 * through SetItemMainType, while showing the screen refreshes both tabs, so a later switch needs
 * no refresh of its own.
 */
#include "shop/bag/ItemMain.h"

#include "shop/bag/CItemPatch.h"
#include "shop/bag/ItemMain_Bag.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kBagTab{40733};

}  // namespace

bool ItemMain::init() {
    if (!MenuScreen::init()) return false;
    Node* top = addCenterLayer(this, kPinTop);
    m_tabs = addTabBar(
        top, {173, 775},
        {.captions = {kBagTab, texts::kCompose},
         .firstTag = codeOf(ItemTab::Bag),
         .font = FontStyle::Text26,
         .onTap = [this](int place) { SetItemMainType(place == 0 ? ItemTab::Bag : ItemTab::Fragments); },
         .othersStartAtFontSize = true,
         .spacing = 160});
    addBackButton(top, [this] { OnBackBtnClicked(); });

    Node* content = addCenterLayer(this, kPinBottom);
    m_bag = content->addChild(ItemMain_Bag::create());
    m_fragments = content->addChild(CItemPatch::create());
    // Comes last because it uses the tab bar and both tabs.
    SetItemMainType(ItemTab::Bag);
    return true;
}

void ItemMain::SetItemMainType(ItemTab tab) {
    // m_tab starts at 0, which is neither tab, so the first call from init passes this check and
    // sets the visibility of both.
    if (tab == m_tab) return;
    m_tab = tab;
    m_tabs->select(tab == ItemTab::Bag ? 0 : 1);
    m_bag->setShow(tab == ItemTab::Bag);
    m_fragments->setShow(tab == ItemTab::Fragments);
}

void ItemMain::setUpdate(bool show, unsigned /*arg*/) {
    if (!show) return;
    m_bag->setUpdate(true, 0);
    m_fragments->refreshItemPatchView();
    setShowAction(true);
}

void ItemMain::RefreshItemBagNum(uint16_t itemId) {
    m_bag->RefreshBagItemNum(itemId);
}
