/*
 * Builds one world of the map from layered pictures, a looping figure, a button and a row of
 * stars, and moves it from closed to open. init leaves it closed: the button is disabled, the
 * figure hidden and the path fully transparent. open enables touches and shows the figure, while
 * uncover or playUncovering changes the path, lock and shadow, at once or animated. open alone
 * therefore leaves the lock and shadow drawn over a world that already answers.
 */
#include "adventure/dungeons/WorldSpot.h"

#include <numbers>

#include "data/tables/rows/DungeonRows.h"
#include "ui/Kit.h"
#include "ui/widgets/CJXIconButton.h"

namespace {

constexpr std::string_view kTouchArea = "CopyMapSelBtn.png";
constexpr Rgb kNameColor{235, 224, 179};
constexpr float kOpenTouchRange = 2;
constexpr float kFadeSeconds = 1;
/// A name is drawn at three fifths of its font's size, and no wider than its plate.
constexpr float kNameScale = 0.6f;
constexpr float kNameWidth = 190;
// The path and the name lie over the world's figure, the lock and the stars over them.
constexpr int kPathZ = 10;
constexpr int kNameZ = 10;
constexpr int kLockZ = 11;
constexpr int kStarsZ = 11;
constexpr int kShadowTagBase = 100;

/// The first world has neither a shadow nor a path.
std::string pictureOf(const char* format, int index) {
    // The picture numbers start at 1: index 2 gives "CopyMapWay2.png".
    return index == 0 ? std::string() : formatString(format, index);
}

}  // namespace

bool WorldSpot::init(const T_WorldInfo& world, int index, Vec2 wayBack, std::function<void()> onChosen) {
    // The angle of the way back, in degrees, turns the path picture along it, and half the vector
    // puts the picture midway. A wayBack of {-200, 0} gives a slope of 180 and a centre at {-100,
    // 0}.
    const float slope = std::atan2(wayBack.y, wayBack.x) * 180 / std::numbers::pi_v<float>;
    m_path = addPicture(this, pictureOf("CopyMapWay%d.png", index), wayBack * 0.5f,
                        {.opacity = 0, .rotation = -slope, .z = kPathZ});
    createButton(index, std::move(onChosen));

    m_figure =
        addArmature(this, formatString("JS_Copymap_0%d", index + 1), {}, {.hidden = true, .tag = index});
    // The loop starts while the figure is still hidden, so open only has to make it visible.
    m_figure->play(m_figure->getMovementName(), Armature::Loop::Forever);
    m_shadow = addPicture(this, pictureOf("CopyMapShadow%d.png", index), {}, {.tag = kShadowTagBase + index});
    m_lock = addPicture(this, "CopyMapLock.png", {0, 30}, {.z = kLockZ});

    addPicture(this, "CommonName_BG.png", {0, -88}, {.scale = {0.85f, 1}, .z = kNameZ});
    // The width limit applies before scaling: 190 / 0.6 is about 317, which is drawn 190 wide.
    addLabel(this, FontStyle::Text30, world.name, {0, -88},
             {.color = kNameColor, .maxWidth = kNameWidth / kNameScale, .scale = kNameScale, .z = kNameZ});
    m_stars = addStarRow(this, {0, -120}, {.centered = true, .z = kStarsZ});
    return true;
}

void WorldSpot::createButton(int index, std::function<void()> onChosen) {
    // One frame serves all three button pictures, so a press is shown on the figure instead, by
    // setPressed.
    m_button = addButton(this, CJXIconButton::createWithSpriteFrameName(kTouchArea, kTouchArea, kTouchArea),
                         {}, {.onClick = std::move(onChosen), .tag = index});
    m_button->setStateEnabled(false);
    m_button->on(TouchEvent::Down, [this] { setPressed(true); });
    m_button->on(TouchEvent::Up, [this] { setPressed(false); });
    // A cancelled touch needs the same reset as Up, or the figure would stay enlarged and gray.
    m_button->on(TouchEvent::Cancelled, [this] { setPressed(false); });
}

void WorldSpot::setPressed(bool pressed) {
    m_figure->setScale(pressed ? 1.1f : 1);
    m_figure->setColor(pressed ? colors::kGray : colors::kWhite);
}

void WorldSpot::open() {
    m_button->setStateEnabled(true);
    m_button->setTouchRangeSca(kOpenTouchRange);
    m_figure->setVisible(true);
    // This overwrites an earlier rating, so call showRating after open, not before.
    showRating(0);
}

void WorldSpot::uncover() {
    m_path->setOpacity(kOpaque);
    m_lock->setOpacity(0);
    m_shadow->setOpacity(0);
}

void WorldSpot::playUncovering() {
    m_path->run(act::fadeIn(kFadeSeconds));
    // The lock waits 1 s for the path to appear, swings left until 1.5 s and right until 2 s. The
    // call step only starts the shadow's fade, so lock and shadow fade together and end at 3 s, in
    // the state that uncover sets directly.
    m_lock->run(act::sequence(act::delay(kFadeSeconds), act::rotateTo(0.5f, -30), act::rotateTo(0.5f, 30),
                              act::call([this] { m_shadow->run(act::fadeOut(kFadeSeconds)); }),
                              act::fadeOut(kFadeSeconds)));
}

void WorldSpot::showRating(int stars) {
    m_stars->showScore(stars);
}
