/*
 * Lists the activities with a picture and a button each. The rows are fixed in init(), so an
 * activity that starts or ends afterwards does not change them. A click first chooses the page on
 * the activities screen and then switches the menu to that screen.
 */
#include "shop/activities/ActivitiesSel.h"

#include "home/CMainMenu.h"
#include "shop/activities/ActivityStatus.h"
#include "shop/activities/CActivitiesMain.h"
#include "ui/Kit.h"

bool ActivitiesSel::init() {
    logInfo("ActivitiesSel::init");
    if (!MenuScreen::init()) return false;
    Layer* layer = addCenterLayer(this, kPinBottom);
    addBackButton(this, [this] { OnBackBtnClicked(); });

    const std::vector<ActivityPage> activities = availableActivities();
    CJXTableView* list =
        addList(layer, {10, 153}, {.cell = {600, 130}, .view = {640, 602 + GetAdaptiveAddHeight()}});
    // The callback borrows the local vector, so it may run only before init() returns. The click
    // handler outlives that and therefore copies its activity.
    fillList(list, activities.size(),
             [&](Node* cell, int index) { _createCellInfo(cell, activities[index]); });
    return true;
}

// Picture numbers start at 1 and the enum at 0: MonthCard, 3, uses ActiveSel_4.png.
void ActivitiesSel::_createCellInfo(Node* cell, ActivityPage activity) {
    addPicture(cell, formatString("ActiveSel_%d.png", static_cast<int>(activity) + 1), {317, 70});
    addButton(cell, "new_ui/btn_6.png", {535, 66},
              {.icon = "GotoText.png",
               .iconAt = {0, 2},
               .inList = true,
               .onClick = [activity] { OnSelAcvtiveBtnClicked(activity); },
               .tag = static_cast<int>(activity)});
}

// Without the activities screen the menu stays where it is.
void ActivitiesSel::OnSelAcvtiveBtnClicked(ActivityPage activity) {
    CActivitiesMain* screen = mainMenu()->getActivitiesMain();
    if (!screen) return;
    screen->setContentShow(activity);
    mainMenu()->setLayerState(MenuState::Activities);
}
