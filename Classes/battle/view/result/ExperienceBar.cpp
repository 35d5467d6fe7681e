/*
 * Animates the player's experience from the figures before a battle to the present ones, one level
 * at a time. startFromPlayer must run before the gains are credited, because m_level and
 * m_experience hold what is displayed while the player's data holds the goal. fill then steps
 * until the two levels agree and reports the end, whereas jumpToEnd goes there at once.
 */
#include "battle/view/result/ExperienceBar.h"

#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "framework/overlay/CStateCenter.h"
#include "ui/Kit.h"

namespace {

constexpr float kStepSeconds = 1;
constexpr Rgb kBarColor{255, 239, 0};

int32_t neededAt(uint8_t level) {
    return CStaticDB::Instance()->getPlayerLvlTotalExp(level);
}

float playerPercent() {
    return percentOf(player().getExp(), neededAt(player().getLvl()));
}

}  // namespace

bool ExperienceBar::init() {
    addPicture(this, "icon_Lv.png", {-258, -2}, {.scale = 0.9f});
    m_levelLabel = addLabel(this, FontStyle::Number30, "", {-205, 0}, {.anchor = anchors::kRight});
    addPicture(this, "ResultPro_ExpBG.png", {});
    m_bar = addProgressBar(this, "ResultPro_ExpBal.png", {}, {.color = kBarColor});
    m_experienceLabel = addLabel(this, FontStyle::Number30, "25", {-5, 0}, {.anchor = anchors::kRight});
    m_neededLabel = addLabel(this, FontStyle::Number30, "/512", {-5, 0}, {.anchor = anchors::kLeft});
    return true;
}

void ExperienceBar::startFromPlayer() {
    m_startLevel = player().getLvl();
    showPlayer();
}

bool ExperienceBar::hasLevelledUp() const {
    return m_startLevel < player().getLvl();
}

void ExperienceBar::showPlayer() {
    m_level = player().getLvl();
    m_experience = player().getExp();
    m_bar->setPercentage(playerPercent());
    m_levelLabel->setString(m_level);
    m_experienceLabel->setString(m_experience);
    showNeededExperience();
}

void ExperienceBar::showNeededExperience() {
    m_neededLabel->setString(formatString("/%d", neededAt(m_level)));
}

void ExperienceBar::fill(Listeners listeners) {
    m_listeners = std::move(listeners);
    // From level 4 to 6 this fills level 4, then level 5, and then the part of level 6 the player
    // has.
    m_level < player().getLvl() ? fillOneLevel() : fillRest();
}

void ExperienceBar::fillOneLevel() {
    // Noted before m_level is raised, so the listener hears of the first level gained and not of
    // later ones.
    const bool isFirst = m_level == m_startLevel;
    m_bar->run(act::progressTo(kStepSeconds, 100));
    // Must come before the reset, as the count starts from m_experience.
    _callExpNumAct(neededAt(m_level));
    m_experience = 0;
    ++m_level;
    showNeededExperience();

    run(act::after(kStepSeconds, [this, isFirst] {
        if (isFirst) m_listeners.onFirstLevelUp();
        m_levelLabel->setString(m_level);
        m_bar->stopAllActions();
        m_bar->setPercentage(0);
        // Passes the listeners on and decides anew, now from an empty bar one level higher.
        fill(m_listeners);
    }));
}

void ExperienceBar::fillRest() {
    m_bar->run(act::progressTo(kStepSeconds, playerPercent()));
    _callExpNumAct(player().getExp());
    run(act::after(kStepSeconds, m_listeners.onFinished));
}

void ExperienceBar::_callExpNumAct(int32_t to) {
    m_experienceLabel->setString(m_experience);
    overlay().registerNumJumpEft(
        {.from = m_experience, .to = to, .label = m_experienceLabel, .delay = 0.05f, .duration = 0.7f});
}

void ExperienceBar::jumpToEnd() {
    // Drops the pending step without calling onFinished, so whoever jumps must continue the
    // sequence itself.
    stopAllActions();
    m_bar->stopAllActions();
    // The counting runs in the overlay and not as an action here, so it is ended separately,
    // before showPlayer writes the final number.
    overlay().unregisterNumJumpEft(m_experienceLabel);
    showPlayer();
}
