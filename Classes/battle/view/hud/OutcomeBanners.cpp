/*
 * Builds both banners from loose letter pictures and leaves the rest to timed actions, so no state
 * is kept after the call. The victory banner stamps two letters in place, flies four more in one
 * after another, then opens a fan of rays. The failure banner drops seven letters at scattered
 * moments. Every picture starts out invisible and is removed from the layer by its own action.
 */
#include "battle/view/hud/OutcomeBanners.h"

#include <array>

#include "battle/view/BattleView.h"
#include "ui/Kit.h"

namespace {

// Should divide 360, because the step between rays is a whole number: 360 / 15 = 24 degrees. With
// 16 the step would be cut to 22, and 17 uneven rays would appear.
constexpr int kVictoryRays = 15;
constexpr float kBeat = 0.1f;
constexpr float kFailureSeconds = 2.1f;

struct FlyingLetter {
    std::string_view picture;
    Vec2 from;
    Vec2 to;
    float wait;
    float stay;
};

// Wait and stay add up to 3.1 s in every row, so these letters vanish together.
constexpr std::array kFlyingLetters{
    FlyingLetter{"ClearE.png", {480, 620}, {225, 570}, 0, 3.1f},
    FlyingLetter{"ClearA.png", {580, 640}, {325, 590}, 0.2f, 2.9f},
    FlyingLetter{"ClearR.png", {720, 660}, {465, 615}, 0.4f, 2.7f},
    FlyingLetter{"Clear.png", {840, 680}, {585, 630}, 0.6f, 2.5f},
};

struct FallingLetter {
    char letter;
    float x;
    float wait;
};

constexpr std::array<FallingLetter, 7> kFallingLetters{{
    {'Y', 160, 0},
    {'O', 210, 0.3f},
    {'U', 260, 0.2f},
    {'L', 330, 0.1f},
    {'O', 380, 0.4f},
    {'S', 430, 0.1f},
    {'E', 480, 0.2f},
}};

// The burst is given to the letter's parent, not to the letter, which soon removes itself.
void _createStarBoom(Node* letter) {
    const Vec2 stray{Random::between(-80, 80), Random::between(-80, 80)};
    playParticles(letter->getParent(), "Particle/StarBoom.plist", letter->getPosition() + stray);
}

Action squashAndStay(float seconds) {
    return act::sequence(act::scaleTo(kBeat, 1.4f, 1.2f), act::scaleTo(kBeat, 1.2f), act::delay(seconds),
                         act::removeSelf());
}

Action _getClearEffect(Vec2 destination, float staySeconds) {
    return act::sequence(act::spawn(act::fadeIn(kBeat), act::callWithNode(_createStarBoom),
                                    act::moveTo(kBeat, destination), act::scaleTo(kBeat, 1, 1.2f)),
                         squashAndStay(staySeconds));
}

Sprite* addVictoryLetter(Node& layer, std::string_view picture, Vec2 at, Vec2 anchor) {
    return addPicture(&layer, picture, at,
                      {.anchor = anchor, .opacity = 0, .rotation = -10, .scale = 1.2f, .z = kZVictoryBanner});
}

void addVictoryRays(Node& layer) {
    // The longest tracks last 3 s: two eighth turns, one quick and one slow, and a fade that fills
    // the last 0.8 s.
    const Action shine =
        act::spawn(act::scaleTo(0.2f, 1), act::sequence(act::rotateBy(0.2f, 45), act::rotateBy(2.8f, 45)),
                   act::sequence(act::delay(2.2f), act::fadeOut(0.8f)));
    for (int degrees = 0; degrees < 360; degrees += 360 / kVictoryRays) {
        Sprite* ray = addPicture(&layer, "VictoryLight.png", {40, 540},
                                 {.anchor = anchors::kBottomRight,
                                  .opacity = 230,
                                  .rotation = static_cast<float>(degrees),
                                  .scale = 0,
                                  .z = kZVictoryBanner});
        ray->setBlend(Blend::Additive);
        // The last letter has landed and settled at 0.6 + 0.1 + 0.2 = 0.9 s, which is when the
        // rays shoot out.
        ray->run(act::sequence(act::delay(0.9f), shine, act::removeSelf()));
    }
}

}  // namespace

void _createVictoryEffect(Node& layer) {
    addVictoryRays(layer);

    const Action stampInPlace =
        act::sequence(act::fadeIn(kBeat), act::callWithNode(_createStarBoom), squashAndStay(3.2f));
    addVictoryLetter(layer, "ClearC.png", {65, 540}, anchors::kCenter)->run(stampInPlace);
    addVictoryLetter(layer, "ClearL.png", {175, 560}, anchors::kCenter)->run(stampInPlace);
    for (const FlyingLetter& letter : kFlyingLetters) {
        addVictoryLetter(layer, letter.picture, letter.from, anchors::kLeft)
            ->run(act::sequence(act::delay(letter.wait), _getClearEffect(letter.to, letter.stay)));
    }
}

void _createFailureEffect(Node& layer) {
    const Action tumble =
        act::sequence(act::spawn(act::moveBy(0.5f, {0, -250}), act::rotateBy(0.5f, -360), act::fadeIn(0.5f)),
                      act::moveBy(0.2f, {0, 20}));
    for (const auto& [letter, x, wait] : kFallingLetters) {
        Sprite* sprite = addPicture(&layer, std::string("Lose") + letter + ".png", {x, 830},
                                    {.opacity = 0, .scale = 1.4f, .z = kZFailureBanner});
        sprite->run(act::sequence(act::delay(wait), tumble));
        // Runs beside the tumble and counts from the start, so the letters vanish together
        // whatever their wait. The slowest lands at 0.4 + 0.5 + 0.2 = 1.1 s.
        sprite->run(act::sequence(act::delay(kFailureSeconds), act::removeSelf()));
    }
}
