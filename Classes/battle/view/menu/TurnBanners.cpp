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

void sweep(Sprite* word, Vec2 start, float step) {
    const Action move = act::moveBy(0.2f, {step, 0});
    word->stopAllActions();
    word->setPosition(start);
    word->run(act::sequence(act::spawn(move, act::fadeIn(0.2f)), act::delay(0.2f),
                            act::spawn(move, act::fadeOut(0.2f)), act::place(start)));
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
        setPicture(m_rings[i], formatString(kRingPictures[i], side));
        m_rings[i]->stopAllActions();
        m_rings[i]->run(
            act::sequence(act::spawn(act::rotateBy(0.6f, 30), act::fadeTo(0.6f, 100)), act::fadeOut(0)));
    }
}
