// The steps that look at the game before they touch it.
#include "battle/sim/PveBattle.h"
#include "battle/view/BattleView.h"
#include "battle/view/CBattleUI.h"
#include "desktop/Driver.h"
#include "framework/CGameManager.h"
#include "ui/guide/CGuide.h"
#include "ui/popups/CTipLayerCenter.h"

namespace desktop {

namespace {

constexpr float kGlance = 0.25f;
// Caps the rounds of a loop, not its time: one round of fight may itself spend many glances in
// followGuide, so a battle can run past kPatience.
constexpr int kMostGlances = static_cast<int>(Driver::kPatience / kGlance);
constexpr Vec2 kAnywhere{320, 500};
constexpr float kPull = 120;

/// Where a tap moves the open plot or guide on.
std::optional<Vec2> guidedTap() {
    // A plot is answered before a guide when both are shown.
    if (popups().isShown(PopupKind::Plot)) return kAnywhere;
    if (!popups().isShown(PopupKind::Guide)) return std::nullopt;
    if (const std::optional<Rect> hole = popup<CGuide>()->getTapArea()) return hole->center();
    // A guide with neither a hole nor this picture gives no place to tap. Callers then go on as if
    // no guide were open, so followGuide can return true while one is still shown.
    return Driver::seesPicture("GuideResumeFrame.png") ? std::optional(kAnywhere) : std::nullopt;
}

/// The nearest monster, or the companion when the tutorial asks for that.
std::optional<Vec2> target() {
    PveBattle& battle = pveBattle();
    if (battle.isCompanionLesson()) {
        return toVec(battle.GetHero(1)->GetPosition());
    }
    const Monster* monster = battle.GetMonsterByDis(attackingHero().GetPosition(), Extreme::Least);
    return monster ? std::optional(toVec(monster->GetPosition())) : std::nullopt;
}

}  // namespace

bool Driver::followGuide() {
    for (int glance = 0; glance < kMostGlances; ++glance) {
        if (!tapGuide()) return true;
    }
    return fail("the guide does not end");
}

bool Driver::tapGuide() {
    const std::optional<Vec2> place = guidedTap();
    if (!place) return false;
    tap(*place);
    wait(kGlance);
    return true;
}

bool Driver::playTurn(std::optional<Vec2> pullFrom) {
    if (!followGuide()) return false;
    const CBattleUI* layer = gameManager().getBattleUI();
    if (layer && layer->isLoaded() && pveBattle().GetState() == kPveStateHeroAtkReady) {
        if (const std::optional<Vec2> aim = target()) {
            // The pull runs away from the target and is scaled to kPull whatever the distance.
            // With the hero at (320, 300) and the target at (320, 700), way is (0, 400), the
            // factor 120 / 400 = 0.3, and the drag goes from (320, 500) to (320, 380). The floor
            // of 1 avoids dividing by zero when both stand on one spot.
            const Vec2 way = *aim - toVec(attackingHero().GetPosition());
            const Vec2 from = pullFrom.value_or(kAnywhere);
            drag(from, from - way * (kPull / std::max(way.length(), 1.0f)));
        }
    }
    wait(kGlance);
    return true;
}

bool Driver::fight() {
    for (int glance = 0; glance < kMostGlances; ++glance) {
        const bool isOver = gameManager().getSceneState() != E_Scene_State::Battle ||
                            popups().isShown(PopupKind::Victory) || popups().isShown(PopupKind::Defeat);
        if (isOver) return true;
        if (!playTurn()) return false;
    }
    return fail("the battle does not end");
}

}  // namespace desktop
