/*
 * Draws three pets, each before a background, and moves them round when turn() is called. The
 * figures belong to pets and travel between the places, while the backgrounds belong to places and
 * change their picture instead. m_current links the two: petAt() works out from it which pet
 * stands at a place, so it must have its new value before either is animated.
 */
#include "framework/firstrun/PetCarousel.h"

#include "net/protocol/TaskRecords.h"
#include "ui/Kit.h"

namespace {

struct Place {
    Vec2 feet;
    float scale;
    Rgb tint;
};
constexpr Rgb kInShade{100, 100, 100};
constexpr std::array kPlaces{Place{{128, 500}, 0.8f, kInShade}, Place{{320, 420}, 1, colors::kWhite},
                             Place{{512, 500}, 0.8f, kInShade}};

/// A figure's tag is its pet's hero id past this; a background's is its place.
constexpr int kFigureTagBase = 100;

constexpr int kZBehind = 1;
constexpr int kZLeaving = 2;
constexpr int kZCentered = 3;

}  // namespace

bool PetCarousel::init() {
    for (size_t index = 0; index < kPets; ++index) {
        const Place& place = kPlaces[index];
        m_backgrounds[index] =
            addPicture(this, "", {place.feet.x, 652}, {.scale = place.scale, .tag = static_cast<int>(index)});
        _callFuncBgColor(index);
        // Place and pet share an index here, because m_current starts at 1 and petAt(index) then
        // equals index.
        m_figures[index] =
            addPicture(this, formatString("Skin/PetSel_%d.png", kStartingPets[index]), place.feet,
                       {.anchor = {0.5f, 0},
                        .color = place.tint,
                        .scale = place.scale,
                        .tag = kStartingPets[index] + kFigureTagBase,
                        .z = index == m_current ? kZCentered : kZBehind});
    }
    return true;
}

void PetCarousel::turn(bool right) {
    m_turning = true;
    // petAt() still sees the old m_current in the argument. From pet 1 a right turn centres
    // petAt(0), which is (1 + 0 + 2) % 3 = 0, and hands 1 on as the previous pet.
    _setPetPos(std::exchange(m_current, right ? petAt(0) : petAt(2)));
    _setBgColor();
}

void PetCarousel::_setPetPos(size_t previous) {
    constexpr float kSeconds = 0.25f;
    for (size_t index = 0; index < kPets; ++index) {
        const Place& place = kPlaces[index];
        const size_t pet = petAt(index);
        Sprite* figure = m_figures[pet];
        figure->setZOrder(pet == m_current ? kZCentered : pet == previous ? kZLeaving : kZBehind);
        figure->setColor(place.tint);
        figure->run(act::spawn(act::scaleTo(kSeconds, place.scale), act::moveTo(kSeconds, place.feet)));
    }
}

// Each background flips over like a card.
void PetCarousel::_setBgColor() {
    for (size_t place = 0; place < kPets; ++place) {
        const float scale = kPlaces[place].scale;
        // The width shrinks to 0, and the picture changes while nothing of it shows. The flip
        // lasts 0.2 + 0.1 + 0.2 = 0.5 seconds against the figures' 0.25, so it is what ends the
        // turn.
        m_backgrounds[place]->run(act::sequence(
            act::scaleTo(0.2f, 0, scale), act::call([this, place] { _callFuncBgColor(place); }),
            act::delay(0.1f), act::scaleTo(0.2f, scale), act::call([this] { m_turning = false; })));
    }
}

void PetCarousel::_callFuncBgColor(size_t place) {
    setPicture(m_backgrounds[place], formatString("new_03/SelPetBgColor_%d.jpg", petAt(place) + 1));
    m_backgrounds[place]->setColor(kPlaces[place].tint);
}
