/*
 * Builds a bar of four buttons that starts hidden off to the right, and an arrow that slides it in
 * and out. The arrow and a touch on the layer both go through slide(), which keeps the flag, the
 * shield, the arrow's rotation and the bar's motion in step. A tap on a button reaches the one
 * handler given to init(), with the button's id.
 */
#include "home/page/HomeSlideBar.h"

#include "data/tables/rows/Codes.h"
#include "ui/Kit.h"

namespace {

constexpr Vec2 kBarIn{326, 181};
constexpr Vec2 kBarOut{900, 181};
constexpr float kSlideSeconds = 0.2f;
/// The toggle stands one above the bar.
constexpr int kBarZ = 100;

constexpr std::array kButtons{HomeSlideButton::FightRanks, HomeSlideButton::HeroAtlas,
                              HomeSlideButton::Achievements, HomeSlideButton::Settings};

}  // namespace

bool HomeSlideBar::init(TapHandler onTap) {
    m_shield = addShield(this);
    m_shield->openShield(false);

    Node* content = addCenterLayer(this, kPinBottom);
    m_bar = addPicture(content, "HomeButtonBtnBg.png", kBarOut, {.z = kBarZ});
    for (size_t i = 0; i < kButtons.size(); ++i) {
        const HomeSlideButton id = kButtons[i];
        // The buttons stand 120 apart: x is 93, 213, 333 and 453.
        CJXButton* button = addButton(m_bar, formatString("HomeButtomBtn_%d.png", id), {93 + 120 * i, 35},
                                      {.onClick = [onTap, id] { onTap(id); }, .tag = codeOf(id)});
        if (id == HomeSlideButton::Achievements)
            m_achievementBadge = addBadge(button, {25, 25}, {.scale = 0.7});
    }

    CJXButton* toggle = addButton(content, "HomeButArrowBtn.png", {611, 183},
                                  {.onClick = [this] { OnArrowBtnClicked(); }, .z = kBarZ + 1});
    m_arrow = addPicture(toggle, "HomeButArrow.png", {0, -1});
    m_arrowBadge = addBadge(toggle, {18, 28}, {.scale = 0.7});

    // On a wide screen the bar's resting place is in view.
    m_bar->setVisible(false);
    setTouchEnabled(true);
    return true;
}

void HomeSlideBar::slide(bool in) {
    m_bButtomBtnShow = in;
    m_shield->openShield(in);
    m_arrow->setRotation(in ? 180 : 0);
    // Ends a slide still under way; otherwise two quick taps would leave two moves pulling the bar
    // opposite ways, and a late hide could blank a bar that is in.
    m_bar->stopAllActions();
    // The bar is shown before it moves in and hidden only after it has moved out, so both slides
    // are seen.
    m_bar->run(in ? act::sequence(act::show(), act::moveTo(kSlideSeconds, kBarIn))
                  : act::sequence(act::moveTo(kSlideSeconds, kBarOut), act::hide()));
}

void HomeSlideBar::OnArrowBtnClicked() {
    slide(!m_bButtomBtnShow);
}

bool HomeSlideBar::onTouchBegan(const Touch& /*touch*/) {
    if (!m_bButtomBtnShow || !isVisibleInTree()) return false;
    slide(false);
    return true;
}

void HomeSlideBar::showAchievementBadge(bool show) {
    m_achievementBadge->setVisible(show);
    m_arrowBadge->setVisible(show);
}

bool HomeSlideBar::hasAchievementBadge() const {
    // Reading one badge is enough, since showAchievementBadge() sets both alike.
    return m_achievementBadge->isVisible();
}
