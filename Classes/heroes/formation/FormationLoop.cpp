/*
 * Keeps four tables on a closed loop and turns a finger's movement into their position, size, grey
 * and drawing order. A table's place on the loop is not stored: it is read back from its x and its
 * scale, so the two must stay in step. turnBy shifts the tables along the loop, slotNearFront
 * names a candidate for the front, and snapTo moves the tables to the four fixed places and
 * reports through the callback once the front one arrives.
 */
#include "heroes/formation/FormationLoop.h"

#include <cmath>

#include "ui/Kit.h"

namespace {

struct Place {
    Vec2 at;
    float scale;
};
constexpr Place kFront{{320, 370}, 0.9f};
constexpr Place kLeft{{100, 525}, 0.56f};
constexpr Place kBack{{320, 600}, 0.405f};
constexpr Place kRight{{540, 525}, 0.56f};
/// By how many slots a table follows the one in front.
constexpr std::array kPlaces{kFront, kLeft, kBack, kRight};

constexpr float kWidth = kRight.at.x - kLeft.at.x;
constexpr float kCircuit = 2 * kWidth;
constexpr float kSnapSeconds = 0.1f;

bool isInFrontHalf(const Node* table) {
    return table->getScale() > kLeft.scale;
}

/// How far a table is along the loop, which runs from the left by the front and returns by the back.
float progressOf(const Node* table) {
    const float fromLeft = table->getPositionX() - kLeft.at.x;
    // At equal x, front and back differ by scale. With a width of 440 and a circuit of 880, a
    // table at x 210 is at 110 in front but at 770 behind.
    return isInFrontHalf(table) ? fromLeft : kCircuit - fromLeft;
}

void placeAlong(DisplayTable* table, float progress) {
    // Wraps into 0 to 880, negatives too: -220 becomes 660, which is the back place at x 320.
    progress -= kCircuit * std::floor(progress / kCircuit);
    const bool inFront = progress < kWidth;
    const Place& middle = inFront ? kFront : kBack;
    const float x = kLeft.at.x + (inFront ? progress : kCircuit - progress);
    const float sideways = std::abs(x - middle.at.x) / (kWidth / 2);

    table->setPosition({x, std::lerp(middle.at.y, kLeft.at.y, sideways)});
    table->setScale(std::lerp(middle.scale, kLeft.scale, sideways));
    // The order reads the scale, so it must follow setScale.
    table->setZOrder(isInFrontHalf(table) ? 1 : 0);
    const auto grey =
        static_cast<uint8_t>(std::lerp(255.0f, float{colors::kDarkGray.r}, inFront ? sideways : 1.0f));
    table->setColor({grey, grey, grey});
}

void _endMove(Node* table, const Place& place, std::function<void()> onArrival) {
    const Action move =
        act::spawn(act::moveTo(kSnapSeconds, place.at), act::scaleTo(kSnapSeconds, place.scale));
    table->stopAllActions();
    table->run(act::sequence(move, act::call(std::move(onArrival))));
}

}  // namespace

bool FormationLoop::init(std::function<void()> onSettled) {
    for (int slot = 0; slot < kSlots; ++slot) {
        m_tables[slot] = addChild(DisplayTable::create());
        m_tables[slot]->setTag(slot);
        placeAlong(m_tables[slot], kWidth / 2 * static_cast<float>(1 - slot));
    }
    addPicture(this, "ArrowIcon.png", {60, 600}, {.rotation = -90, .z = 3});
    addPicture(this, "ArrowIcon.png", {580, 600}, {.rotation = 90, .z = 3});
    _callFuncDisPet(m_tables[0]);
    // Set after the first table is made the front one, so that init itself does not call it.
    m_onSettled = std::move(onSettled);
    return true;
}

void FormationLoop::turnBy(float distance) {
    for (DisplayTable* table : m_tables) {
        // Ends the bobbing and any unfinished snap, whose arrival call is then dropped.
        table->stopAllActions();
        placeAlong(table, progressOf(table) + distance);
    }
}

std::optional<int> FormationLoop::slotNearFront() const {
    for (int slot = 0; slot < kSlots; ++slot) {
        const float offCentre = std::abs(m_tables[slot]->getPositionX() - kFront.at.x);
        if (isInFrontHalf(m_tables[slot]) && offCentre <= kWidth / 4) return slot;
    }
    return std::nullopt;
}

void FormationLoop::snapTo(int slot) {
    DisplayTable* front = m_tables[slot];
    _endMove(front, kFront, [this, front] { _callFuncDisPet(front); });
    front->setZOrder(1);
    for (int behind = 1; behind < kSlots; ++behind) {
        // With slot 3 in front, slot 0 goes left, 1 to the back and 2 right.
        DisplayTable* table = m_tables[(slot + behind) % kSlots];
        _endMove(table, kPlaces[behind], [table] { table->setColor(colors::kDarkGray); });
        table->setZOrder(0);
    }
}

void FormationLoop::_callFuncDisPet(DisplayTable* front) {
    front->setColor(colors::kWhite);
    front->run(bobbing(2, {0, 8}));
    if (m_onSettled) m_onSettled();
}
