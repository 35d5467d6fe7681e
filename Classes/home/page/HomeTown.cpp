/*
 * Builds a picture of a town on one enlarged ground sprite, with five buildings to tap, and runs
 * its idle motion. Everything stands still after init(); setEffectShow() starts or stops the
 * hovering, the glows and a timer that sends in batches of clouds. Badges are kept by building
 * number less one, and a tap hands the building to the handler stored by init(). The mailbox and
 * the sweep time are driven by calls of their own.
 */
#include "home/page/HomeTown.h"

#include "data/tables/rows/Codes.h"
#include "framework/util/TimeUtil.h"
#include "ui/Kit.h"

namespace {

// The ground is shown enlarged; whatever stands on it undoes that.
constexpr float kGroundScale = 1.25f;
// 1 / 1.25 is 0.8, and 0.8 on the enlarged ground shows a picture at its own size. This undoes the
// scale only: positions given on the ground are still stretched by 1.25.
constexpr float kOnGround = 1 / kGroundScale;

// Clouds pass behind the foreground picture, and the buildings stand in front of both.
constexpr int kCloudZ = 2;
constexpr int kForegroundZ = 3;
constexpr int kBuildingZ = 4;
constexpr int kFarmTag = 6;  // numbered after the five that open something

// Used both to place the orb and as the rest point of its hovering, so the two agree; the small
// orbs' places below serve the same way.
constexpr Vec2 kTowerOrbAt{75, 220};
constexpr std::array kSmallOrbsAt{Vec2{63.2, 534.4}, Vec2{181.6, 571.2}};

constexpr int kCloudPictures = 9;
constexpr int kFirstClouds = 48;
constexpr int kMostCloudsPerBatch = 24;
constexpr float kSecondsPerBatch = 5;

/// Floats between a place and a little above it, for ever.
Action hovering(Vec2 rest, float lift) {
    return act::forever(act::sequence(act::easeInOut(act::moveTo(1.5f, rest + Vec2{0, lift})),
                                      act::easeInOut(act::moveTo(1.5f, rest))));
}

}  // namespace

bool HomeTown::init(TapHandler onTap) {
    m_onTap = std::move(onTap);
    m_ground = addPicture(addCenterLayer(this, kPinBottom), "JPG/HomePageBg.jpg", {320, 570},
                          {.scale = kGroundScale});
    addPicture(m_ground, "new_ui/HomePageBg_2.png", {},
               {.anchor = anchors::kBottomLeft, .scale = kOnGround, .z = kForegroundZ});
    buildTower();
    buildWorldBoss();
    buildVillage();
    // Leaves the town at rest until setEffectShow(true).
    stopIdleAnimations();
    return true;
}

// Adds the button, its name plate and the plate's badge, with the building's number choosing the
// pictures. The plate is a sibling of the button on the ground, not its child, so it does not grow
// with the button under a touch.
CJXButton* HomeTown::addBuilding(HomeBuilding building, Vec2 position, Vec2 platePosition) {
    CJXButton* button = addButton(m_ground, formatString("HomeBuildBtn_%d.png", building), position,
                                  {.onClick = [this, building] { m_onTap(building); },
                                   .scale = kOnGround,
                                   .tag = codeOf(building),
                                   .z = kBuildingZ});
    button->setHighlightMode(HighlightMode::Grow);

    Sprite* plate =
        addPicture(m_ground, "HomeNameBg.png", platePosition, {.scale = kOnGround, .z = kBuildingZ});
    addPicture(plate, formatString("HomeBuildName_%d.png", building), plate->getContentCenter());
    // Tower (1) takes slot 0 and Mail (5) slot 4, which fills the array.
    m_badges[codeOf(building) - 1] = addBadge(plate, {140, 35}, {.scale = 0.7});
    return button;
}

void HomeTown::buildTower() {
    CJXButton* tower = addBuilding(HomeBuilding::Tower, {94.4, 599.2}, {120, 488.8});
    // Placed on the button's sprite, which is scaled already, so it needs no kOnGround of its own.
    m_towerOrb = addPicture(tower->getSprite(), "HomeBuildBtn_1_2.png", kTowerOrbAt);
    addPicture(m_towerOrb, "HomeBuildBtn_1_3.png", {50, 52})->run(blinking(1));

    addPicture(m_ground, "HomeTowerIcon.png", {61.6, 515.2}, {.scale = kOnGround, .z = kBuildingZ});
    for (size_t i = 0; i < m_smallOrbs.size(); ++i) {
        // These stand on the ground itself: 0.48 x 1.25 shows them at 0.6 of their size.
        m_smallOrbs[i] =
            addPicture(m_ground, "HomeBuildBtn_1_2.png", kSmallOrbsAt[i], {.scale = 0.48, .z = kBuildingZ});
    }

    // Stays hidden until showSweepTime() is given more than 0 seconds.
    m_sweepPlate = addPicture(tower, "new_ui/TowerRushTimeBg.png", {10, -25}, {.hidden = true});
    m_sweepTime = addLabel(m_sweepPlate, FontStyle::Text26, "", {118, 29});
}

void HomeTown::buildWorldBoss() {
    Sprite* lair = addBuilding(HomeBuilding::WorldBoss, {315.2, 547.2}, {312, 484.8})->getSprite();
    m_bossGlow = addPicture(lair, "WouldBossEffect.png", {62, 78});
    m_boss = addPicture(lair, "HomeBuildBtn_2_2.png", {67, 128});
    m_bossEmbers = addParticles(lair, "Particle/ClimbTowerCenter_01.plist", {61, 65});
}

void HomeTown::buildVillage() {
    Sprite* castle = addBuilding(HomeBuilding::Heroes, {238.4, 349.6}, {237.6, 307.2})->getSprite();
    m_heroGlow = addPicture(castle, "HeroEffect.png", {120, 117});

    Sprite* cottage = addBuilding(HomeBuilding::Friends, {70.4, 279.2}, {76.8, 222.4})->getSprite();
    m_chimneySmoke = addParticles(cottage, "Particle/Chimney_01.plist", {68, 233});
    // Silent until startIdleAnimations() restarts it.
    m_chimneySmoke->stop();

    // The button only gives the hit area; the armature is what shows.
    CJXButton* mail = addBuilding(HomeBuilding::Mail, {361.6, 241.6}, {376, 204});
    mail->setOpacity(0);
    mail->setTouchRangeSca(1.4f);
    m_mailbox = addArmature(mail->getSprite(), "Js_Mailbox", {42, -10});

    // The farm is a button that takes no touches: it opens nothing.
    addButton(m_ground, "HomeBuildBtn_6.png", {454.4, 483.2},
              {.scale = kOnGround, .tag = kFarmTag, .z = kBuildingZ})
        ->setStateEnabled(false);
}

void HomeTown::showBadge(HomeBuilding building, bool show) {
    m_badges[codeOf(building) - 1]->setVisible(show);
}

bool HomeTown::hasAnyBadge(std::initializer_list<HomeBuilding> buildings) const {
    return std::ranges::any_of(
        buildings, [this](HomeBuilding building) { return m_badges[codeOf(building) - 1]->isVisible(); });
}

void HomeTown::setMailboxRattling(bool rattling) {
    if (rattling) {
        m_mailbox->play("Js_Mailbox", Armature::Loop::Forever);
    } else {
        m_mailbox->pause();
    }
}

void HomeTown::showSweepTime(int seconds) {
    // At 0 or less the plate goes and the old text stays on it unseen.
    m_sweepPlate->setVisible(seconds > 0);
    if (seconds > 0) m_sweepTime->setString(GetDisplayTime_Hour(seconds));
}

void HomeTown::setEffectShow(bool show) {
    // Stopping first, even when about to start, keeps a repeated call with true from stacking a
    // second set of actions on the pieces. It also pauses the mailbox, which startIdleAnimations()
    // does not play again, so setMailboxRattling(true) has to come after this call.
    stopIdleAnimations();
    // Ends only the supply: clouds already on their way drift on and remove themselves.
    unschedule("clouds");
    if (!show) return;

    startIdleAnimations();
    // Spreads the first clouds over the whole width; with the timer alone the sky would start
    // empty and fill from the right.
    _createCloud(kFirstClouds, true);
    schedule("clouds", kSecondsPerBatch, [this] { _scheCreateCloud(); });
}

void HomeTown::_scheCreateCloud() {
    // From 1 to 24 clouds, so no batch is empty.
    _createCloud(Random::below(kMostCloudsPerBatch) + 1, false);
}

void HomeTown::startIdleAnimations() {
    m_towerOrb->run(hovering(kTowerOrbAt, 6));
    for (size_t i = 0; i < m_smallOrbs.size(); ++i) {
        m_smallOrbs[i]->run(hovering(kSmallOrbsAt[i], 3.2f));
        // Runs beside the hovering: the orb fades between 192 and full opacity while it rises and
        // falls.
        m_smallOrbs[i]->run(act::forever(act::sequence(act::fadeTo(1.2f, 192), act::fadeTo(1.2f, kOpaque))));
    }
    // The layout rests the piece at x 67 and hovers it at x 68: both kept, a 1-point step at the first rise.
    m_boss->run(hovering({68, 128}, 6));
    m_bossGlow->run(blinking());
    m_heroGlow->run(blinking());
    m_bossEmbers->restart();
    m_chimneySmoke->restart();
}

void HomeTown::stopIdleAnimations() {
    for (Sprite* piece : {m_towerOrb, m_smallOrbs[0], m_smallOrbs[1], m_boss, m_bossGlow, m_heroGlow}) {
        piece->stopAllActions();
    }
    m_bossEmbers->stop();
    m_mailbox->pause();
}

// Adds clouds that drift left at random heights, opacities and speeds. With anywhere they start at
// x 0 to 739, otherwise at the right, at x 640 to 740.
void HomeTown::_createCloud(int count, bool anywhere) {
    constexpr int kCrossing = 640;
    for (int i = 0; i < count; ++i) {
        const std::string picture = formatString("HomeCloud_%d.png", Random::below(kCloudPictures) + 1);
        const int y = Random::below(480) + 100;
        const int start = anywhere ? Random::below(kCrossing) : kCrossing;
        // The extra 0 to 100 keeps the clouds of one batch from entering in a single line.
        const int x = start + Random::below(101);
        const auto opacity = static_cast<uint8_t>(Random::below(31) + 70);
        const auto speed = static_cast<float>(Random::below(21) + 20);

        Sprite* cloud = addPicture(m_ground, picture, {x, y},
                                   {.anchor = anchors::kLeft, .opacity = opacity, .z = kCloudZ});
        // The way includes the cloud's own width, as x is its left edge. Dividing by the speed of
        // 20 to 40 a second keeps that speed whatever the width: a cloud 160 wide goes 800, in 40
        // seconds at 20 or in 20 seconds at 40.
        const float way = cloud->getContentSize().width + kCrossing;
        // Removing itself at the end keeps clouds from piling up on the ground as batches go on
        // coming.
        cloud->run(act::sequence(act::moveBy(way / speed, {-way, 0}), act::removeSelf()));
    }
}
