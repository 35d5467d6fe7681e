/*
 * Lays out seven buttons: a row of five taken from a table, each with a light and a badge, and two
 * offers below the row. Their parts are kept in m_entries under the button's number less one, and
 * the show and badge calls find them there. A tap on any of them goes to the single handler stored
 * by init().
 */
#include "home/page/HomeTopButtons.h"

#include "data/tables/rows/Codes.h"
#include "ui/Kit.h"

namespace {

struct RowPlace {
    HomeTopButton button;
    float x;
    float badgeX;
};
constexpr std::array kRow{
    RowPlace{HomeTopButton::OnlineReward, 220, 28}, RowPlace{HomeTopButton::Activities, 315, 28},
    RowPlace{HomeTopButton::Tasks, 405, 13},        RowPlace{HomeTopButton::DailyRewards, 495, 20},
    RowPlace{HomeTopButton::MonthSignIn, 585, 20},
};
constexpr float kRowY = 790;
/// A light's tag is its button's number plus this.
constexpr int kFirstLightTag = 99;
// The newcomer gift stands here, and the first recharge can be moved here later.
constexpr Vec2 kGiftPlace{585, 700};

// The buttons' numbers begin at 1, the array at 0: OnlineReward (1) is entry 0, FirstRecharge (7)
// is entry 6.
size_t indexOf(HomeTopButton button) {
    return codeOf(button) - 1U;
}

}  // namespace

bool HomeTopButtons::init(TapHandler onTap) {
    m_onTap = std::move(onTap);
    m_content = addCenterLayer(this, kPinTop);
    buildRow();
    buildOffers();
    return true;
}

// Fills in only the button. The caller adds a light or badge through the returned reference; what
// it leaves out stays null, which showButton(), showBadge() and hasAnyBadge() allow for.
HomeTopButtons::Entry& HomeTopButtons::addEntry(HomeTopButton button, std::string_view picture,
                                                Vec2 position) {
    Entry& entry = m_entries[indexOf(button)];
    entry.button = addButton(m_content, picture, position,
                             {.onClick = [this, button] { m_onTap(button); }, .tag = codeOf(button)});
    return entry;
}

void HomeTopButtons::buildRow() {
    for (const RowPlace& place : kRow) {
        // Added first, the light lies under its button at the same depth.
        Sprite* light = addPicture(m_content, "light.png", {place.x, kRowY},
                                   {.tag = kFirstLightTag + codeOf(place.button)});
        light->run(spinning(10));
        light->run(blinking(1));
        Entry& entry =
            addEntry(place.button, formatString("HomeTopBtn_%d.png", place.button), {place.x, kRowY});
        entry.light = light;
        entry.badge = addBadge(entry.button, {place.badgeX, 28}, {.scale = 0.7});
        // Each shows until its rule first says otherwise; the activities wait for theirs.
        entry.badge->setVisible(place.button != HomeTopButton::Activities);
    }

    // It lights up when the server has told its state.
    const Entry& online = m_entries[indexOf(HomeTopButton::OnlineReward)];
    // Only the light goes dark here, the button stays; a later showButton() with true brings the
    // light on.
    online.light->setVisible(false);
    m_onlineCaption = addLabel(online.button, FontStyle::Text24, "", {0, -35});
}

void HomeTopButtons::buildOffers() {
    Entry& gift = addEntry(HomeTopButton::NewcomerGift, "NewGiftIcon1.png", kGiftPlace);
    // Hidden until showButton() is called for it.
    gift.button->setVisible(false);
    gift.button->runChildAction(loopFrames("NewGiftIcon", 8, 0.15f));
    gift.badge = addBadge(gift.button, {20, 28}, {.scale = 0.7});

    // The button only gives the hit area; the armature is what shows.
    CJXButton* recharge = addEntry(HomeTopButton::FirstRecharge, "FirstCharge.png", {495, 700}).button;
    recharge->setOpacity(0);
    addArmature(recharge, "Js_shouchong", {})->play("Js_shouchong", Armature::Loop::Forever);
}

void HomeTopButtons::showButton(HomeTopButton button, bool show) {
    const Entry& entry = m_entries[indexOf(button)];
    entry.button->setVisible(show);
    // The two offers have no light.
    if (entry.light) entry.light->setVisible(show);
}

void HomeTopButtons::showBadge(HomeTopButton button, bool show) {
    if (Node* badge = m_entries[indexOf(button)].badge) badge->setVisible(show);
}

bool HomeTopButtons::hasAnyBadge(std::initializer_list<HomeTopButton> buttons) const {
    return std::ranges::any_of(buttons, [this](HomeTopButton button) {
        const Entry& entry = m_entries[indexOf(button)];
        // A badge left on under a hidden button does not count, so a button that is gone cannot
        // keep a hint alive elsewhere.
        return entry.button->isVisible() && entry.badge && entry.badge->isVisible();
    });
}

void HomeTopButtons::setOnlineRewardCaption(const std::string& caption) {
    m_onlineCaption->setString(caption);
}

void HomeTopButtons::moveFirstRechargeToGiftPlace() {
    // The gift button is not moved or hidden here, so the two would overlap if it were still
    // showing.
    m_entries[indexOf(HomeTopButton::FirstRecharge)].button->setPosition(kGiftPlace);
}
