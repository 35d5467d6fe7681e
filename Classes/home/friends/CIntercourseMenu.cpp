/*
 * Shows a list of two entries, built from kEntries by _createViewContent. A tap on friends
 * switches the main menu to that screen, while union just shows a tip.
 */
#include "home/friends/CIntercourseMenu.h"

#include "home/CMainMenu.h"
#include "ui/Kit.h"

namespace {

struct EntryLook {
    std::string_view picture;
    TextId caption;
};

// Indexed by the entry's code, so the order must match Entry.
constexpr std::array kEntries{
    EntryLook{"IntercourseFriendBG.png", TextId{40401}},  // friends
    EntryLook{"IntercourseUnionBG.png", TextId{40402}},   // union
};

}  // namespace

bool CIntercourseMenu::init() {
    logInfo("CIntercourseMenu::init");
    if (!MenuScreen::init()) return false;

    Layer* layer = addCenterLayer(this, kPinCenter, {320, 474});
    CJXTableView* list = addList(layer, {30, 192}, {.cell = {580, 117}, .view = {580, 624}});
    fillList(list, kEntries.size(), [](Node* cell, int index) { _createViewContent(cell, Entry{index}); });
    return true;
}

void CIntercourseMenu::_createViewContent(Node* cell, Entry entry) {
    const EntryLook& look = kEntries[codeOf(entry)];
    // Tags start at one: friends gets 1, union 2.
    addButton(
        cell, look.picture, {290, 60},
        {.inList = true, .onClick = [entry] { OnOptionBgBtnClicked(entry); }, .tag = codeOf(entry) + 1});
    addLabel(cell, FontStyle::Text38, look.caption, {290, 52});
}

void CIntercourseMenu::OnOptionBgBtnClicked(Entry entry) {
    if (entry == Entry::Union) return showScreenTip(texts::kNotOpenYet);
    mainMenu()->setLayerState(MenuState::Friends);
}
