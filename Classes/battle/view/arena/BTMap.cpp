#include "battle/view/arena/BTMap.h"

#include "ui/Kit.h"

namespace {

// The map kinds of the dungeon table whose picture is taller than the screen and scrolls.
constexpr std::array<uint8_t, 5> kScrollingMapKinds{1, 2, 4, 5, 6};

}  // namespace

bool BTMap::isScrolling(uint8_t mapKind) {
    return std::ranges::find(kScrollingMapKinds, mapKind) != kScrollingMapKinds.end();
}

void BTMap::generate(uint8_t mapKind, float bottom) {
    removeAllChildren();
    const float height = isScrolling(mapKind) ? kScrollingHeight : kScreenHeight;
    addPicture(this, formatString("Map/BTMap_%d.jpg", mapKind), {kDesignCenter.x, bottom + height / 2},
               {.scale = 1.6});
}

void BTMap::move() {
    run(act::moveBy(kSlideSeconds, {0, -kScreenHeight}));
}

void BTMap::CallMapShakeAct() {
    CallShakeAction(E_ShakeAction_Type::Tremble, this, 0.02f, 3, 1);
}

void BTMap::setUpdate(bool show, unsigned) {
    if (!show) removeAllChildren();
}
