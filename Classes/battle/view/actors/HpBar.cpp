/*
 * Builds a three-part HP bar and moves, fades and fills its parts together. addTo() must come
 * first, since the other methods use the parts without testing them for null.
 */
#include "battle/view/actors/HpBar.h"

#include "ui/Kit.h"

void HpBar::addTo(Node* view, std::string_view frontPicture, int z) {
    trough = addPicture(view, "MonsterHp_Bg.png", {}, {.z = z});
    red = addProgressBar(view, "MonsterHp_RedPrg.png", {}, {.z = z});
    front = addProgressBar(view, frontPicture, {}, {.z = z});
    setPercentage(100);
}

void HpBar::setPosition(Vec2 position) const {
    for (Node* part : parts()) part->setPosition(position);
}

void HpBar::setScale(float scale) const {
    for (Node* part : parts()) part->setScale(scale);
}

void HpBar::setOpacity(uint8_t opacity) const {
    for (Node* part : parts()) part->setOpacity(opacity);
}

void HpBar::setVisible(bool visible) const {
    for (Node* part : parts()) part->setVisible(visible);
}

void HpBar::setPercentage(float percent) const {
    red->setPercentage(percent);
    front->setPercentage(percent);
}

void HpBar::stop() const {
    for (Node* part : parts()) part->stopAllActions();
}

void HpBar::flash(const std::function<void(ProgressBar*)>& move) const {
    stop();
    // The bar shows for 0.3 + 1 + 0.3 = 1.6 s. The red bar sets off at 0.8 s, while all is still
    // opaque, so its lag can be seen.
    for (Node* part : parts()) part->run(act::sequence(act::fadeIn(0.3f), act::delay(1), act::fadeOut(0.3f)));
    move(front);
    red->run(act::after(0.8f, [move, bar = red] { move(bar); }));
}

float HpBar::sweepSeconds(const ProgressBar* bar, float percent) {
    // Sliding from 80 to 30 takes 0.5 s.
    return std::abs(bar->getPercentage() - percent) / 100;
}
