/*
 * Draws a hero's experience as a bar with a second one behind it for the previewed gain. preview
 * stores the percentage at which the hero would end, and playResult later moves the front bar
 * there, so it relies on a preceding preview of the same offerings. show resets both bars to the
 * hero's present state and the stored percentage to 0.
 */
#include "heroes/growth/IntensifyLevelBar.h"

#include "data/tables/CStaticDB.h"
#include "data/tables/rows/HeroTraining.h"
#include "heroes/OwnedHero.h"
#include "ui/Kit.h"
#include "ui/kit/Rolling.h"

namespace {

constexpr float kFull = 100;
// A whole bar takes 100 * 0.005 = 0.5 seconds.
constexpr float kSecondsPerPercent = 0.005f;

// The share of the experience that the table lists for the hero's star and level, so the same
// amount fills less of a level that needs more.
float percentOfLevel(const T_HeroInfo& kind, HeroProgress progress) {
    return percentOf(progress.exp, CStaticDB::Instance()->getHeroExpInfo(kind.Star, progress.level));
}

}  // namespace

bool IntensifyLevelBar::init() {
    addPicture(this, "new_ui/NowLv_Font.png", {65, 395});
    // Each level starts at the left edge of a box of 250, just after its picture.
    m_level = addLabel(this, FontStyle::Text24, "", {233, 395}, {.box = {250, 50}, .color = {255, 210, 0}});
    addPicture(this, "new_ui/MaxLv_Font.png", {535, 395});
    m_levelAfter = addLabel(this, FontStyle::Text24, "", {701, 395}, {.box = {250, 50}});
    addPicture(this, "ResultPro_ExpBG.png", {320, 395});
    m_previewBar = addProgressBar(this, "new_ui/SifyExpPro_BG.png", {320, 394});
    m_bar = addProgressBar(this, "new_ui/SifyExpBal_BG.png", {320, 394});
    return true;
}

void IntensifyLevelBar::show(const OwnedHero& hero) {
    m_level->setString(hero.record.level);
    settleNumber(m_levelAfter, hero.record.level);
    m_previewPercent = 0;
    m_bar->setPercentage(percentOfLevel(hero.kind, hero.progress()));
    holdPreviewBar(m_bar->getPercentage());
}

void IntensifyLevelBar::holdPreviewBar(float percent) {
    // Stopping the blink can leave the bar half faded, hence the return to full opacity.
    m_previewBar->stopAllActions();
    m_previewBar->setOpacity(kOpaque);
    m_previewBar->setPercentage(percent);
}

uint8_t IntensifyLevelBar::preview(const OwnedHero& hero, uint32_t offeredExp) {
    const uint8_t level = hero.record.level;
    const HeroProgress end = withExperience(*CStaticDB::Instance(), hero.kind, hero.progress(), offeredExp);
    m_previewPercent = percentOfLevel(hero.kind, end);

    m_level->setString(level);
    rollNumber(m_levelAfter, level, end.level);
    // A gained level first fills the bar to its end. From 60 percent of level 5 to 30 percent of
    // level 7, the preview shows 100 while m_previewPercent keeps 30.
    holdPreviewBar(end.level > level ? kFull : m_previewPercent);
    m_previewBar->run(act::forever(act::sequence(act::fadeTo(0.25f, 100), act::fadeTo(0.25f, kOpaque))));
    return end.level;
}

void IntensifyLevelBar::playResult(uint8_t level, bool levelChanged, std::function<void()> onEnd) {
    settleNumber(m_levelAfter, level);
    std::vector<Action> steps;
    if (levelChanged) {
        // In that example the bar needs 40 * 0.005 = 0.2 seconds to the end, restarts at 0 and
        // takes 0.15 seconds to reach 30. It passes the end once, however many levels were gained.
        steps = {act::progressTo((kFull - m_bar->getPercentage()) * kSecondsPerPercent, kFull),
                 act::call([this, level] { _callChangeLv(level); })};
    }
    steps.push_back(act::progressTo(m_previewPercent * kSecondsPerPercent, m_previewPercent));
    steps.push_back(act::call(std::move(onEnd)));
    m_bar->run(act::sequence(std::move(steps)));
}

void IntensifyLevelBar::_callChangeLv(uint8_t level) {
    m_level->setString(level);
    // Emptied so that the next step fills the new level from its start, while the bar behind
    // already marks the end point.
    m_bar->setPercentage(0);
    holdPreviewBar(m_previewPercent);
    playParticles(m_bar, "Particle/shengji_ding1.plist", {320, 0}, {.scale = 1.9, .z = 2});
}
