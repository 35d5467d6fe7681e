/*
 * Slides a gauge's bars to new percentages and writes its figures, keeping shownHp at the HP last
 * written.
 */
#include "battle/view/menu/HpGauge.h"

#include "battle/view/actors/HpBar.h"
#include "ui/widgets/CJXLabelFont.h"

void HpGauge::slide(ProgressBar* bar, float percent) {
    bar->stopAllActions();
    bar->run(act::progressTo(HpBar::sweepSeconds(bar, percent), percent));
}

void HpGauge::write(int hp, int maxHp) {
    shownHp = hp;
    label->setString(formatString("%d/%d", hp, maxHp));
}
