/*
 * Hangs two endlessly turning pictures behind a hero's view, one at 72 degrees a second, the other
 * backward at 36.
 */
#include "battle/view/input/SelectionRings.h"

#include "ui/Kit.h"

void SelectionRings::showUnder(Node& heroView, AttackType type) {
    hide();
    const std::array turns{act::rotateBy(5, 360), act::rotateBy(10, -360)};
    for (size_t ring = 0; ring < m_rings.size(); ++ring) {
        const std::string picture = formatString("AngleSel_%d_%d.png", codeOf(type), ring);
        m_rings[ring] = addPicture(&heroView, picture, {47, 48}, {.z = -1});
        m_rings[ring]->run(act::forever(turns[ring]));
    }
}

void SelectionRings::hide() {
    for (const WeakHandle<Sprite>& ring : m_rings) {
        // The handle is empty if the ring has already gone, perhaps along with its hero's view.
        if (ring) ring->removeFromParent();
    }
}
