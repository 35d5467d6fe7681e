/*
 * Reads the guide's state once, so later changes need another call.
 */
#include "ui/guide/GuideScrolling.h"

#include "engine/widgets/ScrollView.h"
#include "ui/popups/CTipLayerCenter.h"

void SetscrollviewEnable(engine::ScrollView* view) {
    view->setTouchEnabled(!popups().isShown(PopupKind::Guide));
}
