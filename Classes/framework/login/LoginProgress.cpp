/*
 * Opens a blocking common tip, casting the stage straight to its message's text id.
 */
#include "framework/login/LoginProgress.h"

#include "data/tables/Text.h"
#include "ui/popups/CTipLayerCenter.h"

void showLoginProgress(LoginProgress stage) {
    constexpr TextId kPleaseWaitTitle{40113};
    popups().openCommonTip(textOf(static_cast<TextId>(stage)), textOf(kPleaseWaitTitle), TipType::Blocking);
}
