/*
 * Puts prop views into the battle layer at a depth that depends on their kind, and keeps weak
 * handles by object id for later lookup and removal.
 */
#include "battle/view/BTPropUIMg.h"

#include "battle/view/CBattleUI.h"
#include "battle/view/actors/BTPropUI.h"

namespace {

int zOrderOf(PropKind kind) {
    switch (kind) {
        case PropKind::WallStrip: return kZWallStrip;
        case PropKind::Block: return kZAboveMonsters;
        default: return kZProp;
    }
}

}  // namespace

BTPropUI* BTPropUIMg::createPropUI(const PropPlacement& placement) {
    BTPropUI* view = BTPropUI::create(placement);
    if (!view) return nullptr;

    m_views[placement.id] = battleLayer().addChild(view, zOrderOf(view->getKind()));
    return view;
}

BTPropUI* BTPropUIMg::getPropUI(uint32_t id) const {
    const auto found = m_views.find(id);
    return found == m_views.end() ? nullptr : found->second.get();
}

void BTPropUIMg::removePropUI(uint32_t id) {
    if (BTPropUI* view = getPropUI(id)) view->remove();
    m_views.erase(id);
}

void BTPropUIMg::clearWithCleanup(bool removeViews) {
    // The map is emptied before the first view is removed, so the loop runs over its own copy and
    // a lookup made meanwhile finds nothing.
    for (const auto& [id, view] : std::exchange(m_views, {})) {
        if (removeViews && view) view->remove();
    }
}
