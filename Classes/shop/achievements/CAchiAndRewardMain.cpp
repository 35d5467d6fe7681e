#include "shop/achievements/CAchiAndRewardMain.h"

#include "home/CMainMenu.h"

bool CAchiAndRewardMain::init() {
    return false;  // TODO
}

void CAchiAndRewardMain::setCurPage(AchievementPage) {
    // TODO
}

AchievementPage CAchiAndRewardMain::getCurPage() const {
    return {};  // TODO
}

void CAchiAndRewardMain::refreshTipInfo(AchievementPage) {
    // TODO
}

CAchievement* CAchiAndRewardMain::getAchievement() const {
    return {};  // TODO
}

CDailyLog* CAchiAndRewardMain::getDailyLog() const {
    return {};  // TODO
}

CAchievement* achievementsPage() {
    const auto* screen = existingScreen<CAchiAndRewardMain>();
    return screen ? screen->getAchievement() : nullptr;
}
