#include "tests/battle/view/BattleViewTest.h"

#include "battle/view/arena/BTMapMg.h"

bool isAiming() {
    const CBattleUI* layer = gameManager().getBattleUI();
    return layer && layer->isLoaded() && pveBattle().GetState() == kPveStateHeroAtkReady;
}

bool isOver() {
    return pveBattle().GetState() == kPveStateSendOverMsgToSrv;
}

bool floorIsWhole() {
    std::vector<Rect> pictures;
    const Node* map = battleLayer().getMapMg();
    for (const Node* layer : map->getChildren()) {
        for (const Node* picture : layer->getChildren()) pictures.push_back(picture->getWorldBoundingBox());
    }
    std::ranges::sort(pictures, {}, &Rect::minY);

    constexpr float kShake = 10;
    float covered = kShake;
    for (const Rect& picture : pictures) {
        if (picture.minY() <= covered + 0.01f) covered = std::max(covered, picture.maxY());
    }
    return covered >= 960 - kShake;
}
