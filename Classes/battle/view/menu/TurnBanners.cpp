/*
 * Fades in a side's word and three turning rings, then leaves them unseen until the next turn. The
 * five sprites are made once, with opacity 0, and reused. Both sides share the rings and swap
 * their pictures, while each word has its own start and direction.
 */
#include "battle/view/menu/TurnBanners.h"

#include "ui/Kit.h"

namespace {

constexpr Vec2 kPlayerStart{400, 580};
constexpr Vec2 kEnemyStart{240, 580};
constexpr int kPlayerSide = 1;
constexpr int kEnemySide = 2;
constexpr std::array kRingPictures{"Round%d_2.png", "Round%d_1.png", "Round%d_2.png"};

Sprite* addUnseen(Node* menu, std::string_view picture, Vec2 at, float scale) {
    return addPicture(menu, picture, at, {.opacity = 0, .scale = scale});
}

/// In, a pause, and out, each a third of the sweep.
void sweep(Sprite* word, Vec2 start, float step) {
    constexpr float kThird = TurnBanners::kSweepSeconds / 3;
    const Action move = act::moveBy(kThird, {step, 0});
    word->stopAllActions();
    word->setPosition(start);
    // The same relative move runs twice: the player's word goes from 400 to 320, waits there, goes
    // on to 240 and returns unseen to 400.
    word->run(act::sequence(act::spawn(move, act::fadeIn(kThird)), act::delay(kThird),
                            act::spawn(move, act::fadeOut(kThird)), act::place(start)));
}

}  // namespace

TurnBanners::TurnBanners(Node* menu)
    : m_rings{addUnseen(menu, "", {160, 580}, 0.55f), addUnseen(menu, "", {292, 530}, 0.7f),
              addUnseen(menu, "", {480, 600}, 0.7f)},
      m_player(addUnseen(menu, "Player.png", kPlayerStart, 0.7f)),
      m_enemy(addUnseen(menu, "EnemyIcon.png", kEnemyStart, 0.7f)) {}

void TurnBanners::playPlayerTurn() {
    turnRings(kPlayerSide);
    sweep(m_player, kPlayerStart, -80);
}

void TurnBanners::playEnemyTurn() {
    turnRings(kEnemySide);
    sweep(m_enemy, kEnemyStart, 80);
}

void TurnBanners::turnRings(int side) {
    for (size_t i = 0; i < m_rings.size(); ++i) {
        // The side fills the pattern, so the middle ring shows Round2_1.png for the enemy.
        setPicture(m_rings[i], formatString(kRingPictures[i], side));
        m_rings[i]->stopAllActions();
        m_rings[i]->run(act::sequence(
            act::spawn(act::rotateBy(kSweepSeconds, 30), act::fadeTo(kSweepSeconds, 100)), act::fadeOut(0)));
    }
}
